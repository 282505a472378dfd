// Listing the preset folders and choosing where a save goes.
#include "prefs/effects/preset_list.h"

#include "platform/base/find_files.h"
#include "platform/base/path.h"
#include "platform/base/user_folders.h"
#include "platform/base/wide_string.h"

namespace {

// Adds one folder's files to items. For a shipped folder it skips names already in the list, so
// the user's folder has to be added first.
void AppendFolder(std::vector<PresetItem>& items, std::u16string_view folder, bool shipped) {
    // UserPresetFolder answers with an empty path when there is no data folder; such a folder adds
    // nothing.
    if (folder.empty()) return;
    const std::u16string pattern = ce::JoinPath(folder, std::u16string(u"*.") + std::u16string(kPresetExtension));
    for (const ce::FindEntry& entry : ce::FindFiles(pattern)) {
        if (!entry.isFile) continue;
        // Cuts at the last dot only: "my.rock.EQF" is listed as "my.rock".
        std::u16string name = entry.name.substr(0, entry.name.rfind(u'.'));
        if (shipped && FindPreset(items, name)) continue;
        items.push_back(PresetItem{std::move(name), ce::JoinPath(folder, entry.name), shipped});
    }
}

}  // namespace

std::u16string UserPresetFolder() {
    const std::u16string data = ce::UserDataFolder();
    return data.empty() ? std::u16string() : ce::JoinPath(data, u"Presets");
}

std::u16string ShippedPresetFolder() { return ce::JoinPath(ce::ModuleFolder(), u"presets"); }

// The order of the two calls is what lets a user preset hide a shipped one of the same name.
std::vector<PresetItem> ListPresets(std::u16string_view userFolder, std::u16string_view shippedFolder) {
    std::vector<PresetItem> items;
    AppendFolder(items, userFolder, false);
    AppendFolder(items, shippedFolder, true);
    return items;
}

// Returns the first match. The preset page uses the index as a row number too.
std::optional<std::size_t> FindPreset(const std::vector<PresetItem>& items, std::u16string_view name) {
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (ce::WideCompareNoCase(items[index].name, name) == 0) return index;
    }
    return std::nullopt;
}

std::u16string PresetSavePath(const std::vector<PresetItem>& items, std::u16string_view userFolder,
                              std::u16string_view name) {
    // Shipped items are passed over, so saving as "Rock" overwrites a user's "rock.eqf", but
    // beside a shipped "rock.eqf" it makes a new "Rock.EQF" in the user folder.
    for (const PresetItem& item : items) {
        if (!item.shipped && ce::WideCompareNoCase(item.name, name) == 0) return item.path;
    }
    return ce::JoinPath(userFolder, std::u16string(name) + u"." + std::u16string(kPresetExtension));
}

// The presets a user can pick: the user's own in the per-user data folder, then those shipped in
// the program's read-only data folder that no user preset of the same name hides. Each item keeps
// its file's real name, so a "rock.eqf" loads and deletes as itself. Internal to prefs/effects.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::u16string_view kPresetExtension = u"EQF";

struct PresetItem {
    std::u16string name;  // the file name up to its last '.'
    std::u16string path;
    bool shipped = false;  // read-only: not deleted
};

// <per-user data folder>/Presets and <program folder>/presets.
std::u16string UserPresetFolder();
std::u16string ShippedPresetFolder();

// The user's "*.EQF" files (any case) in name order, then the shipped ones whose name no user
// item has, compared without regard to case.
std::vector<PresetItem> ListPresets(std::u16string_view userFolder, std::u16string_view shippedFolder);

// The item named name without regard to case, if any.
std::optional<std::size_t> FindPreset(const std::vector<PresetItem>& items, std::u16string_view name);

// Where saving under name writes: a user item of that name (any case) keeps its file; otherwise
// a new name + ".EQF" in the user folder.
std::u16string PresetSavePath(const std::vector<PresetItem>& items, std::u16string_view userFolder,
                              std::u16string_view name);

// Finding, validating, loading and unloading decoder plug-ins, and handing them the equalizer.
#include "engine/plugin/plugin_loader.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/decoder_plugin.h"
#include "engine/player_engine.h"
#include "platform/base/find_files.h"
#include "platform/base/path.h"
#include "platform/base/user_folders.h"
#include "platform/base/wide_string.h"

// The records cross the plug-in border field by field, here and in CopyTags, and the size checks
// stop the build when one side of a pair changes size without the other.
static_assert(sizeof(DecoderEqualizer) == sizeof(MapEqualizer));
static_assert(sizeof(DecoderTagInfo) == sizeof(MapTagInfo));

namespace {

// An unset variable and one set to nothing both give an empty path, which PluginFolders leaves
// out.
std::u16string EnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != 0 ? ce::WidePath(value) : std::u16string();
}

std::u16string UserPluginFolder() {
    const std::u16string data = ce::UserDataFolder();
    return data.empty() ? std::u16string() : ce::JoinPath(data, u"plugins");
}

// The order of this list becomes the order of engine.plugins, and with it the order in which
// PluginCheck, PluginOpen and PluginFileTags ask: the module's own folder, then the user's, then
// the one from the environment.
std::vector<std::u16string> PluginFolders() {
    std::vector<std::u16string> folders{ce::JoinPath(ce::ModuleFolder(), u"plugins")};
    if (std::u16string user = UserPluginFolder(); !user.empty()) folders.push_back(std::move(user));
    // The whole value is taken as one folder and is not split into a list.
    if (std::u16string extra = EnvironmentPath("TAVORIN_PLUGIN_PATH"); !extra.empty())
        folders.push_back(std::move(extra));
    return folders;
}

// Version and kind are compared before the entry pointers are looked at, because the layout of
// those entries is only known for the matching version.
bool IsValidDescriptor(const DecoderPlugin* plugin) {
    if (plugin == nullptr) return false;
    if (plugin->version != DECODER_PLUGIN_VERSION || plugin->kind != DECODER_PLUGIN_KIND) return false;
    // Every entry from init to closeStream must be set.
    const bool entriesSet = plugin->init && plugin->quit && plugin->getCapabilities && plugin->getName &&
                            plugin->setEqualizer && plugin->configure && plugin->getFileTypeCount &&
                            plugin->getFileType && plugin->checkFile && plugin->openFile && plugin->seek &&
                            plugin->start && plugin->decode && plugin->stop && plugin->close && plugin->getTags &&
                            plugin->getFileTags && plugin->openStream && plugin->decodeStream && plugin->closeStream;
    return entriesSet;
}

// A library that does not load or validate leaves engine.plugins as it was, and the scan goes on
// with the next file. No plug-in entry is called before the descriptor has passed.
void LoadPlugin(PlayerEngine& engine, const std::u16string& path) {
    ce::ModuleHandle module = ce::LoadLibrary(path);
    if (module == nullptr) return;
    auto getDecoder = reinterpret_cast<MapGetDecoderFunction>(ce::GetProcAddress(module, DECODER_PLUGIN_EXPORT));
    DecoderPlugin* plugin = getDecoder != nullptr ? getDecoder() : nullptr;
    // A missing export and an export that returns null both arrive here as a null descriptor.
    if (!IsValidDescriptor(plugin)) {
        ce::FreeLibrary(module);
        return;
    }
    plugin->init();
    // Capabilities are asked once, after init, and kept. Later checks use this copy, so a change
    // the plug-in makes afterwards goes unnoticed.
    engine.plugins.push_back({module, plugin, plugin->getCapabilities()});
}

}  // namespace

// Appends without clearing, so UnloadPlugins has to come before a second call. Files are not
// compared between folders: the same name in two of them gives two entries.
void LoadPlugins(PlayerEngine& engine) {
    engine.streamPlugin = -1;
    for (const std::u16string& folder : PluginFolders()) {
        for (const ce::FindEntry& entry : ce::FindFiles(ce::JoinPath(folder, u"*.so"))) {
            if (!entry.isFolder) LoadPlugin(engine, ce::JoinPath(folder, entry.name));
        }
    }
}

// No plug-in file may be open any more, since ~PluginSource calls into the library. quit comes
// before FreeLibrary for the same reason: its code lives in the module.
void UnloadPlugins(PlayerEngine& engine) {
    while (!engine.plugins.empty()) {
        const LoadedPlugin entry = engine.plugins.front();
        entry.descriptor->quit();
        ce::FreeLibrary(entry.module);
        engine.plugins.erase(engine.plugins.begin());
    }
}

void SendEqualizerToPlugins(PlayerEngine& engine) {
    for (const LoadedPlugin& entry : engine.plugins) {
        // For the plug-ins skipped here PluginDecodeLoop applies the engine's preamp instead.
        if ((entry.capabilities & DECODER_OWN_EQUALIZER) == 0) continue;
        // A fresh copy for each plug-in keeps one that writes to the record from changing the
        // engine's settings or what the next one receives. The pointer is good only during the
        // call.
        DecoderEqualizer copy;
        copy.enabled = engine.equalizer.enabled;
        copy.preamp = engine.equalizer.preamp;
        for (int band = 0; band < 10; ++band) copy.band[band] = engine.equalizer.band[band];
        entry.descriptor->setEqualizer(&copy);
    }
}

namespace {

// Clears a text buffer before a plug-in writes it and terminates it afterwards.
class PluginText {
public:
    // Emptying the buffer first gives the caller an empty text when the plug-in writes nothing.
    explicit PluginText(char16_t* buffer) : buffer_(buffer) { buffer_[0] = 0; }
    ~PluginText() { buffer_[DECODER_TEXT_LENGTH - 1] = 0; }
    PluginText(const PluginText&) = delete;
    PluginText& operator=(const PluginText&) = delete;

private:
    char16_t* buffer_;
};

// The closing zero goes to the last of DECODER_TEXT_LENGTH characters, so a buffer of
// kMapPathLength characters must be no shorter than that.
static_assert(DECODER_TEXT_LENGTH == kMapPathLength);

}  // namespace

BOOL mapGetPluginName(PlayerEngine* engine, std::int32_t index, char16_t* name) {
    DecoderPlugin* plugin = mapGetPlugin(engine, index);
    if (plugin == nullptr || name == nullptr) return 0;
    PluginText text(name);
    plugin->getName(name);
    return 1;
}

std::int32_t mapGetPluginFileTypeCount(PlayerEngine* engine, std::int32_t index) {
    DecoderPlugin* plugin = mapGetPlugin(engine, index);
    if (plugin == nullptr) return 0;
    const std::int32_t count = plugin->getFileTypeCount();
    // A negative count from the plug-in becomes 0, so callers can use it as a loop limit.
    return count > 0 ? count : 0;
}

BOOL mapGetPluginFileType(PlayerEngine* engine, std::int32_t index, std::int32_t type, char16_t* extension,
                          char16_t* description) {
    DecoderPlugin* plugin = mapGetPlugin(engine, index);
    if (plugin == nullptr || extension == nullptr || description == nullptr) return 0;
    PluginText extensionText(extension);
    PluginText descriptionText(description);
    // The type index is passed on unchecked and the plug-in decides. Both texts are terminated
    // after this call, also when it refuses, because the guards are destroyed once the result is
    // computed.
    return plugin->getFileType(type, extension, description) ? 1 : 0;
}

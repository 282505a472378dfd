// The registry store: one tree in memory behind one mutex, loaded from its file on first use and
// saved whole. Root handles save at once because nobody closes them.
#include "platform/registry/registry.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <unordered_map>

#include "platform/base/path.h"
#include "platform/registry/registry_file.h"
#include "platform/registry/registry_format.h"
#include "platform/registry/registry_tree.h"

namespace ce {

namespace {

// The two permanent handles. Their node stays null: Resolve uses root as an index into the current
// tree, so they remain usable after a reopen replaces it.
RegistryKeyData rootKeys[kRootCount] = {{0, nullptr, false}, {1, nullptr, false}};

// Compares addresses only, so a stale or made-up handle is never dereferenced.
bool IsRoot(HKEY key) { return key == &rootKeys[0] || key == &rootKeys[1]; }

class RegistryStore {
public:
    std::mutex mutex;

    std::u16string Path() {
        // The default is looked up at the first need and then kept, unless Reopen has set a path
        // before.
        if (path_.empty()) path_ = DefaultRegistryFilePath();
        return path_;
    }

    void Reopen(std::u16string_view path) {
        // Open handles still share nodes of the old tree, so it is marked before being replaced;
        // Resolve checks that mark. Changes not yet saved are dropped, since Load clears unsaved_.
        tree_.MarkDeleted();
        path_ = path;
        Load();
    }

    // The key a handle stands for, or an error for a handle that is not open or whose key is gone.
    long Resolve(HKEY key, std::shared_ptr<RegistryNode>& node) {
        // Loading waits until a handle is first used.
        if (!loaded_) Load();
        if (IsRoot(key)) {
            node = tree_.roots[key->root];
        } else if (key && handles_.count(key)) {
            // Read only after the handle was found in handles_, because a closed handle points to
            // freed memory.
            node = key->node;
        } else {
            return ERROR_INVALID_HANDLE;
        }
        // node is set even when the key is deleted, so callers must look at the result before
        // using it.
        return node->IsDeleted() ? ERROR_KEY_DELETED : ERROR_SUCCESS;
    }

    HKEY AddHandle(std::shared_ptr<RegistryNode> node, bool changed) {
        auto handle = std::make_unique<RegistryKeyData>();
        handle->node = std::move(node);
        handle->changed = changed;
        HKEY key = handle.get();
        // The object's address is the handle. The map holds a unique_ptr, so the address stays the
        // same when the map grows.
        handles_.emplace(key, std::move(handle));
        // Creating a key is itself a change, written when this handle closes or at an earlier
        // save.
        if (changed) unsaved_ = true;
        return key;
    }

    long CloseHandle(HKEY key) {
        if (IsRoot(key)) return ERROR_SUCCESS;
        auto found = handles_.find(key);
        if (found == handles_.end()) return ERROR_INVALID_HANDLE;
        // Copied first, because erase frees the handle's data.
        bool changed = found->second->changed;
        handles_.erase(found);
        // Save writes the whole tree, including changes made through other handles. If it fails,
        // the handle is closed all the same and the error is returned.
        return changed ? Save() : ERROR_SUCCESS;
    }

    // A root handle saves now. For another handle the change waits for its close, a flush or any
    // other save, so a run of writes costs one save.
    long Changed(HKEY key) {
        if (IsRoot(key)) return SaveChange();
        unsaved_ = true;
        key->changed = true;
        return ERROR_SUCCESS;
    }

    long SaveChange() {
        unsaved_ = true;
        return Save();
    }

    long Save() {
        if (!unsaved_) return ERROR_SUCCESS;
        // On failure unsaved_ stays true, so the next save tries again. While saveBlocked_ is set,
        // the file is not touched.
        if (saveBlocked_ || !WriteRegistryFile(Path(), FormatRegistry(tree_))) {
            return ERROR_ACCESS_DENIED;
        }
        unsaved_ = false;
        return ERROR_SUCCESS;
    }

private:
    void Load() {
        tree_ = RegistryTree();
        loaded_ = true;
        unsaved_ = false;
        saveBlocked_ = false;
        std::string text;
        RegistryFileRead read = ReadRegistryFile(Path(), text);
        if (read == RegistryFileRead::Missing) return;
        if (read == RegistryFileRead::Loaded && ParseRegistry(text, tree_)) return;
        tree_.MarkDeleted();
        tree_ = RegistryTree();
        // A damaged file that cannot be kept aside must not be overwritten either.
        saveBlocked_ = !MoveRegistryFileAside(Path());
        std::fprintf(stderr, "tavorin: the settings file %s is damaged; %s, starting empty\n",
                     NativePath(Path()).c_str(), saveBlocked_ ? "it could not be moved aside" : "it was moved aside");
    }

    std::u16string path_;
    RegistryTree tree_;
    bool loaded_ = false;
    bool unsaved_ = false;
    bool saveBlocked_ = false;
    std::unordered_map<HKEY, std::unique_ptr<RegistryKeyData>> handles_;
};

RegistryStore& Store() {
    static RegistryStore store;
    return store;
}

long OpenOrCreate(HKEY parent, std::u16string_view subKey, HKEY* result, bool create) {
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    RegistryStore& store = Store();
    std::lock_guard lock(store.mutex);
    std::shared_ptr<RegistryNode> node;
    if (long error = store.Resolve(parent, node)) return error;
    std::vector<std::u16string_view> names;
    if (!SplitKeyPath(subKey, names)) {
        // A malformed path cannot name an existing key, so opening reports it as not found, while
        // creating blames the argument.
        return create ? ERROR_INVALID_PARAMETER : ERROR_FILE_NOT_FOUND;
    }
    bool created = false;
    // Walks down one name at a time. When creating three names of which only the first exists, the
    // other two are added and created becomes true. With no names, the result is a new handle to
    // the parent's own key.
    for (auto name : names) {
        auto child = node->FindChild(name);
        if (!child) {
            if (!create) return ERROR_FILE_NOT_FOUND;
            child = node->AddChild(name);
            created = true;
        }
        node = std::move(child);
    }
    *result = store.AddHandle(std::move(node), created);
    return ERROR_SUCCESS;
}

}  // namespace

const HKEY HKEY_CURRENT_USER = &rootKeys[0];
const HKEY HKEY_CLASSES_ROOT = &rootKeys[1];

long RegOpenKeyEx(HKEY parent, std::u16string_view subKey, HKEY* result) {
    return OpenOrCreate(parent, subKey, result, false);
}

long RegCreateKeyEx(HKEY parent, std::u16string_view subKey, HKEY* result) {
    return OpenOrCreate(parent, subKey, result, true);
}

long RegCloseKey(HKEY key) {
    RegistryStore& store = Store();
    std::lock_guard lock(store.mutex);
    return store.CloseHandle(key);
}

long RegFlushKey(HKEY key) {
    RegistryStore& store = Store();
    std::lock_guard lock(store.mutex);
    std::shared_ptr<RegistryNode> node;
    long error = store.Resolve(key, node);
    // A deleted key can still be flushed, because Save writes the whole tree and needs no node.
    if (error != ERROR_SUCCESS && error != ERROR_KEY_DELETED) return error;
    return store.Save();
}

long RegQueryValueEx(HKEY key, std::u16string_view name, std::uint32_t* type, void* data, std::uint32_t* size) {
    if (data && !size) return ERROR_INVALID_PARAMETER;
    RegistryStore& store = Store();
    std::lock_guard lock(store.mutex);
    std::shared_ptr<RegistryNode> node;
    if (long error = store.Resolve(key, node)) return error;
    const RegistryValue* value = node->FindValue(name);
    if (!value) return ERROR_FILE_NOT_FOUND;
    if (type) *type = value->type;
    if (!size) return ERROR_SUCCESS;
    auto stored = static_cast<std::uint32_t>(value->data.size());
    if (data && stored > *size) {
        *size = stored;
        return ERROR_MORE_DATA;
    }
    if (data) std::copy(value->data.begin(), value->data.end(), static_cast<std::uint8_t*>(data));
    *size = stored;
    return ERROR_SUCCESS;
}

long RegSetValueEx(HKEY key, std::u16string_view name, std::uint32_t type, const void* data, std::uint32_t size) {
    if ((!data && size > 0) || (type == REG_DWORD && size != 4)) return ERROR_INVALID_PARAMETER;
    RegistryStore& store = Store();
    std::lock_guard lock(store.mutex);
    std::shared_ptr<RegistryNode> node;
    if (long error = store.Resolve(key, node)) return error;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    node->SetValue(name, type, std::vector<std::uint8_t>(bytes, bytes + size));
    return store.Changed(key);
}

long RegDeleteValue(HKEY key, std::u16string_view name) {
    RegistryStore& store = Store();
    std::lock_guard lock(store.mutex);
    std::shared_ptr<RegistryNode> node;
    if (long error = store.Resolve(key, node)) return error;
    // Returns before Changed, so removing a value that is not there causes no save.
    if (!node->RemoveValue(name)) return ERROR_FILE_NOT_FOUND;
    return store.Changed(key);
}

long RegDeleteKey(HKEY parent, std::u16string_view subKey) {
    RegistryStore& store = Store();
    std::lock_guard lock(store.mutex);
    std::shared_ptr<RegistryNode> node;
    if (long error = store.Resolve(parent, node)) return error;
    std::vector<std::u16string_view> names;
    // An empty path would name the parent itself, and may not delete a root.
    if (!SplitKeyPath(subKey, names) || names.empty()) return ERROR_INVALID_PARAMETER;
    // Stops at the parent of the last name, and no missing key is created on the way. With a
    // single name the loop does not run and node is the given parent.
    for (std::size_t index = 0; index + 1 < names.size(); ++index) {
        node = node->FindChild(names[index]);
        if (!node) return ERROR_FILE_NOT_FOUND;
    }
    if (!node->RemoveChild(names.back())) return ERROR_FILE_NOT_FOUND;
    // Saved at once, whichever handle was used. If the save fails, the key is already gone from
    // memory and the error is still returned.
    return store.SaveChange();
}

long RegSetString(HKEY key, std::u16string_view name, std::u16string_view text) {
    // Keeps the byte count below within 32 bits: the longest accepted text, 0x7FFFFFFE units,
    // gives 0xFFFFFFFE bytes, and one unit more would wrap to 0.
    if (text.size() >= 0x7FFFFFFF) return ERROR_INVALID_PARAMETER;
    // A view need not end in a null, so the copy supplies the terminator that is stored too: "abc"
    // takes 8 bytes.
    std::u16string terminated(text);
    return RegSetValueEx(key, name, REG_SZ, terminated.c_str(),
                         static_cast<std::uint32_t>((terminated.size() + 1) * 2));
}

long RegSetDword(HKEY key, std::u16string_view name, std::uint32_t value) {
    return RegSetValueEx(key, name, REG_DWORD, &value, sizeof value);
}

std::u16string RegistryFilePath() {
    RegistryStore& store = Store();
    std::lock_guard lock(store.mutex);
    return store.Path();
}

// Handles opened earlier stay in the table and still have to be closed by their owners.
void RegistryReopen(std::u16string_view filePath) {
    RegistryStore& store = Store();
    std::lock_guard lock(store.mutex);
    store.Reopen(filePath);
}

}  // namespace ce

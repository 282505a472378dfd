// The in-memory tree of the registry store: keys with case-insensitive names, their values and
// the handle record that the public HKEY points to. Used only inside platform/registry.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry/registry.h"

namespace ce {

struct RegistryValue {
    std::u16string name;  // as first written; "" is the key's default value
    std::uint32_t type = REG_NONE;
    std::vector<std::uint8_t> data;
};

// A key owns its subkeys. Handles share ownership, so a key deleted while a handle is open stays
// alive, marked deleted, until that handle is closed.
class RegistryNode {
public:
    explicit RegistryNode(std::u16string name) : name_(std::move(name)) {}

    const std::u16string& Name() const { return name_; }
    bool IsDeleted() const { return deleted_; }

    // Null when there is no such subkey.
    std::shared_ptr<RegistryNode> FindChild(std::u16string_view name);
    // Returns the existing subkey of that name, or adds one.
    std::shared_ptr<RegistryNode> AddChild(std::u16string_view name);
    // Removes the subkey and marks it and everything below it deleted; false when missing.
    bool RemoveChild(std::u16string_view name);
    // Marks this key and every key below it deleted and lets go of them.
    void MarkDeleted();
    const std::vector<std::shared_ptr<RegistryNode>>& Children() const { return children_; }

    const RegistryValue* FindValue(std::u16string_view name);
    void SetValue(std::u16string_view name, std::uint32_t type, std::vector<std::uint8_t> data);
    bool RemoveValue(std::u16string_view name);
    const std::vector<RegistryValue>& Values() const { return values_; }

private:
    std::vector<std::shared_ptr<RegistryNode>>::iterator ChildPosition(std::u16string_view name);
    std::vector<RegistryValue>::iterator ValuePosition(std::u16string_view name);

    std::u16string name_;
    bool deleted_ = false;
    std::vector<std::shared_ptr<RegistryNode>> children_;
    std::vector<RegistryValue> values_;
};

inline constexpr int kRootCount = 2;
inline constexpr std::u16string_view kRootNames[kRootCount] = {u"HKEY_CURRENT_USER", u"HKEY_CLASSES_ROOT"};

// The two roots of one loaded file.
struct RegistryTree {
    std::shared_ptr<RegistryNode> roots[kRootCount];

    RegistryTree();
    // Marks every key deleted, so handles into this tree fail harmlessly from now on.
    void MarkDeleted();
};

// What an HKEY points to. The two root handles name a root by index and follow whatever tree is
// loaded; every other handle holds its key.
struct RegistryKeyData {
    int root = -1;
    std::shared_ptr<RegistryNode> node;
    bool changed = false;  // something was changed through this handle since it was last saved
};

// Splits "A\B\C" into its names. An empty path gives no names; an empty name between, before or
// after separators, or a name IsValidKeyName refuses, makes the path invalid (false).
bool SplitKeyPath(std::u16string_view path, std::vector<std::u16string_view>& names);

// Key names may not be empty and may not hold separators, control characters or unpaired
// surrogates, so a section line carries them without escapes.
bool IsValidKeyName(std::u16string_view name);

}  // namespace ce

// Keys and values of the registry store in memory.
#include "platform/registry/registry_tree.h"

#include <algorithm>

#include "platform/base/wide_string.h"

namespace ce {

namespace {

// Keeps registry keys as a tree of shared nodes, with subkeys and values in vectors in the order
// they were added. Lookups and changes go through ChildPosition or ValuePosition, linear scans
// that ignore case, so adding a name that differs only in case reaches the existing entry.
// Removing a key marks its whole subtree deleted before the tree lets go of it, so whoever still
// shares a node can tell. AddChild does not check names itself; SplitKeyPath and IsValidKeyName do
// that separately for paths and names.
bool SameName(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() && WideCompareNoCase(a, b) == 0;
}

}  // namespace

std::vector<std::shared_ptr<RegistryNode>>::iterator RegistryNode::ChildPosition(std::u16string_view name) {
    return std::find_if(children_.begin(), children_.end(),
                        [name](const auto& child) { return SameName(child->Name(), name); });
}

std::vector<RegistryValue>::iterator RegistryNode::ValuePosition(std::u16string_view name) {
    return std::find_if(values_.begin(), values_.end(),
                        [name](const auto& value) { return SameName(value.name, name); });
}

std::shared_ptr<RegistryNode> RegistryNode::FindChild(std::u16string_view name) {
    auto found = ChildPosition(name);
    return found == children_.end() ? nullptr : *found;
}

std::shared_ptr<RegistryNode> RegistryNode::AddChild(std::u16string_view name) {
    auto found = ChildPosition(name);
    // The existing node keeps the spelling it was first given, whatever the case of name.
    if (found != children_.end()) return *found;
    children_.push_back(std::make_shared<RegistryNode>(std::u16string(name)));
    return children_.back();
}

bool RegistryNode::RemoveChild(std::u16string_view name) {
    auto found = ChildPosition(name);
    if (found == children_.end()) return false;
    (*found)->MarkDeleted();
    // This drops only the tree's reference. A node shared elsewhere lives on, already marked and
    // emptied.
    children_.erase(found);
    return true;
}

void RegistryNode::MarkDeleted() {
    deleted_ = true;
    // Children must be marked before the vector is cleared: a handle may hold a deeper key that
    // can no longer be reached from here afterwards.
    for (const auto& child : children_) child->MarkDeleted();
    children_.clear();
    values_.clear();
}

const RegistryValue* RegistryNode::FindValue(std::u16string_view name) {
    auto found = ValuePosition(name);
    // The pointer leads into values_, so adding or removing a value of this key can invalidate it.
    return found == values_.end() ? nullptr : &*found;
}

void RegistryNode::SetValue(std::u16string_view name, std::uint32_t type, std::vector<std::uint8_t> data) {
    auto found = ValuePosition(name);
    if (found != values_.end()) {
        found->type = type;
        found->data = std::move(data);
        return;
    }
    values_.push_back({std::u16string(name), type, std::move(data)});
}

bool RegistryNode::RemoveValue(std::u16string_view name) {
    auto found = ValuePosition(name);
    if (found == values_.end()) return false;
    values_.erase(found);
    return true;
}

RegistryTree::RegistryTree() {
    for (int index = 0; index < kRootCount; ++index) {
        roots[index] = std::make_shared<RegistryNode>(std::u16string(kRootNames[index]));
    }
}

void RegistryTree::MarkDeleted() {
    for (const auto& root : roots) root->MarkDeleted();
}

bool IsValidKeyName(std::u16string_view name) {
    if (name.empty()) return false;
    for (std::size_t index = 0; index < name.size(); ++index) {
        char16_t c = name[index];
        if (c == u'\\' || c < 0x20 || c == 0x7F) return false;
        // A low surrogate met here has no partner, because the second half of each valid pair is
        // skipped below.
        if (c >= 0xDC00 && c <= 0xDFFF) return false;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (index + 1 == name.size() || name[index + 1] < 0xDC00 || name[index + 1] > 0xDFFF) {
                return false;
            }
            ++index;
        }
    }
    return true;
}

bool SplitKeyPath(std::u16string_view path, std::vector<std::u16string_view>& names) {
    // On failure names keeps the parts accepted before the bad one. The views point into path, so
    // its text must outlive them.
    names.clear();
    if (path.empty()) return true;
    std::size_t start = 0;
    while (true) {
        std::size_t end = path.find(u'\\', start);
        std::u16string_view name =
            path.substr(start, end == std::u16string_view::npos ? std::u16string_view::npos : end - start);
        // For "A\" the second round starts at 2, the end of the path, so the name is empty and the
        // path is refused.
        if (!IsValidKeyName(name)) return false;
        names.push_back(name);
        if (end == std::u16string_view::npos) return true;
        start = end + 1;
    }
}

}  // namespace ce

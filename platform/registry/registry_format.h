// The text form of the registry file: a header line, then one section per key
// ("[HKEY_CURRENT_USER\Software\Brellin]") followed by its values, one a line:
//   "Name"=dword:00000001      a 4-byte REG_DWORD
//   "Name"="text"              a REG_SZ stored with its terminator
//   "Name"=hex:01,02           REG_BINARY
//   "Name"=hex(7):00,00        any other type or size
// Names and texts are UTF-8 with the escapes \" \\ \n \r \t and \uXXXX (other control
// characters, unpaired surrogates). The default value is written with the name "".
#pragma once

#include <string>
#include <string_view>

#include "platform/registry/registry_tree.h"

namespace ce {

inline constexpr std::string_view kRegistryHeader = "# Tavorin registry, format 1";

std::string FormatRegistry(const RegistryTree& tree);

// Reads text into an empty tree. False when anything in it is malformed (wrong header, a line
// that is neither a section, a value nor blank, invalid UTF-8, a key or value given twice, a
// missing final line end); the tree is then left in an unspecified state.
bool ParseRegistry(std::string_view text, RegistryTree& tree);

}  // namespace ce

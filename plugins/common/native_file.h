// Opening the file a player's path names: the path's UTF-16 back into the file system's bytes,
// and only a regular file, so a pipe or a device never blocks the caller.
#pragma once

#include <string>

// The bytes of a path the player gave: UTF-8, except that a lone surrogate U+DC80..U+DCFF stands
// for the byte 0x80..0xFF it was made of. Other lone surrogates become U+FFFD.
std::string NativePath(const char16_t* path);

// A read-only descriptor of the regular file at path, or -1. The caller closes it.
int OpenRegularFile(const char16_t* path);

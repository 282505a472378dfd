// Lookups of the compiled-in resources by type and number. The program registers its tables once
// at start (resources/built_in_resources.h); until then every lookup finds nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/res/resource_types.h"

namespace ce {

// Buffer size of LoadResText: a string resource yields at most this many characters, the
// terminator included.
inline constexpr std::size_t kResTextCapacity = 512;

// Makes tables the source of every later lookup. The spans must stay valid for the process;
// call on the user-interface thread before any window is created.
void RegisterResources(const ResourceTables& tables);

// Copies string id into buffer, cut at min(buffer size, kResTextCapacity) - 1 characters and
// terminated, then turns every "|" into a terminator, so "A|*.a||" reads as the double-terminated
// list "A", "*.a". Returns the number of characters before the final terminator; 0 (and an empty
// buffer) when the string does not exist. Does nothing with an empty buffer.
std::size_t LoadResText(std::uint16_t id, std::span<char16_t> buffer);

// Null when there is no resource of that type and number.
const StringResource* FindString(std::uint16_t id);
const MenuTemplate* FindMenu(std::uint16_t id);
const DialogTemplate* FindDialog(std::uint16_t id);
const PictureResource* FindPicture(std::uint16_t id);
const PictureResource* FindBitmap(std::uint16_t id);
const IconResource* FindIcon(std::uint16_t id);

// The player's accelerator table (Ctrl+letter commands).
std::span<const AcceleratorEntry> Accelerators();

// The first item with this command id in items or their popups, depth first; null when absent.
const MenuItem* FindMenuItem(std::span<const MenuItem> items, std::uint16_t id);

}  // namespace ce

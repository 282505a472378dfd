// Lookups of the compiled-in resources by type and number. The program registers its tables once
// at start (resources/built_in_resources.h); until then every lookup finds nothing. Each lookup
// reads the chosen language set first and the base set (language.h) for what that set lacks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/res/language.h"
#include "platform/res/resource_types.h"

namespace ce {

// Buffer size of LoadResText: a string resource yields at most this many characters, the
// terminator included.
inline constexpr std::size_t kResTextCapacity = 512;

// Makes tables the base set, the source of every lookup the chosen set cannot answer. The spans
// of every set must stay valid for the process; register and choose on the user-interface thread
// before any window is created.
void RegisterResources(const ResourceTables& tables);

// Registers, or replaces, the set of another language. Its dialog, menu and command texts are applied
// to the base set's templates of the same ids: FindDialog and FindMenu give those templates with
// the set's texts, and the base text wherever the set gives none.
void RegisterLanguage(std::string_view language, const ResourceTables& tables);

// Chooses the set lookups read first; a language without a registered set leaves the base set
// alone in use.
void SelectLanguage(std::string_view language);

// The registered set of language (kBaseLanguage: the base set); null when there is none.
const ResourceTables* LanguageTables(std::string_view language);

// Copies string id into buffer, cut at min(buffer size, kResTextCapacity) - 1 characters and
// terminated, then turns every "|" into a terminator, so "A|*.a||" reads as the double-terminated
// list "A", "*.a". Returns the number of characters before the final terminator; 0 (and an empty
// buffer) when the string does not exist. Does nothing with an empty buffer.
std::size_t LoadResText(std::uint16_t id, std::span<char16_t> buffer);

// The text of string id as its table holds it ("|" kept); empty when the string does not exist.
std::u16string_view ResourceText(std::uint16_t id);

// Null when there is no resource of that type and number.
const StringResource* FindString(std::uint16_t id);
const MenuTemplate* FindMenu(std::uint16_t id);
const DialogTemplate* FindDialog(std::uint16_t id);
const PictureResource* FindPicture(std::uint16_t id);
const PictureResource* FindBitmap(std::uint16_t id);
const IconResource* FindIcon(std::uint16_t id);

// The player's accelerator table (Ctrl+letter commands), the chosen set's when it has one.
std::span<const AcceleratorEntry> Accelerators();

// The first item with this command id in items or their popups, depth first; null when absent.
const MenuItem* FindMenuItem(std::span<const MenuItem> items, std::uint16_t id);

}  // namespace ce

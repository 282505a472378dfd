// Language sets of the resources: a set is named by its language tag ("ru"); the program chooses
// one at start, and lookups fall back to the base set for what the chosen one lacks.
#pragma once

#include <string>
#include <string_view>

namespace ce {

// The design's language: every resource exists in this set.
inline constexpr std::string_view kBaseLanguage = "ru";

// The language TAVORIN_LANGUAGE names, else kBaseLanguage.
std::string LanguageFromEnvironment();

}  // namespace ce

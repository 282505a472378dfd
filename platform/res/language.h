// Language sets of the resources: a set is named by its language tag ("ru"); the program chooses
// one at start, and lookups fall back to the base set for what the chosen one lacks.
#pragma once

#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

namespace ce {

// The design's language: every resource exists in this set.
inline constexpr std::string_view kBaseLanguage = "ru";
// The language of every user whose setting or locale does not ask for the base language.
inline constexpr std::string_view kEnglishLanguage = "en";

// Reads one environment variable; null when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The program's language: TAVORIN_LANGUAGE as it is when set (tests choose any set with it), else
// the stored setting when not empty, else the locale (LC_ALL, LC_MESSAGES, LANG: the first one set
// and not empty). A setting or locale beginning with "ru" gives kBaseLanguage, any other (and no
// locale at all) kEnglishLanguage.
std::string ChooseLanguage(std::string_view setting, const EnvironmentLookup& environment = std::getenv);

}  // namespace ce

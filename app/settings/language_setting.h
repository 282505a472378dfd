// The stored language choice: value "Language" under the player's settings key ("ru", "en", or
// empty or missing for the locale's language).
#pragma once

#include <string>

inline constexpr const char16_t* kLanguageValue = u"Language";

std::string StoredLanguage();

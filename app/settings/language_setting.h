// The stored language choice: value "Language" under the player's settings key ("ru", "en", or
// empty or missing for the locale's language).
#pragma once

#include <string>

std::string StoredLanguage();

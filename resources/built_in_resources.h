// The program's own resources: call once at start, before any resource is looked up. Registers
// the Russian and English sets and chooses the language from TAVORIN_LANGUAGE, the stored
// "Language" setting and the locale (ce::ChooseLanguage, platform/res/language.h).
#pragma once

#include <string_view>

void RegisterBuiltInResources(std::string_view languageSetting = {});

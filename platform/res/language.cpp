// Choosing the language from the test override, the stored setting and the locale.
#include "platform/res/language.h"

namespace ce {

namespace {

// Picks the language tag by taking the first non-empty source: the override variable, the stored
// setting, then the locale variables. Variable turns an unset variable into an empty view, so
// unset and empty are treated alike.
std::string_view Variable(const EnvironmentLookup& environment, const char* name) {
    const char* value = environment(name);
    return value != nullptr ? std::string_view(value) : std::string_view();
}

// The test is a case-sensitive prefix: "ru_RU.UTF-8" gives "ru", while "de_DE" and "RU" give "en".
std::string ByPrefix(std::string_view asked) {
    return std::string(asked.starts_with(kBaseLanguage) ? kBaseLanguage : kEnglishLanguage);
}

}  // namespace

std::string ChooseLanguage(std::string_view setting, const EnvironmentLookup& environment) {
    if (const std::string_view forced = Variable(environment, "TAVORIN_LANGUAGE"); !forced.empty()) {
        return std::string(forced);
    }
    if (!setting.empty()) return ByPrefix(setting);
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first non-empty variable decides even when it names another language: LC_ALL=C with
        // LANG=ru_RU gives "en".
        if (const std::string_view locale = Variable(environment, name); !locale.empty()) return ByPrefix(locale);
    }
    return std::string(kEnglishLanguage);
}

}  // namespace ce

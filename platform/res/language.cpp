// The language the environment asks for.
#include "platform/res/language.h"

#include <cstdlib>

namespace ce {

std::string LanguageFromEnvironment() {
    const char* language = std::getenv("TAVORIN_LANGUAGE");
    return language != nullptr && *language != '\0' ? std::string(language) : std::string(kBaseLanguage);
}

}  // namespace ce

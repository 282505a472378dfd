// Lists the texts a language set leaves in Russian: list_untranslated [LANGUAGE] (default en).
#include <cstdio>
#include <string>

#include "platform/base/wide_string.h"
#include "platform/res/resources.h"
#include "platform/res/untranslated_texts.h"
#include "resources/built_in_resources.h"

// Compares one language set with the Russian base and prints the texts it lacks, one per line as
// place, tab and UTF-8 text. The list alone goes to stdout; the count and errors go to stderr. An
// unknown language exits with 2, while missing texts still give 0.
int main(int argc, char** argv) {
    RegisterBuiltInResources();
    const std::string language = argc > 1 ? argv[1] : std::string(ce::kEnglishLanguage);
    const ce::ResourceTables* set = ce::LanguageTables(language);
    if (set == nullptr) {
        std::fprintf(stderr, "no resource set for language '%s'\n", language.c_str());
        return 2;
    }
    const auto missing = ce::UntranslatedTexts(*ce::LanguageTables(ce::kBaseLanguage), *set);
    for (const ce::UntranslatedText& text : missing) {
        std::printf("%s\t%s\n", text.place.c_str(), ce::ToUtf8(text.text).c_str());
    }
    std::fprintf(stderr, "%zu texts without a '%s' text\n", missing.size(), language.c_str());
    return 0;
}

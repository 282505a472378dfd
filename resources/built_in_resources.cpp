// Hands the program's resource tables to the lookups of platform/res: the Russian base set and the
// English set.
#include "resources/built_in_resources.h"

#include "platform/res/resources.h"
#include "resources/english/english.h"
#include "resources/tables.h"

// Registers the Russian set as the base, adds the English texts over it and then selects the
// language, in that order, so that both sets are in place when the choice is made.
void RegisterBuiltInResources(std::string_view languageSetting) {
    // Static storage keeps this array alive after the function returns, unlike the braced argument
    // it is passed in.
    static const std::span<const ce::DialogTemplate> dialogGroups[] = {
        resources::LyricsDialogs(), resources::PlaylistDialogs(), resources::EffectsDialogs(),
        resources::OptionPages(),   resources::ToolDialogs(),
    };
    ce::RegisterResources({
        .strings = resources::StringTable(),
        .menus = resources::MenuTable(),
        .dialogGroups = dialogGroups,
        .accelerators = resources::AcceleratorTable(),
        .pictures = resources::PictureTable(),
        .bitmaps = resources::BitmapTable(),
        .icons = resources::IconTable(),
    });
    static const std::span<const ce::DialogTexts> englishDialogs[] = {
        resources::english::DialogTable(),
        resources::english::PageTable(),
    };
    // English supplies texts only; accelerators, pictures, bitmaps and icons are registered once,
    // with the base set.
    ce::RegisterLanguage(ce::kEnglishLanguage, {
                                                   .strings = resources::english::StringTable(),
                                                   .dialogTextGroups = englishDialogs,
                                                   .menuTexts = resources::english::MenuTable(),
                                                   .commandTexts = resources::english::CommandTable(),
                                               });
    ce::SelectLanguage(ce::ChooseLanguage(languageSetting));
}

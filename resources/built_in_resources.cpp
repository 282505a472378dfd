// Hands the program's resource tables to the lookups of platform/res.
#include "resources/built_in_resources.h"

#include "platform/res/resources.h"
#include "resources/tables.h"

void RegisterBuiltInResources() {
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
    ce::SelectLanguage(ce::LanguageFromEnvironment());
}

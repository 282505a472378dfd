// The base texts a language set leaves in the base language, so a translation can be finished.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/res/resource_types.h"

namespace ce {

struct UntranslatedText {
    // "string 40100", "dialog 181", "dialog 181 item 1066", "dialog 175 label",
    // "menu 133 at 0/2/0 command 40141" (positions level by level).
    std::string place;
    std::u16string_view text;
};

// Every base string, dialog caption, dialog item and menu item whose text holds a Cyrillic letter
// and that set gives no text for, in table order. A whole template of set counts as translated.
std::vector<UntranslatedText> UntranslatedTexts(const ResourceTables& base, const ResourceTables& set);

}  // namespace ce

// The dispatch of a page's dialog messages and the helpers its controls share.
#include "prefs/options/option_page.h"

#include <string>

#include "platform/controls/combo_box.h"
#include "platform/controls/edit_control.h"
#include "platform/controls/up_down.h"
#include "platform/res/resources.h"

// Connects a property sheet page to its OptionPage object and gives pages shared access to their
// controls. RunOptionPage makes the object at WM_INITDIALOG, keeps it in the window's DWLP_USER
// slot, passes messages to its virtual methods and deletes it at WM_NCDESTROY. FillChoices and
// SelectedChoice rely on the list index matching the index in the choices, so both need the same
// span.
int OptionPage::Number(int id) const {
    bool translated = false;
    const auto value = static_cast<int>(ce::GetDlgItemInt(page_, id, &translated, true));
    // Empty or unreadable text gives 0, just like a typed 0.
    return translated ? value : 0;
}

// The limit holds for typing only; text set by the program may be longer.
void OptionPage::LimitText(int id, int characters) {
    ce::SendDlgItemMessage(page_, id, ce::EM_LIMITTEXT, static_cast<ce::WPARAM>(characters), 0);
}

// Expects an empty list that does not sort. A value among no choices leaves nothing selected.
void OptionPage::FillChoices(int id, std::span<const ListChoice> choices, std::int32_t value) {
    for (std::size_t index = 0; index < choices.size(); ++index) {
        const std::u16string text(ce::ResourceText(choices[index].text));
        ce::SendDlgItemMessage(page_, id, ce::CB_ADDSTRING, 0, reinterpret_cast<ce::LPARAM>(text.c_str()));
        if (choices[index].value == value) ce::SendDlgItemMessage(page_, id, ce::CB_SETCURSEL, index, 0);
    }
}

std::int32_t OptionPage::SelectedChoice(int id, std::span<const ListChoice> choices, std::int32_t none) const {
    const ce::LRESULT index = ce::SendDlgItemMessage(page_, id, ce::CB_GETCURSEL, 0, 0);
    // No selection gives a negative index, so the sign is tested before the cast.
    return index >= 0 && static_cast<std::size_t>(index) < choices.size()
               ? choices[static_cast<std::size_t>(index)].value
               : none;
}

// Only the direction counts: a delta of -1 gives true, 1 gives false. The header must be the start
// of an NMUPDOWN.
bool AsksLarger(const ce::NMHDR& header) { return reinterpret_cast<const ce::NMUPDOWN&>(header).iDelta < 0; }

ce::INT_PTR RunOptionPage(ce::HWND page, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam,
                          OptionPage* (*make)(ce::HWND, OptionsContext&)) {
    auto* object = reinterpret_cast<OptionPage*>(ce::GetWindowLongPtr(page, ce::DWLP_USER));
    if (message == ce::WM_INITDIALOG) {
        const auto* record = reinterpret_cast<const ce::PROPSHEETPAGE*>(lParam);
        object = make(page, *reinterpret_cast<OptionsContext*>(record->lParam));
        // Stored before Init, because filling controls can already send notifications that need
        // the object.
        ce::SetWindowLongPtr(page, ce::DWLP_USER, reinterpret_cast<ce::LONG_PTR>(object));
        object->Init();
        return 1;
    }
    // Messages arrive before WM_INITDIALOG too, when no object exists yet.
    if (object == nullptr) return 0;
    switch (message) {
        case ce::WM_NCDESTROY:
            ce::SetWindowLongPtr(page, ce::DWLP_USER, 0);
            delete object;
            return 0;
        case ce::WM_COMMAND:
            object->Command(ce::LOWORD(wParam), ce::HIWORD(wParam));
            return 1;
        case ce::WM_NOTIFY: {
            const auto& header = *reinterpret_cast<const ce::NMHDR*>(lParam);
            std::optional<ce::LRESULT> answer;
            switch (header.code) {
                case ce::PSN_APPLY:
                    object->Apply();
                    answer = ce::PSNRET_NOERROR;
                    break;
                case ce::PSN_RESET:
                    object->Reset();
                    answer = 0;
                    break;
                case ce::PSN_SETACTIVE:
                case ce::PSN_KILLACTIVE:
                    object->Activate(header.code == ce::PSN_SETACTIVE);
                    answer = 0;
                    break;
                default:
                    answer = object->Notify(header);
                    break;
            }
            if (!answer) return 0;
            // A dialog procedure's return value only says "handled"; the sheet reads the actual
            // answer from DWLP_MSGRESULT.
            ce::SetWindowLongPtr(page, ce::DWLP_MSGRESULT, *answer);
            return 1;
        }
        default: {
            const std::optional<ce::INT_PTR> answer = object->Other(message, wParam, lParam);
            return answer.value_or(0);
        }
    }
}

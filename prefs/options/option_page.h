// The options sheet's pages: what every page shares (the settings it edits, the engine, the
// dispatch of its dialog messages to typed handlers) and the helpers its controls need. A page
// object is made when its dialog is first shown and lives until the dialog goes; it copies the
// settings into its controls when made and back only when the sheet is closed with OK.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>

#include "app/settings/main_settings.h"
#include "engine/map_api.h"
#include "platform/dialogs/property_sheet.h"

// What the pages edit, passed as every page's parameter for as long as the sheet runs.
struct OptionsContext {
    MainSettings& settings;
    PlayerEngine* engine;
};

// A check box that stands for one 0/1 field of a record.
template <typename Record>
struct CheckBoxField {
    int control;
    std::int32_t Record::*field;
};

// One entry of a drop-down list: the value it stands for and the string naming it.
struct ListChoice {
    std::int32_t value;
    std::uint16_t text;
};

class OptionPage {
public:
    OptionPage(ce::HWND page, OptionsContext& context) : page_(page), context_(context) {}
    virtual ~OptionPage() = default;
    OptionPage(const OptionPage&) = delete;
    OptionPage& operator=(const OptionPage&) = delete;

    // WM_INITDIALOG: fill the controls from the settings.
    virtual void Init() = 0;
    // PSN_APPLY: store the controls into the settings.
    virtual void Apply() {}
    // PSN_RESET: the sheet was cancelled.
    virtual void Reset() {}
    // PSN_SETACTIVE and PSN_KILLACTIVE.
    virtual void Activate(bool) {}
    virtual void Command(int, int) {}
    // A control's WM_NOTIFY; an answer for DWLP_MSGRESULT when handled.
    virtual std::optional<ce::LRESULT> Notify(const ce::NMHDR&) { return std::nullopt; }
    // Any other message; an answer when handled.
    virtual std::optional<ce::INT_PTR> Other(ce::UINT, ce::WPARAM, ce::LPARAM) { return std::nullopt; }

protected:
    MainSettings& Settings() { return context_.settings; }
    PlayerEngine* Engine() { return context_.engine; }
    ce::HWND Item(int id) const { return ce::GetDlgItem(page_, id); }
    void SetChecked(int id, bool checked) { ce::CheckDlgButton(page_, id, checked ? 1 : 0); }
    std::int32_t Checked(int id) const { return ce::IsDlgButtonChecked(page_, id) != 0 ? 1 : 0; }
    // The edit's text as a decimal number, 0 when it holds none.
    int Number(int id) const;
    void SetNumber(int id, int value) { ce::SetDlgItemInt(page_, id, static_cast<ce::UINT>(value), true); }
    void LimitText(int id, int characters);
    // Ticks each box whose field is non-zero; stores each box's state (0 or 1).
    template <typename Record, std::size_t N>
    void ShowBoxes(const CheckBoxField<Record> (&boxes)[N], const std::type_identity_t<Record>& record) {
        for (const CheckBoxField<Record>& box : boxes) SetChecked(box.control, record.*box.field != 0);
    }
    template <typename Record, std::size_t N>
    void StoreBoxes(const CheckBoxField<Record> (&boxes)[N], std::type_identity_t<Record>& record) const {
        for (const CheckBoxField<Record>& box : boxes) record.*box.field = Checked(box.control);
    }

    // Fills drop-down list id with the choices' names and selects the one of value.
    void FillChoices(int id, std::span<const ListChoice> choices, std::int32_t value);
    // The value of the selected choice; none when nothing is selected.
    std::int32_t SelectedChoice(int id, std::span<const ListChoice> choices, std::int32_t none) const;

    ce::HWND page_;
    OptionsContext& context_;
};

// The up-down change of an UDN_DELTAPOS notice: true when it asks for a larger value (the arrow
// toward the upper end of the default range 100 ... 0 reports a negative change).
bool AsksLarger(const ce::NMHDR& header);

// The dialog procedure of a page class: makes the object at WM_INITDIALOG from the sheet's
// PROPSHEETPAGE (whose lParam is the OptionsContext) and deletes it with the dialog.
ce::INT_PTR RunOptionPage(ce::HWND page, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam,
                          OptionPage* (*make)(ce::HWND, OptionsContext&));

template <typename Page>
ce::INT_PTR OptionPageProcedure(ce::HWND page, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
    return RunOptionPage(page, message, wParam, lParam, [](ce::HWND window, OptionsContext& context) -> OptionPage* {
        return new Page(window, context);
    });
}

// Test support for the player's modal dialogs: steps run one per timer tick inside the dialog's
// own loop, each given the dialog (the active window then), and reading a dialog's controls.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/base/clock.h"
#include "platform/controls/list_view.h"
#include "platform/ui/activation.h"
#include "platform/ui/timers.h"

namespace dialogtest {

using Step = std::function<void(ce::HWND dialog)>;

// A step and how long the loop runs before it.
struct TimedStep {
    std::uint32_t afterMs;
    Step step;
};

// Runs open, which runs a modal dialog, with the steps run one by one inside its loop from a
// timer of timerWindow, each given the active window (the dialog); the last should end the
// dialog. A step that opens a dialog of its own returns when it closes: the steps after it run
// inside that dialog's loop meanwhile. Fails the test when a step did not run.
inline void RunDialogSteps(ce::HWND timerWindow, const std::function<void()>& open,
                           const std::vector<TimedStep>& steps) {
    struct Run {
        const std::vector<TimedStep>* steps;
        std::size_t next = 0;
        std::uint32_t start = 0;
    };
    static Run* current = nullptr;
    Run run{&steps, 0, ce::GetTickCount()};
    current = &run;
    constexpr ce::UINT_PTR kTimer = 78;
    ce::SetTimer(timerWindow, kTimer, 20, [](ce::HWND, ce::UINT, ce::UINT_PTR, std::uint32_t) {
        Run& run = *current;
        if (run.next == run.steps->size() || ce::GetTickCount() - run.start < (*run.steps)[run.next].afterMs) {
            return;
        }
        const Step& step = (*run.steps)[run.next++].step;
        run.start = ce::GetTickCount();
        step(ce::GetActiveWindow());
        run.start = ce::GetTickCount();
    });
    open();
    ce::KillTimer(timerWindow, kTimer);
    current = nullptr;
    EXPECT_EQ(run.next, steps.size()) << "steps run";
}

// A step right after the one before.
inline TimedStep Then(Step step) { return {0, std::move(step)}; }

inline std::u16string ItemText(ce::HWND dialog, int identifier) {
    char16_t text[512] = {};
    ce::GetDlgItemText(dialog, identifier, text, 512);
    return text;
}

inline std::u16string CellText(ce::HWND list, int row, int column = 0) {
    char16_t text[512] = {};
    ce::LVITEM item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = 512;
    ce::SendMessage(list, ce::LVM_GETITEMTEXT, static_cast<ce::WPARAM>(row), reinterpret_cast<ce::LPARAM>(&item));
    return text;
}

// One column's texts, row by row.
inline std::vector<std::u16string> ColumnTexts(ce::HWND list, int column = 0) {
    std::vector<std::u16string> texts;
    const auto count = static_cast<int>(ce::SendMessage(list, ce::LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) texts.push_back(CellText(list, row, column));
    return texts;
}

inline std::vector<int> SelectedRows(ce::HWND list) {
    std::vector<int> rows;
    for (int row = -1; (row = static_cast<int>(ce::SendMessage(list, ce::LVM_GETNEXTITEM, static_cast<ce::WPARAM>(row),
                                                               ce::LVNI_SELECTED))) != -1;) {
        rows.push_back(row);
    }
    return rows;
}

inline void SendCommand(ce::HWND dialog, int command) {
    ce::SendMessage(dialog, ce::WM_COMMAND, static_cast<ce::WPARAM>(command), 0);
}

}  // namespace dialogtest

// Test support for the save dialog: a temporary folder to save into, a record aimed at it, and
// readers and taps of the dialog's controls while it runs its modal loop.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/base/file.h"
#include "platform/base/wide_string.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/list_view.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/dialogs/message_box.h"
#include "platform/shell/work_area.h"
#include "platform/ui/activation.h"
#include "platform/ui/dialogs/dialog.h"
#include "resources/built_in_resources.h"
#include "tests/support/temporary_folder.h"
#include "tests/platform/controls/bars/bar_test.h"

namespace filedialogtest {

using Names = std::vector<std::u16string>;

// The playlist save's filter as LoadResText leaves it, with a second and third type.
inline constexpr char16_t kFilter[] = u"M3U списки (*.M3U)\0*.m3u\0PLS списки\0*.pls; *.PLS\0Все файлы\0*.*\0";

inline void Touch(const std::string& path) { std::ofstream(path) << "x"; }

inline std::u16string Text(ce::HWND window) {
    char16_t buffer[1024] = {};
    ce::GetWindowText(window, buffer, 1024);
    return buffer;
}

// The rows of the dialog's folder list, as shown.
inline Names Rows(ce::HWND dialog) {
    const ce::HWND list = ce::GetDlgItem(dialog, ce::kFileDialogListId);
    Names rows;
    const int count = static_cast<int>(ce::SendMessage(list, ce::LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) {
        char16_t buffer[512] = {};
        ce::LVITEM item{};
        item.pszText = buffer;
        item.cchTextMax = 512;
        ce::SendMessage(list, ce::LVM_GETITEMTEXT, static_cast<ce::WPARAM>(row), reinterpret_cast<ce::LPARAM>(&item));
        rows.emplace_back(buffer);
    }
    return rows;
}

inline void TapRow(ce::HWND dialog, const std::u16string& name) {
    const Names rows = Rows(dialog);
    const auto found = std::find(rows.begin(), rows.end(), name);
    ASSERT_NE(found, rows.end()) << ce::ToUtf8(name);
    const ce::HWND list = ce::GetDlgItem(dialog, ce::kFileDialogListId);
    ce::RECT rect{ce::LVIR_BOUNDS, 0, 0, 0};
    ce::SendMessage(list, ce::LVM_GETITEMRECT, static_cast<ce::WPARAM>(found - rows.begin()),
                    reinterpret_cast<ce::LPARAM>(&rect));
    bartest::Tap(list, bartest::Centre(rect));
}

inline void TapButton(ce::HWND window, int identifier) {
    const ce::HWND button = ce::GetDlgItem(window, identifier);
    ASSERT_NE(button, nullptr);
    ce::RECT rect;
    ce::GetClientRect(button, &rect);
    bartest::Tap(button, bartest::Centre(rect));
}

// Types into the focused control, as the keyboard does.
inline void Type(std::u16string_view text) {
    for (const char16_t character : text) {
        ce::HostChar(character);
    }
}

class FileDialogTest : public bartest::BarTest {
protected:
    void SetUp() override {
        BarTest::SetUp();
        RegisterBuiltInResources();  // the dialog's texts
        ASSERT_TRUE(folder_.Valid());
        owner_ = MakeParent();
        ASSERT_TRUE(ce::CreateFolder(folder_.Child(u"sub")));
        Touch(folder_.File("old.m3u"));
        Touch(folder_.File("b.pls"));
        Touch(folder_.File("notes.txt"));
        Touch(folder_.File("sub/inner.m3u"));
        initialDir_ = folder_.Path();
        record_.hwndOwner = owner_;
        record_.lpstrFilter = kFilter;
        record_.lpstrFile = file_;
        record_.nMaxFile = ce::kMaxPath;
        record_.lpstrInitialDir = initialDir_.c_str();
        record_.lpstrTitle = u"Сохранить список ...";
        record_.lpstrDefExt = u"m3u";
        record_.Flags = ce::OFN_EXPLORER | ce::OFN_PATHMUSTEXIST | ce::OFN_OVERWRITEPROMPT;
    }

    // Runs the dialog with the script's steps (the first finds the dialog) and checks they all ran.
    bool Run(bartest::Script& script) {
        script.Start();
        const bool chosen = ce::GetSaveFileName(&record_);
        EXPECT_TRUE(script.Finished());
        EXPECT_TRUE(ce::IsWindowEnabled(owner_));
        return chosen;
    }

    // A step that takes the active window for the dialog.
    std::function<void()> FindDialog(std::function<void()> then = [] {}) {
        return [this, then] {
            dialog_ = ce::GetActiveWindow();
            ASSERT_NE(ce::GetDlgItem(dialog_, ce::kFileDialogListId), nullptr);
            then();
        };
    }

    std::u16string Chosen() const { return file_; }

    ce::testing::TemporaryFolder folder_;
    std::u16string initialDir_;
    ce::HWND owner_ = nullptr;
    ce::HWND dialog_ = nullptr;
    char16_t file_[ce::kMaxPath] = {};
    ce::OPENFILENAME record_;
};

}  // namespace filedialogtest

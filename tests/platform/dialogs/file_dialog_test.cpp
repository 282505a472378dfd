// The save dialog driven inside its modal loop: a typed name with the default extension, walking
// into a subfolder and back, cancelling, the overwrite question, a folder that must exist, a name
// too long for the caller's buffer, the types switching the listed files, a folder that cannot be
// read, and bad records.
#include "platform/dialogs/file_dialog.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "tests/platform/dialogs/file_dialog_test.h"

namespace {

using filedialogtest::Names;
using filedialogtest::Rows;
using filedialogtest::Text;

// Runs the save dialog for real: a test queues steps in a script, then blocks in Run while those
// steps act inside the dialog's modal loop. The first step goes through FindDialog, which stores
// the active window in dialog_, so the later steps depend on it having run. Changes to record_ or
// file_ have to come before Run. The last step has to close the dialog, because Run returns only
// when ce::GetSaveFileName does. What the dialog decided is then read from file_ through Chosen
// and from the fields of record_.
class FileDialog : public filedialogtest::FileDialogTest {};

TEST_F(FileDialog, ATypedNameGetsTheDefaultExtensionInTheStartFolder) {
    bartest::Script script(owner_);
    script.Then(FindDialog([this] {
        EXPECT_EQ(Text(dialog_), u"Сохранить список ...");
        EXPECT_FALSE(ce::IsWindowEnabled(owner_));
        ce::RECT dialog;
        ce::RECT workArea;
        ce::GetWindowRect(dialog_, &dialog);
        ce::SystemParametersInfo(ce::SPI_GETWORKAREA, 0, &workArea, 0);
        EXPECT_TRUE(ce::EqualRect(&dialog, &workArea));
        // The first type lists only *.m3u, so b.pls and notes.txt are missing, while folders are
        // shown whatever the type.
        EXPECT_EQ(Rows(dialog_), (Names{u"..", u"sub", u"old.m3u"}));
        EXPECT_EQ(Text(ce::GetDlgItem(dialog_, ce::kFileDialogFolderId)), folder_.Path());
        EXPECT_EQ(ce::GetFocus(), ce::GetDlgItem(dialog_, ce::kFileDialogNameId));
        filedialogtest::Type(u"новый");
        bartest::Key(ce::VK_RETURN);
    }));
    ASSERT_TRUE(Run(script));
    const std::u16string expected = folder_.Child(u"новый.m3u");
    EXPECT_EQ(Chosen(), expected);
    // The offset is the index of the name's first character: the folder's length plus one for the
    // slash.
    EXPECT_EQ(record_.nFileOffset, folder_.Path().size() + 1);
    // The index of the character after the dot; "m3u" is three characters long, so it starts three
    // before the end.
    EXPECT_EQ(record_.nFileExtension, expected.size() - 3);
    // Filter indexes count from one, so 1 is the type at position 0 of the combo box.
    EXPECT_EQ(record_.nFilterIndex, 1u);
    EXPECT_EQ(ce::CommDlgExtendedError(), 0u);
}

TEST_F(FileDialog, TapsAndKeysWalkIntoASubfolderAndBackAndSaveThere) {
    bartest::Script script(owner_);
    script.Then(FindDialog([this] { filedialogtest::TapRow(dialog_, u"sub"); }));
    script.Then([this] {
        EXPECT_EQ(Rows(dialog_), (Names{u"..", u"inner.m3u"}));
        EXPECT_EQ(Text(ce::GetDlgItem(dialog_, ce::kFileDialogFolderId)), folder_.Child(u"sub"));
        filedialogtest::TapRow(dialog_, u"..");
    });
    script.Then([this] {
        EXPECT_EQ(Rows(dialog_), (Names{u"..", u"sub", u"old.m3u"}));
        // Enter on a folder row opens it, as the tap did.
        const ce::HWND list = ce::GetDlgItem(dialog_, ce::kFileDialogListId);
        // The focus goes to the list first, so that Enter acts on the selected row and not on the
        // name field.
        ce::SetFocus(list);
        ce::LVITEM item{};
        item.state = item.stateMask = ce::LVIS_SELECTED | ce::LVIS_FOCUSED;
        // Row 1 is "sub", since ".." takes row 0.
        ce::SendMessage(list, ce::LVM_SETITEMSTATE, 1, reinterpret_cast<ce::LPARAM>(&item));
        bartest::Key(ce::VK_RETURN);
    });
    script.Then([this] {
        EXPECT_EQ(Rows(dialog_), (Names{u"..", u"inner.m3u"}));
        // The spaces around the name must not reach the chosen path; the expected value below has
        // none.
        ce::SetDlgItemText(dialog_, ce::kFileDialogNameId, u"  вложенный  ");
        filedialogtest::TapButton(dialog_, ce::IDOK);
    });
    ASSERT_TRUE(Run(script));
    EXPECT_EQ(Chosen(), folder_.Child(u"sub/вложенный.m3u"));
}

TEST_F(FileDialog, AFolderThatCannotBeReadIsListedButRefusedTappedOrTyped) {
    // Root reads a folder whatever its mode, so the refusal could not be provoked.
    if (geteuid() == 0) {
        GTEST_SKIP() << "permissions do not hold for root";
    }
    ASSERT_TRUE(ce::CreateFolder(folder_.Child(u"закрыта")));
    // Mode 0 stops the folder from being read, but its name still shows, because listing it needs
    // rights on the parent only.
    ASSERT_EQ(chmod(folder_.File("закрыта").c_str(), 0), 0);
    // Expects a message on top of the dialog and dismisses it with Enter. It serves both the
    // tapped and the typed attempt.
    const auto refused = [this] {
        const ce::HWND box = ce::GetActiveWindow();
        ASSERT_NE(box, dialog_);
        bartest::Key(ce::VK_RETURN);
    };
    bartest::Script script(owner_);
    script.Then(FindDialog([this] {
        EXPECT_EQ(Rows(dialog_), (Names{u"..", u"sub", u"закрыта", u"old.m3u"}));
        filedialogtest::TapRow(dialog_, u"закрыта");
    }));
    script.Then(refused);
    script.Then([this] {
        EXPECT_EQ(Text(ce::GetDlgItem(dialog_, ce::kFileDialogFolderId)), folder_.Path());
        ce::SetDlgItemText(dialog_, ce::kFileDialogNameId, u"закрыта");
        // Posted, not sent: a sent OK would run the message's modal loop inside this step, before
        // the next step could answer it.
        ce::PostMessage(dialog_, ce::WM_COMMAND, ce::IDOK, 0);
    });
    script.Then(refused);
    script.Then([this] {
        // The typed name stays for correcting.
        EXPECT_EQ(Text(ce::GetDlgItem(dialog_, ce::kFileDialogNameId)), u"закрыта");
        EXPECT_EQ(Rows(dialog_), (Names{u"..", u"sub", u"закрыта", u"old.m3u"}));
        bartest::Key(ce::VK_ESCAPE);
    });
    EXPECT_FALSE(Run(script));
    // Give the owner access again, as a folder of mode 0 cannot be listed by whatever removes the
    // tree.
    chmod(folder_.File("закрыта").c_str(), 0700);
}

TEST_F(FileDialog, CancelReturnsFalseAndLeavesTheBuffer) {
    const std::function<void(ce::HWND)> ways[] = {
        [](ce::HWND) { bartest::Key(ce::VK_ESCAPE); },
        [](ce::HWND dialog) { filedialogtest::TapButton(dialog, ce::IDCANCEL); },
        [](ce::HWND dialog) { ce::PostMessage(dialog, ce::WM_CLOSE, 0, 0); },
    };
    for (const auto& cancel : ways) {
        // Each round starts from the same text, which is both the name first shown and the value
        // that must survive.
        ce::CopyWide(file_, u"начало");
        bartest::Script script(owner_);
        script.Then(FindDialog([this] {
            EXPECT_EQ(Text(ce::GetDlgItem(dialog_, ce::kFileDialogNameId)), u"начало");
            filedialogtest::Type(u"другое");
        }));
        // Holding cancel by reference is enough, since Run ends before the loop moves on.
        script.Then([this, &cancel] { cancel(dialog_); });
        EXPECT_FALSE(Run(script));
        EXPECT_EQ(Chosen(), u"начало");
        // Zero tells a cancelled dialog from a failed one, as both return false.
        EXPECT_EQ(ce::CommDlgExtendedError(), 0u);
    }
}

TEST_F(FileDialog, TheOverwriteQuestionAnsweredNoKeepsTheDialogAndYesTakesTheFile) {
    ce::HWND box = nullptr;
    bartest::Script script(owner_);
    script.Then(FindDialog([this] { filedialogtest::TapRow(dialog_, u"old.m3u"); }));
    script.Then([this] {
        EXPECT_EQ(Text(ce::GetDlgItem(dialog_, ce::kFileDialogNameId)), u"old.m3u");
        ce::PostMessage(dialog_, ce::WM_COMMAND, ce::IDOK, 0);  // the title-bar OK
    });
    // Builds a step that answers the question with the given button. The button is captured by
    // value because the step runs after this call has returned.
    const auto answer = [this, &box](int button) {
        return [this, &box, button] {
            box = ce::GetActiveWindow();
            ASSERT_NE(box, dialog_);
            // The question belongs to the dialog, not to the dialog's own owner.
            EXPECT_EQ(ce::GetWindow(box, ce::GW_OWNER), dialog_);
            filedialogtest::TapButton(box, button);
        };
    };
    script.Then(answer(ce::IDNO));
    script.Then([this] {
        EXPECT_TRUE(ce::IsWindowVisible(dialog_));
        EXPECT_EQ(ce::GetActiveWindow(), dialog_);
        // The same OK asks again: answering No has not settled the question for this name.
        ce::PostMessage(dialog_, ce::WM_COMMAND, ce::IDOK, 0);
    });
    script.Then(answer(ce::IDYES));
    ASSERT_TRUE(Run(script));
    EXPECT_EQ(Chosen(), folder_.Child(u"old.m3u"));
}

TEST_F(FileDialog, AMissingFolderIsRefusedOnlyWhenThePathMustExist) {
    for (const bool mustExist : {true, false}) {
        // Replaces all the fixture's flags, so the overwrite question is off here as well.
        record_.Flags = ce::OFN_EXPLORER | (mustExist ? ce::OFN_PATHMUSTEXIST : 0u);
        bartest::Script script(owner_);
        script.Then(FindDialog([this] {
            // The typed text has to replace whatever the field starts with: in the second round
            // file_ still holds the first round's path.
            filedialogtest::Type(u"нет/файл");
            bartest::Key(ce::VK_RETURN);
        }));
        // With the flag a message comes first and the name has to be corrected; without it the
        // single step already closes the dialog, and a further step would never run.
        if (mustExist) {
            script.Then([this] {
                const ce::HWND box = ce::GetActiveWindow();
                ASSERT_NE(box, dialog_);
                bartest::Key(ce::VK_RETURN);
            });
            script.Then([this] {
                EXPECT_TRUE(ce::IsWindowVisible(dialog_));
                ce::SetDlgItemText(dialog_, ce::kFileDialogNameId, u"есть");
                ce::PostMessage(dialog_, ce::WM_COMMAND, ce::IDOK, 0);
            });
        }
        ASSERT_TRUE(Run(script));
        EXPECT_EQ(Chosen(), folder_.Child(mustExist ? u"есть.m3u" : u"нет/файл.m3u")) << mustExist;
    }
}

TEST_F(FileDialog, ANameTooLongForTheBufferIsRefused) {
    // Exactly enough for the short name below: slash 1, name 6, ".m3u" 4 and the zero 1 make 12.
    // The long name has 17 characters and would need 23.
    record_.nMaxFile = static_cast<std::uint32_t>(folder_.Path().size() + 12);
    bartest::Script script(owner_);
    script.Then(FindDialog([] {
        filedialogtest::Type(u"очень-длинное-имя");
        bartest::Key(ce::VK_RETURN);
    }));
    script.Then([this] {
        ASSERT_NE(ce::GetActiveWindow(), dialog_);  // the message
        bartest::Key(ce::VK_RETURN);
    });
    script.Then([this] {
        ce::SetDlgItemText(dialog_, ce::kFileDialogNameId, u"кратко");  // 6 + ".m3u" + '/' + zero
        bartest::Key(ce::VK_RETURN);
    });
    ASSERT_TRUE(Run(script));
    EXPECT_EQ(Chosen(), folder_.Child(u"кратко.m3u"));
}

TEST_F(FileDialog, TheTypeChoosesTheListedFilesAndTheExtension) {
    record_.nFilterIndex = 7;  // past the end: the first
    bartest::Script script(owner_);
    // Picks a type as a user would. CB_SETCURSEL does not notify the parent, so the selection
    // change is sent by hand; being sent, it is handled before choose returns and the rows can be
    // checked at once.
    const auto choose = [this](int type) {
        const ce::HWND combo = ce::GetDlgItem(dialog_, ce::kFileDialogTypeId);
        ce::SendMessage(combo, ce::CB_SETCURSEL, static_cast<ce::WPARAM>(type), 0);
        ce::SendMessage(dialog_, ce::WM_COMMAND, ce::MAKEWPARAM(ce::kFileDialogTypeId, ce::CBN_SELCHANGE),
                        reinterpret_cast<ce::LPARAM>(combo));
    };
    script.Then(FindDialog([this, choose] {
        EXPECT_EQ(Rows(dialog_), (Names{u"..", u"sub", u"old.m3u"}));
        choose(2);
        EXPECT_EQ(Rows(dialog_), (Names{u"..", u"sub", u"b.pls", u"notes.txt", u"old.m3u"}));
        choose(1);
        EXPECT_EQ(Rows(dialog_), (Names{u"..", u"sub", u"b.pls"}));
        filedialogtest::Type(u"смесь");
        bartest::Key(ce::VK_RETURN);
    }));
    ASSERT_TRUE(Run(script));
    // The extension comes from the chosen type's pattern and not from the record's default, which
    // is still m3u.
    EXPECT_EQ(Chosen(), folder_.Child(u"смесь.pls"));
    // Position 1 in the combo box comes back as the one-based index 2.
    EXPECT_EQ(record_.nFilterIndex, 2u);
}

TEST_F(FileDialog, AMissingStartFolderFallsBackToTheHomeFolder) {
    const char* savedHome = std::getenv("HOME");
    // Copied into a string, because setenv may invalidate the pointer that getenv returned.
    const std::optional<std::string> home = savedHome != nullptr ? std::optional<std::string>(savedHome) : std::nullopt;
    setenv("HOME", folder_.File("sub").c_str(), 1);
    record_.lpstrInitialDir = u"/нет/такой/папки";
    bartest::Script script(owner_);
    script.Then(FindDialog([this] {
        EXPECT_EQ(Text(ce::GetDlgItem(dialog_, ce::kFileDialogFolderId)), folder_.Child(u"sub"));
        bartest::Key(ce::VK_RETURN);  // an empty name does nothing
    }));
    script.Then([this] {
        EXPECT_EQ(ce::GetActiveWindow(), dialog_);
        bartest::Key(ce::VK_ESCAPE);
    });
    EXPECT_FALSE(Run(script));
    // The environment is shared by the whole process, so the variable is put back, or removed if
    // it was not set before.
    if (home) {
        setenv("HOME", home->c_str(), 1);
    } else {
        unsetenv("HOME");
    }
}

TEST_F(FileDialog, BadRecordsFailWithoutADialog) {
    struct Case {
        const char* what;
        std::uint32_t size;
        bool buffer;
        std::uint32_t capacity;
        std::uint32_t error;
    };
    // Each case spoils one thing and keeps the rest valid, so the error can only come from that. A
    // capacity of 1 holds nothing but the terminating zero.
    for (const Case& entry : {Case{"size", 12, true, 260, ce::CDERR_STRUCTSIZE},
                              Case{"no buffer", sizeof(ce::OPENFILENAME), false, 260, ce::CDERR_INITIALIZATION},
                              Case{"tiny buffer", sizeof(ce::OPENFILENAME), true, 1, ce::FNERR_BUFFERTOOSMALL}}) {
        ce::OPENFILENAME record = record_;
        record.lStructSize = entry.size;
        record.lpstrFile = entry.buffer ? file_ : nullptr;
        record.nMaxFile = entry.capacity;
        // Called without a script: the failure has to come before any modal loop, which no step
        // would be there to end.
        EXPECT_FALSE(ce::GetSaveFileName(&record)) << entry.what;
        EXPECT_EQ(ce::CommDlgExtendedError(), entry.error) << entry.what;
        EXPECT_TRUE(ce::IsWindowEnabled(owner_));
    }
    // A null record reports the same error as one of the wrong size.
    EXPECT_FALSE(ce::GetSaveFileName(nullptr));
    EXPECT_EQ(ce::CommDlgExtendedError(), ce::CDERR_STRUCTSIZE);
}

}  // namespace

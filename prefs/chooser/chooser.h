// The program's own file and folder chooser: the device's folder tree from '/' above the files of
// the chosen folder that match the caller's types, optionally with all its subfolders, with check
// boxes for choosing many at once; without the file list it chooses a folder. Modal, on the
// user-interface thread.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/ui.h"

struct ChooserContext {
    // The folder opened first; none: the last folder chosen in any chooser, else the home folder.
    std::optional<std::u16string> startFolder;
    // File mode: rows have check boxes and "Выбрать все" is shown; otherwise one row is chosen.
    bool checkBoxes = false;
    // The file types listed, without the dot: the built-in ones, then the plug-ins' ("*": all).
    std::vector<std::u16string> extensions;
    std::vector<std::u16string> moreExtensions;
    // In and out: the box "Включая вложения".
    bool includeSubfolders = false;
    // Out, file mode: the chosen full paths in row order (possibly none).
    std::vector<std::u16string> result;
};

// File mode. True for OK, with result and includeSubfolders set.
bool ChooseFiles(ChooserContext& context, ce::HWND owner);
// Folder mode. True for OK; the folder is then LastFolder(). A folder that cannot be read is
// refused with a message, the dialog staying open.
bool ChooseFolder(ChooserContext& context, ce::HWND owner);

// The folder last selected in a chooser's tree, also after a cancel; empty before the first.
const std::u16string& LastFolder();
void SetLastFolder(std::u16string folder);

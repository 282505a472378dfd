// The playlist editor dialog (117); its tool bar is built on menu bar 128 at run time. The list
// comes first in tab order, so it has the focus when the dialog opens.
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/dialog_style.h"
#include "resources/tables.h"

namespace resources {

namespace {

using namespace ce;

constexpr DialogItem kEditorItems[] = {
    {kStaticClass, u"Список", kControlTitle, 4, 3, 90, 10, kLabel},
    {kListViewClass,
     {},
     kControlPlaylistEditorList,
     0,
     16,
     kFullWidth,
     kFullHeight - 16,
     kReportList | LVS_NOCOLUMNHEADER},
    {kButtonClass, u"Отменить", kCommandCancel, 96, 1, 40, 13, kButton},
};

constexpr DialogTemplate kDialogs[] = {
    {kDialogPlaylistEditor, u"Список", kFullScreenDialog, 0, 0, 0, kFullWidth, kFullHeight, kDialogFont, kEditorItems},
};

}  // namespace

std::span<const DialogTemplate> PlaylistDialogs() { return kDialogs; }

}  // namespace resources

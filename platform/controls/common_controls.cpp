// Registers every common control class at once, as the program does before its first dialog.
#include "platform/controls/common_controls.h"

#include "platform/controls/button_control.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit_control.h"
#include "platform/controls/list_box.h"
#include "platform/controls/list_view.h"
#include "platform/controls/scroll_bar_control.h"
#include "platform/controls/static_control.h"
#include "platform/controls/tab_control.h"
#include "platform/controls/trackbar.h"
#include "platform/controls/tree_view.h"
#include "platform/controls/up_down.h"

namespace ce {

// Both entry points run the same list of registration functions and report whether all of them
// succeeded; the argument is never read, so its flags choose nothing and a null pointer does as
// well.
bool InitCommonControlsEx(const INITCOMMONCONTROLSEX*) { return InitCommonControls(); }

bool InitCommonControls() {
    bool registered = true;
    for (bool (*registerClass)() :
         {RegisterStaticClass, RegisterButtonClass, RegisterEditClass, RegisterScrollBarClass, RegisterListBoxClass,
          RegisterComboBoxClass, RegisterListViewClass, RegisterTreeViewClass, RegisterTrackbarClass,
          RegisterUpDownClass, RegisterTabControlClass}) {
        // The call stands left of && so that it runs even after an earlier failure; the other way
        // round, the first false would skip the classes after it.
        registered = registerClass() && registered;
    }
    return registered;
}

}  // namespace ce

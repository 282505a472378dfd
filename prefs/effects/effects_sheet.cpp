// The effects sheet: five pages over one EffectsContext, the band slider installed around it.
#include "prefs/effects/effects_sheet.h"

#include <array>

#include "platform/controls/common_controls.h"
#include "platform/res/resources.h"
#include "prefs/dialog_common/dialog_look.h"
#include "prefs/effects/effects_context.h"
#include "prefs/effects/effects_pages.h"
#include "resources/dialog_ids.h"
#include "resources/string_ids.h"
#include "skin/small_slider.h"

namespace {

using namespace ce;

// Ties a dialog template to the procedure that runs it; ShowEffects copies both into one
// PROPSHEETPAGE record.
struct PageEntry {
    std::uint16_t templateId;
    DLGPROC procedure;
};

// The order here is the order of the tabs, and the sheet opens on the first entry because
// nStartPage is 0.
constexpr std::array<PageEntry, 5> kPages = {{
    {kPageEqualizer, EqualizerPage},
    {kPageSurround, SurroundPage},
    {kPageReverb, ReverbPage},
    {kPageBassBoost, BassBoostPage},
    {kPagePresets, PresetPage},
}};

}  // namespace

void ShowEffects(HWND owner, PlayerEngine* engine) {
    EffectsContext context;
    context.engine = engine;
    std::array<PROPSHEETPAGE, kPages.size()> pages{};
    for (std::size_t index = 0; index < kPages.size(); ++index) {
        pages[index].pszTemplate = kPages[index].templateId;
        pages[index].pfnDlgProc = kPages[index].procedure;
        // All five records carry the address of the same local context, which KeepPageContext
        // picks up at WM_INITDIALOG. It stays valid because PropertySheet returns only after the
        // modal sheet has closed.
        pages[index].lParam = reinterpret_cast<LPARAM>(&context);
    }
    char16_t caption[kResTextCapacity];
    LoadResText(kStringEffectsCaption, caption);
    PROPSHEETHEADER header;
    // PSH_PROPSHEETPAGE makes ppsp an array of records instead of page handles, and
    // PSH_USECALLBACK makes the sheet call pfnCallback.
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_USECALLBACK | PSH_MAXIMIZE | PSH_NOAPPLYNOW;
    header.hwndParent = owner;
    header.pszCaption = caption;
    header.nPages = static_cast<UINT>(pages.size());
    header.nStartPage = 0;
    header.ppsp = pages.data();
    header.pfnCallback = prefs::SheetCallback;
    // The player registers only the classes of its own window; the pages need the rest.
    InitCommonControls();
    // The class has to exist before a page template that uses it is created, and may go only once
    // the sheet's windows are gone.
    InstallSmallSlider();
    PropertySheet(&header);
    ReleaseSmallSlider();
}

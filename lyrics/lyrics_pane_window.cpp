// The lyrics pane's window class, through the one window trampoline.
#include "lyrics/lyrics_pane_window.h"

#include "lyrics/lyrics_view.h"
#include "platform/res/styles.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_object.h"

namespace {

// Registers the pane window class and creates child windows whose painting is handed to a
// LyricsView. The creation parameter carries the view and the pane kind into the window object,
// which answers WM_PAINT by calling PaintPane with the whole client rectangle. The view is held by
// pointer, so a pane must be destroyed before its view goes.
constexpr char16_t kPaneClass[] = u"TavorinLyricsPane";

struct PaneTarget {
    LyricsView* view;
    PaneKind kind;
};

class LyricsPaneWindow {
public:
    // Copies the target, because CreateLyricsPaneWindow passes the address of a local that is gone
    // once it returns.
    LyricsPaneWindow(ce::HWND window, const ce::CREATESTRUCT& create)
        : window_(window), target_(*static_cast<const PaneTarget*>(create.createParams)) {}

    ce::LRESULT Handle(ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
        switch (message) {
            case ce::WM_PAINT:
                OnPaint();
                return 0;
            case ce::WM_ERASEBKGND:
                return 1;
            case ce::WM_NCHITTEST:
                return ce::HTTRANSPARENT;
            default:
                return ce::DefWindowProc(window_, message, wParam, lParam);
        }
    }

private:
    void OnPaint() {
        ce::PAINTSTRUCT paint;
        // BeginPaint also validates the update region; without it WM_PAINT would keep coming.
        ce::HDC dc = ce::BeginPaint(window_, &paint);
        ce::RECT client;
        ce::GetClientRect(window_, &client);
        target_.view->PaintPane(target_.kind, dc, client);
        ce::EndPaint(window_, &paint);
    }

    ce::HWND window_;
    PaneTarget target_;
};

}  // namespace

ce::HWND CreateLyricsPaneWindow(ce::HWND parent, LyricsView& view, PaneKind kind) {
    if (!ce::RegisterWindowObjectClass<LyricsPaneWindow>(kPaneClass)) return nullptr;
    PaneTarget target{&view, kind};
    return ce::CreateWindowEx(0, kPaneClass, u"", ce::WS_CHILD, 0, 0, 1, 1, parent, nullptr, nullptr, &target);
}

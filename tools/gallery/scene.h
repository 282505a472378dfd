// The gallery's scene: the main window between the task bar and the menu bar, holding text in
// five scripts and one of each control, with the soft-key menu bar and a notification icon.
#pragma once

#include <string>

#include "platform/ui/ui.h"
#include "tools/gallery/row_drag.h"
#include "tools/gallery/scene_layout.h"

namespace gallery {

// The scene's window keeps it (platform/ui/window_object.h).
class Scene {
public:
    // createParams: where the screen goes when the window is closed (a std::string; empty:
    // nowhere).
    Scene(ce::HWND window, const ce::CREATESTRUCT& create);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Makes the window, its controls, the menu bar and the icon; null when one could not be
    // made. The scene goes with its window.
    static Scene* Create(std::string screenshotOnExit);
    ce::LRESULT Handle(ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam);
    ce::HWND Window() const { return window_; }
    ce::HWND MenuBar() const { return menuBar_; }

private:
    // The menu bar and the notification icon, once the window stands.
    bool AddBars();
    void CreateControls();
    void FillViews();
    void Layout();
    void ReportLayouts() const;
    void Paint();
    void Command(int identifier, int code, ce::HWND control);
    void Notify(const ce::NMHDR* header);
    void Scrolled(ce::HWND control);
    void Close();

    ce::HWND window_;
    ce::HWND menuBar_ = nullptr;
    ce::HICON icon_ = nullptr;  // shared by the resource icons, never destroyed here
    std::string screenshotOnExit_;
    int lineHeight_ = 0;
    SceneLayout layout_{};
    ce::HWND label_ = nullptr;
    ce::HWND check_ = nullptr;
    ce::HWND radios_[2] = {};
    ce::HWND edit_ = nullptr;
    ce::HWND combo_ = nullptr;
    ce::HWND list_ = nullptr;
    ce::HWND tree_ = nullptr;
    ce::HWND trackbar_ = nullptr;
    ce::HWND buddy_ = nullptr;
    ce::HWND upDown_ = nullptr;
    ce::HWND buttons_[kButtonCount] = {};
    int trackbarPosition_ = 0;
    int presses_ = 0;
    RowDrag drag_;
};

}  // namespace gallery

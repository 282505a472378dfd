// The device screen's bitmap and its changed-area record.
#include "platform/ui/screen.h"

#include "platform/gfx/gdi.h"
#include "platform/ui/window_data.h"

namespace ce {

Screen& Screen::Get() {
    // Allocated once and never deleted, so code that runs during static destruction can still use
    // it.
    static Screen* screen = new Screen;
    return *screen;
}

Screen::Screen() {
    bitmap_ = CreateBitmap(kDefaultWidth, kDefaultHeight, 1, 32, nullptr);
    HDC dc = CreateSurfaceDC(bitmap_, POINT{0, 0}, nullptr);
    const RECT all{0, 0, kDefaultWidth, kDefaultHeight};
    FillRect(dc, &all, GetSysColorBrush(COLOR_BACKGROUND));
    DeleteDC(dc);
    dirty_ = all;
}

SIZE Screen::Size() const { return BitmapSize(bitmap_); }

void Screen::Resize(int width, int height) {
    HBITMAP old = bitmap_;
    // The new bitmap is in place before ExposeScreenArea runs, so repainting reaches it and not
    // the deleted one.
    bitmap_ = CreateBitmap(width, height, 1, 32, nullptr);
    DeleteObject(old);
    const RECT all{0, 0, width, height};
    ExposeScreenArea(all);
    // Areas recorded at the old size mean nothing now; the host presents everything.
    std::lock_guard lock(mutex_);
    dirty_ = all;
}

void Screen::MarkDirty(const RECT& area) {
    std::lock_guard lock(mutex_);
    // One rectangle covers everything: 0,0-10,10 and then 90,90-100,100 give 0,0-100,100,
    // including the untouched middle. An empty dirty_ adds nothing to the union.
    UnionRect(&dirty_, &dirty_, &area);
}

bool Screen::TakeDirty(RECT* area) {
    std::lock_guard lock(mutex_);
    if (IsRectEmpty(&dirty_)) {
        return false;
    }
    *area = dirty_;
    SetRectEmpty(&dirty_);
    return true;
}

}  // namespace ce

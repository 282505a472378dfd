// The device screen every window draws into: one 32-bit bitmap and the area changed since the
// host last presented it. Owned by the user-interface thread; the host reads it there.
#pragma once

#include <mutex>

#include "platform/gfx/gdi_types.h"

namespace ce {

class Screen {
public:
    static constexpr int kDefaultWidth = 480;
    static constexpr int kDefaultHeight = 640;

    // The one screen, created at the default size on first use.
    static Screen& Get();

    SIZE Size() const;
    // The screen's pixels (see platform/gfx/bitmap.h); valid until the next Resize.
    HBITMAP Bitmap() const { return bitmap_; }
    // A new bitmap of the new size: the desktop is filled at once, every window is repainted on
    // the next messages, and the whole screen counts as changed.
    void Resize(int width, int height);

    // Records that pixels inside area changed.
    void MarkDirty(const RECT& area);
    // The bounds of everything changed since the last call, then forgets them; false when
    // nothing changed.
    bool TakeDirty(RECT* area);

private:
    Screen();

    HBITMAP bitmap_ = nullptr;
    mutable std::mutex mutex_;
    RECT dirty_{0, 0, 0, 0};
};

}  // namespace ce

// A memory device context holding one bitmap for the length of a scope. Internal to skin/.
#pragma once

#include "platform/gfx/gdi.h"

class MemoryDc {
public:
    explicit MemoryDc(ce::HBITMAP bitmap) : dc_(ce::CreateCompatibleDC(nullptr)) {
        previous_ = ce::SelectObject(dc_, bitmap);
    }
    ~MemoryDc() {
        if (previous_) ce::SelectObject(dc_, previous_);
        ce::DeleteDC(dc_);
    }
    MemoryDc(const MemoryDc&) = delete;
    MemoryDc& operator=(const MemoryDc&) = delete;

    // False when the bitmap could not be selected (none, or selected into another context).
    bool Holds() const { return previous_ != nullptr; }
    operator ce::HDC() const { return dc_; }

private:
    ce::HDC dc_;
    ce::HGDIOBJ previous_ = nullptr;
};

// Skin fixtures written by the tests: a fresh folder with skin files and small bitmap files, and
// the screen size and dpi the skin reads.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/base/dpi.h"
#include "platform/base/wide_string.h"
#include "platform/gfx/gdi.h"
#include "platform/ui/screen.h"
#include "resources/built_in_resources.h"

namespace skin_testing {

// The screen the skin sees from now on.
inline void SetScreen(int width, int height, int dpi) {
    ce::SetScreenDpi(dpi, dpi);
    ce::Screen::Get().Resize(width, height);
}

// A width x height bitmap filled with colour; the caller deletes it.
inline ce::HBITMAP SolidPicture(int width, int height, ce::COLORREF colour) {
    ce::HBITMAP bitmap = ce::CreateBitmap(width, height, 1, 32, nullptr);
    std::fill_n(ce::BitmapPixels(bitmap), width * height, ce::PixelFromColour(colour));
    return bitmap;
}

// A 32-bit bitmap selected into no device context, as the skin's pictures are.
class Picture {
public:
    Picture(int width, int height, ce::COLORREF fill) : bitmap_(SolidPicture(width, height, fill)), width_(width) {}
    ~Picture() {
        if (bitmap_) ce::DeleteObject(bitmap_);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    ce::HBITMAP Bitmap() const { return bitmap_; }
    void Set(int x, int y, ce::COLORREF colour) {
        ce::BitmapPixels(bitmap_)[y * width_ + x] = ce::PixelFromColour(colour);
    }

private:
    ce::HBITMAP bitmap_;
    int width_;
};

class SkinFolder {
public:
    SkinFolder()
        : path_(std::filesystem::path(::testing::TempDir()) /
                ("skin_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~SkinFolder() { std::filesystem::remove_all(path_); }
    SkinFolder(const SkinFolder&) = delete;
    SkinFolder& operator=(const SkinFolder&) = delete;

    std::string Native(const std::string& name) const { return (path_ / name).string(); }
    std::u16string Path(const std::string& name) const { return ce::FromUtf8(Native(name)); }

    // Writes a skin file: the section line, then body as it stands.
    std::u16string WriteSkin(const std::string& name, const std::string& body) const {
        std::ofstream(Native(name), std::ios::binary) << "[Tavorin Skin PocketPC]\n" << body;
        return Path(name);
    }
    void WriteText(const std::string& name, const std::string& text) const {
        std::ofstream(Native(name), std::ios::binary) << text;
    }
    // A bitmap file of one colour.
    void WriteBmp(const std::string& name, int width, int height, ce::COLORREF colour) const {
        ce::HBITMAP picture = SolidPicture(width, height, colour);
        EXPECT_TRUE(ce::SaveBmp(picture, Path(name)));
        ce::DeleteObject(picture);
    }

private:
    std::filesystem::path path_;
};

// Every skin test needs the built-in pictures.
class SkinTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterBuiltInResources();
        SetScreen(480, 640, 192);
    }
    void TearDown() override { SetScreen(480, 640, 192); }
};

inline ce::COLORREF PixelAt(ce::HBITMAP bitmap, int x, int y) {
    return ce::ColourFromPixel(ce::BitmapPixels(bitmap)[y * ce::BitmapSize(bitmap).cx + x] & ce::kPixelMask);
}

}  // namespace skin_testing

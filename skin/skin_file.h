// A skin file as the loader reads it: the values of its one profile section, with colours, flags
// and picture paths read the way the skin's keys are written. No file (an empty path, or one that
// does not open or has no skin section) reads as every key absent.
#pragma once

#include <string>
#include <string_view>

#include "platform/gfx/gdi_types.h"

inline constexpr std::u16string_view kSkinSection = u"Tavorin Skin PocketPC";

// The folder of a skin file: its path up to and including the last "/" or "\"; empty for a bare
// name (a file in the current folder).
std::u16string_view SkinFolderOf(std::u16string_view skinPath);

// folder + value for a picture value. Values made on Windows may separate with "\". Empty for an
// empty value and for one that is absolute or climbs out of the folder with "..": a skin names
// only files beside it.
std::u16string SkinPicturePath(std::u16string_view folder, std::u16string_view value);

// "red,green,blue": each number as the standard conversion reads it, taken modulo 256. Fewer
// than two commas keep fallback.
ce::COLORREF ParseSkinColor(std::u16string_view value, ce::COLORREF fallback);

class SkinFile {
public:
    explicit SkinFile(std::u16string_view path) : path_(path), folder_(SkinFolderOf(path)) {}

    // Empty when the key is absent.
    std::u16string Value(std::u16string_view key) const;
    std::u16string PicturePath(std::u16string_view key) const { return SkinPicturePath(folder_, Value(key)); }
    ce::COLORREF Color(std::u16string_view key, ce::COLORREF fallback) const {
        return ParseSkinColor(Value(key), fallback);
    }
    // A value that is present is true when its number is not zero.
    bool Flag(std::u16string_view key, bool fallback) const;
    // 2 when absent; a value that is not a number reads as 0.
    int Version() const;

private:
    std::u16string path_;
    std::u16string folder_;
};

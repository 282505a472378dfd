// Writing ID3v2 tags for the tests with TagLib's own writer (versions 2.3 and 2.4), and a
// version 2.2 tag by hand, which TagLib does not write.
#pragma once

#include <taglib/attachedpictureframe.h>
#include <taglib/commentsframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/textidentificationframe.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tagtest {

struct Frame {
    const char* id;  // "TIT2", "TPE1", "TALB", "TDRC", "TRCK", "TCON", "COMM"
    std::string text;  // UTF-8, or the raw bytes for Latin-1 frames
};

// Writes the frames into the MPEG file at path, every text frame in encoding, as version (3
// or 4). A picture of pictureBytes bytes is added when not 0.
inline bool WriteId3v2(const std::string& path, int version, TagLib::String::Type encoding,
                       const std::vector<Frame>& frames, std::size_t pictureBytes = 0) {
    TagLib::MPEG::File file(path.c_str(), false);
    if (!file.isValid()) return false;
    TagLib::ID3v2::Tag* tag = file.ID3v2Tag(true);
    for (const Frame& frame : frames) {
        const TagLib::String text =
            encoding == TagLib::String::Latin1
                ? TagLib::String(TagLib::ByteVector(frame.text.data(), frame.text.size()), TagLib::String::Latin1)
                : TagLib::String(frame.text, TagLib::String::UTF8);
        if (std::string(frame.id) == "COMM") {
            auto* comment = new TagLib::ID3v2::CommentsFrame(encoding);
            comment->setText(text);
            tag->addFrame(comment);
        } else {
            auto* textFrame = new TagLib::ID3v2::TextIdentificationFrame(frame.id, encoding);
            textFrame->setText(text);
            tag->addFrame(textFrame);
        }
    }
    if (pictureBytes != 0) {
        auto* picture = new TagLib::ID3v2::AttachedPictureFrame;
        picture->setMimeType("image/jpeg");
        picture->setPicture(TagLib::ByteVector(static_cast<unsigned>(pictureBytes), '\x5A'));
        tag->addFrame(picture);
    }
    return file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripNone,
                     version == 3 ? TagLib::ID3v2::v3 : TagLib::ID3v2::v4);
}

// A version 2.2 tag: three-letter frame ids with 3-byte sizes, Latin-1 (encoding 0) or UTF-16
// with a byte-order mark (encoding 1).
inline std::vector<std::uint8_t> Id3v22Tag(
    const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& frames) {
    std::vector<std::uint8_t> body;
    for (const auto& [id, content] : frames) {
        body.insert(body.end(), id.begin(), id.end());
        const std::size_t size = content.size();
        body.push_back(static_cast<std::uint8_t>(size >> 16));
        body.push_back(static_cast<std::uint8_t>(size >> 8));
        body.push_back(static_cast<std::uint8_t>(size));
        body.insert(body.end(), content.begin(), content.end());
    }
    std::vector<std::uint8_t> tag{'I', 'D', '3', 2, 0, 0};
    const std::size_t size = body.size();
    for (int shift = 21; shift >= 0; shift -= 7) tag.push_back(static_cast<std::uint8_t>((size >> shift) & 0x7F));
    tag.insert(tag.end(), body.begin(), body.end());
    return tag;
}

}  // namespace tagtest

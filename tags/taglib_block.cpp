/*
 * Wraps the bytes of a tag block in an in-memory stream and lets TagLib's MPEG reader parse them.
 * The constructor goes through BytesOf, which installs the Latin-1 handler before any parsing, so
 * 8-bit frames come out in the ANSI code page. Tag hands out the parsed result, and WideOf turns
 * its strings into UTF-16.
 */
#include "tags/taglib_block.h"

#include <mutex>

#include "platform/base/code_page.h"
#include "platform/base/wide_string.h"

namespace tags {
namespace {

// ID3v2 says Latin-1, but the ID3v1 rule of the player holds for it too: files written by
// Cyrillic users carry cp1251 there.
class AnsiLatin1Handler : public TagLib::ID3v2::Latin1StringHandler {
public:
    TagLib::String parse(const TagLib::ByteVector& data) const override {
        const std::string_view bytes(data.data(), data.size());
        const std::string_view text = bytes.substr(0, bytes.find('\0'));
        return TagLib::String(ce::ToUtf8(ce::MultiByteToWide(ce::kCodePageAnsi, text)), TagLib::String::UTF8);
    }
};

std::once_flag handlerSet;

TagLib::ByteVector BytesOf(const std::vector<std::uint8_t>& block) {
    // TagLib keeps the bare pointer for the whole process, hence the static handler and the single
    // call.
    std::call_once(handlerSet, [] {
        static const AnsiLatin1Handler handler;
        TagLib::ID3v2::Tag::setLatin1StringHandler(&handler);
    });
    return TagLib::ByteVector(reinterpret_cast<const char*>(block.data()), static_cast<unsigned>(block.size()));
}

}  // namespace

TagLibBlock::TagLibBlock(const std::vector<std::uint8_t>& block)
    : stream_(BytesOf(block)), file_(&stream_, TagLib::ID3v2::FrameFactory::instance(), false) {}

TagLib::ID3v2::Tag* TagLibBlock::Tag() { return file_.isValid() && file_.hasID3v2Tag() ? file_.ID3v2Tag() : nullptr; }

std::u16string WideOf(const TagLib::String& text) { return ce::FromUtf8(text.to8Bit(true)); }

}  // namespace tags

// Where a track's lyrics file lives, and the title part of a path.
#include "lyrics/lyrics_document.h"
#include "platform/base/path.h"

std::u16string LyricsPathFor(const LyricsSettings& settings, std::u16string_view trackPath) {
    std::u16string name = settings.useFolder != 0 && !settings.lyricsFolder.empty()
                              ? settings.lyricsFolder + std::u16string(ce::FileNameOf(trackPath))
                              : std::u16string(trackPath);
    // Only a full stop inside the file name starts an extension: "/A/B.C/Song" keeps its folder.
    const std::u16string_view extension = ce::ExtensionOf(name);
    // "Song." has an empty extension and still loses its full stop.
    if (!extension.empty() || name.ends_with(u'.')) name.resize(name.size() - extension.size() - 1);
    return name + u".lrc";
}

std::optional<std::u16string> PathTitle(std::u16string_view path) {
    const std::size_t separator = path.rfind(ce::kPathSeparator);
    if (separator == std::u16string_view::npos) return std::nullopt;
    const std::u16string_view name = path.substr(separator + 1);
    return std::u16string(name.substr(0, name.find(u'.')));
}

// What the shared MIME database says an extension is: the "*.ext" globs of the globs2 files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct MimeGlob {
    int weight;
    std::string type;
    std::string extension;  // lower case, without the dot
};

class MimeGlobs {
public:
    // The globs2 files of $XDG_DATA_HOME/mime and every $XDG_DATA_DIRS/mime folder.
    static MimeGlobs LoadInstalled();
    // One globs2 file's text; may be called for several files (earlier files win at equal weight).
    void Add(std::string_view globs2Text);

    // The types of "*.extension" (matched without regard to case), highest weight first; at equal
    // weight the type with fewer globs first, the more specific one ("audio/x-opus+ogg" before
    // "audio/ogg" for opus, as the desktop's content check would find it).
    std::vector<std::string> TypesOf(std::string_view extension) const;

private:
    std::vector<MimeGlob> globs_;
};

// The shared resource icons.
#include "platform/controls/resource_icon.h"

#include <map>
#include <utility>

#include "platform/gfx/objects.h"
#include "platform/gfx/picture.h"
#include "platform/res/resources.h"

namespace ce {

// Looks the icon up by id and size in a map that lives as long as the process, and builds it from
// the resource images on the first request. A failed lookup or load is stored as null as well, so
// it is not tried again.
HICON ResourceIcon(std::uint16_t id, int size) {
    static auto* const icons = new std::map<std::pair<std::uint16_t, int>, HICON>;
    const auto key = std::make_pair(id, size);
    if (const auto found = icons->find(key); found != icons->end()) {
        return found->second;
    }
    HICON icon = nullptr;
    const IconResource* resource = FindIcon(id);
    if (resource != nullptr && !resource->images.empty()) {
        const IconImage* chosen = &resource->images.back();
        // Relies on images being sorted by ascending size: of 16, 32 and 48, a request for 20
        // takes 32, and one for 64 keeps the last, 48.
        for (const IconImage& image : resource->images) {
            if (image.size >= size) {
                chosen = &image;
                break;
            }
        }
        if (const HBITMAP picture = LoadPicture(chosen->bytes); picture != nullptr) {
            icon = CreateIconFromPicture(picture, kMagenta, size);
            DeleteObject(picture);
        }
    }
    (*icons)[key] = icon;
    return icon;
}

}  // namespace ce

// Built-in pictures decoded from the resource tables.
#include "skin/built_in_picture.h"

#include "platform/gfx/picture.h"
#include "platform/res/resources.h"

ce::HBITMAP LoadBuiltInPicture(std::uint16_t id) {
    const ce::PictureResource* picture = ce::FindPicture(id);
    return picture ? ce::LoadPicture(picture->normal) : nullptr;
}

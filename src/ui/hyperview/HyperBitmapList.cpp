/*
 * Finds pictures by a linear search over the ids and loads the missing ones on first request.
 */
#include "ui/hyperview/HyperBitmapList.h"

#include "ui/hyperview/ProgramImages.h"

namespace qv {

const CHyperBitmap& CHyperBitmapList::Get(int id) {
    for (const auto& bitmap : m_bitmaps) {
        if (bitmap->Id() == id)
            return *bitmap;
    }
    return Insert(id, LoadProgramBitmap(id));
}

const CHyperBitmap& CHyperBitmapList::Insert(int id, QPixmap pixmap) {
    // Each bitmap has its own allocation, so references handed out earlier stay valid when the
    // vector grows.
    m_bitmaps.push_back(std::make_unique<CHyperBitmap>(id, std::move(pixmap)));
    return *m_bitmaps.back();
}

} // namespace qv

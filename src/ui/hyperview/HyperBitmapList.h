#pragma once

// The per-view bitmap cache: each resource id is loaded once (through the program's picture
// table) and kept until the cache goes away, so elements may hold plain pointers to it. An id
// the program has no picture for is cached as an empty bitmap, so it is not looked up again.

#include "ui/hyperview/HyperBitmap.h"

#include <memory>
#include <vector>

namespace qv {

class CHyperBitmapList {
public:
    [[nodiscard]] const CHyperBitmap& Get(int id);
    // Puts a picture of the caller's under an id (galleries and tests draw their own).
    const CHyperBitmap& Insert(int id, QPixmap pixmap);
    [[nodiscard]] std::size_t Count() const { return m_bitmaps.size(); }

private:
    std::vector<std::unique_ptr<CHyperBitmap>> m_bitmaps;
};

} // namespace qv

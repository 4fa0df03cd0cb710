#pragma once

// A picture that shows on any background. Two forms are understood:
// - a pixmap without an alpha channel holds the picture in its upper half and its mask in the
//   lower half: the mask is combined into the target with AND, then the picture with OR, so
//   the picture shows wherever the mask is black and the target elsewhere; the element is
//   half the pixmap's height;
// - a pixmap with an alpha channel already carries its mask there and is drawn over the
//   target at its full size (the program's own pictures come this way).

#include "ui/hyperview/HyperBitmapElement.h"

namespace qv {

class CHyperMaskedBitmapElement : public CHyperBitmapElement {
public:
    CHyperMaskedBitmapElement(const CHyperBitmap& bitmap, int flags);

    bool Layout(int x, int y, int availableWidth, bool force) override;
    void Draw(QPainter& painter, int state, int dx, int dy) const override;

    // The picture's size on screen in either form.
    [[nodiscard]] static QSize ShownSize(const CHyperBitmap& bitmap);
    // Paints a masked bitmap with its top-left corner at (x, y), outside any element.
    static void DrawMasked(QPainter& painter, int x, int y, const CHyperBitmap& bitmap);
};

} // namespace qv

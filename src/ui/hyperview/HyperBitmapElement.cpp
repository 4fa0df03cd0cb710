/*
 * Places a picture at its own size and draws it at the scrolled position. Layout and Draw go
 * through LayoutSize and ShouldDraw, which derived elements can reuse with a size of their own.
 */
#include "ui/hyperview/HyperBitmapElement.h"

#include "ui/hyperview/HyperBitmap.h"

#include <QPainter>

namespace qv {

CHyperBitmapElement::CHyperBitmapElement(const CHyperBitmap& bitmap, int flags)
    : CHyperBitmapElement(kElementBitmap, bitmap, flags) {}

// Only a reference is kept, so the bitmap must outlive the element.
CHyperBitmapElement::CHyperBitmapElement(int type, const CHyperBitmap& bitmap, int flags)
    : CHyperElement(type, flags), m_bitmap(bitmap) {}

bool CHyperBitmapElement::LayoutSize(int x, int y, int width, int height, int availableWidth,
                                     bool force) {
    // A refusal leaves the old rectangle untouched; the caller can try again elsewhere or with
    // force set.
    if (width > availableWidth && !force && !HasFlag(kFlagPlaceholder))
        return false;
    SetRect(x, y, x + width, y + height);
    return true;
}

bool CHyperBitmapElement::ShouldDraw(const QPainter& painter, const CHyperRect& shifted) const {
    // A placeholder or an empty picture is ruled out before the visibility test.
    return !HasFlag(kFlagPlaceholder) && !m_bitmap.Pixmap().isNull() && IsVisible(painter, shifted);
}

bool CHyperBitmapElement::Layout(int x, int y, int availableWidth, bool force) {
    return LayoutSize(x, y, m_bitmap.Width(), m_bitmap.Height(), availableWidth, force);
}

void CHyperBitmapElement::Draw(QPainter& painter, int /*state*/, int dx, int dy) const {
    const CHyperRect rect = GetRect().Shifted(dx, dy);
    if (ShouldDraw(painter, rect))
        painter.drawPixmap(rect.Left, rect.Top, m_bitmap.Pixmap());
}

} // namespace qv

#pragma once

// A picture copied 1:1 at its own size. With kFlagPlaceholder it keeps its place in the line
// but never draws (and always fits).

#include "ui/hyperview/HyperElement.h"

namespace qv {

class CHyperBitmap;

class CHyperBitmapElement : public CHyperElement {
public:
    CHyperBitmapElement(const CHyperBitmap& bitmap, int flags);

    [[nodiscard]] const CHyperBitmap& Bitmap() const { return m_bitmap; }

    bool Layout(int x, int y, int availableWidth, bool force) override;
    void Draw(QPainter& painter, int state, int dx, int dy) const override;

protected:
    CHyperBitmapElement(int type, const CHyperBitmap& bitmap, int flags);
    // Places a picture of this size, refusing to overflow unless forced or a placeholder.
    bool LayoutSize(int x, int y, int width, int height, int availableWidth, bool force);
    [[nodiscard]] bool ShouldDraw(const QPainter& painter, const CHyperRect& shifted) const;

private:
    const CHyperBitmap& m_bitmap;
};

} // namespace qv

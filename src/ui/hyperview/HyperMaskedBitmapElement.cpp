/*
 * Sizes and paints pictures that carry their own mask, choosing between the stacked and the alpha
 * form by the pixmap's alpha channel. Layout and DrawMasked make the same choice, so the space
 * reserved fits what is drawn.
 */
#include "ui/hyperview/HyperMaskedBitmapElement.h"

#include "ui/hyperview/HyperBitmap.h"

#include <QImage>
#include <QPainter>

namespace qv {

CHyperMaskedBitmapElement::CHyperMaskedBitmapElement(const CHyperBitmap& bitmap, int flags)
    : CHyperBitmapElement(kElementMaskedBitmap, bitmap, flags) {}

QSize CHyperMaskedBitmapElement::ShownSize(const CHyperBitmap& bitmap) {
    if (bitmap.Pixmap().hasAlphaChannel())
        return {bitmap.Width(), bitmap.Height()};
    // A 32 by 64 bitmap without alpha takes up 32 by 32.
    return {bitmap.Width(), bitmap.Height() / 2};
}

bool CHyperMaskedBitmapElement::Layout(int x, int y, int availableWidth, bool force) {
    const QSize size = ShownSize(Bitmap());
    return LayoutSize(x, y, size.width(), size.height(), availableWidth, force);
}

void CHyperMaskedBitmapElement::Draw(QPainter& painter, int /*state*/, int dx, int dy) const {
    const CHyperRect rect = GetRect().Shifted(dx, dy);
    if (ShouldDraw(painter, rect))
        DrawMasked(painter, rect.Left, rect.Top, Bitmap());
}

void CHyperMaskedBitmapElement::DrawMasked(QPainter& painter, int x, int y,
                                           const CHyperBitmap& bitmap) {
    const QPixmap& pixmap = bitmap.Pixmap();
    if (pixmap.isNull())
        return;
    if (pixmap.hasAlphaChannel()) {
        painter.drawPixmap(x, y, pixmap);
        return;
    }
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    // Rounds down, so both halves are equally high and an odd last line is ignored.
    const int half = image.height() / 2;
    const qreal ratio = pixmap.devicePixelRatio();
    QImage picture = image.copy(0, 0, image.width(), half);
    QImage mask = image.copy(0, half, image.width(), half);
    picture.setDevicePixelRatio(ratio);
    mask.setDevicePixelRatio(ratio);
    painter.save();
    // AND must come before OR: a black mask pixel first clears the target to 0, and OR then puts
    // in the picture's colour. A white mask pixel keeps the target, provided the picture is black
    // there.
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(x, y, mask);
    painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    painter.drawImage(x, y, picture);
    painter.restore();
}

} // namespace qv

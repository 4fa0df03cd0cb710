#pragma once

// A block of 24-bit pixels given by its creator: height rows of width pixels, three bytes each
// (blue, green, red), every row padded to a multiple of four bytes, bottom row first. The
// element keeps its own copy, converted once for drawing. A buffer shorter than the size it
// claims is not read past its end: the element keeps its place but draws nothing.

#include "ui/hyperview/HyperElement.h"

#include <QImage>

#include <cstdint>
#include <span>

namespace qv {

class CHyperDibElement : public CHyperElement {
public:
    CHyperDibElement(int width, int height, std::span<const std::uint8_t> pixels, int flags);

    [[nodiscard]] static std::size_t RowStride(int width);
    [[nodiscard]] bool HasPixels() const { return !m_image.isNull(); }
    [[nodiscard]] const QImage& Image() const { return m_image; }

    bool Layout(int x, int y, int availableWidth, bool force) override;
    void Draw(QPainter& painter, int state, int dx, int dy) const override;

private:
    int m_width;
    int m_height;
    QImage m_image;
};

} // namespace qv

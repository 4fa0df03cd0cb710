#pragma once

// Small value types shared by every part of the toolkit: colours in the program's 0x00BBGGRR
// notation, rectangles with exclusive right and bottom edges (so widths are right - left and a
// point on the right edge is outside), and the flag, state and kind codes of elements.

#include <QColor>
#include <QRect>

#include <algorithm>
#include <cstdint>

namespace qv {

// Colours are written as 0x00BBGGRR throughout the program (blue in the high byte).
using ColorRef = std::uint32_t;

[[nodiscard]] constexpr ColorRef MakeColorRef(int red, int green, int blue) {
    return static_cast<ColorRef>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

[[nodiscard]] inline QColor ToQColor(ColorRef color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

[[nodiscard]] inline ColorRef FromQColor(const QColor& color) {
    return MakeColorRef(color.red(), color.green(), color.blue());
}

// Element flag bits.
inline constexpr int kFlagWrap = 0x0001;        // text or link wraps over several lines
inline constexpr int kFlagFocus = 0x0002;       // receives the focus frame of its item
inline constexpr int kFlagNoAdvance = 0x0010;   // dialog controls keep the cursor where it was
inline constexpr int kFlagPassiveLink = 0x4000; // list views neither hot-track nor press it
inline constexpr int kFlagPlaceholder = 0x8000; // picture that takes its place but never draws

// Draw state bits passed by the views.
inline constexpr int kStateSelected = 1;
inline constexpr int kStateHot = 2;
inline constexpr int kStateCut = 4;
inline constexpr int kStateDropTarget = 8;

// Element kind codes; 2 marks a clickable link.
inline constexpr int kElementText = 1; // also banners
inline constexpr int kElementLink = 2;
inline constexpr int kElementBitmap = 3;
inline constexpr int kElementMaskedBitmap = 4;
inline constexpr int kElementImageStrip = 5;
inline constexpr int kElementDib = 6;
inline constexpr int kElementEdit = 7;
inline constexpr int kElementListItem = 9;
inline constexpr int kElementTreeItem = 10;

// Drop effects and the bits of the effects word a drop target fills in.
inline constexpr int kEffectNone = 0;
inline constexpr int kEffectMove = 1;
inline constexpr int kEffectCopy = 2;
inline constexpr int kEffectsMoveCopy = 3;
inline constexpr int kEffectsActivate = 0x80; // resting the mouse here activates the item

// Rectangle in the toolkit's convention: right and bottom are one past the last pixel.
struct CHyperRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    [[nodiscard]] constexpr int Width() const { return Right - Left; }
    [[nodiscard]] constexpr int Height() const { return Bottom - Top; }
    [[nodiscard]] constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    [[nodiscard]] constexpr bool Contains(int x, int y) const {
        return x >= Left && x < Right && y >= Top && y < Bottom;
    }
    [[nodiscard]] constexpr CHyperRect Shifted(int dx, int dy) const {
        return {Left + dx, Top + dy, Right + dx, Bottom + dy};
    }
    [[nodiscard]] constexpr CHyperRect Inflated(int d) const {
        return {Left - d, Top - d, Right + d, Bottom + d};
    }
    // Union as the desktop computes it: an empty rectangle adds nothing.
    [[nodiscard]] constexpr CHyperRect United(const CHyperRect& other) const {
        if (other.IsEmpty())
            return *this;
        if (IsEmpty())
            return other;
        return {std::min(Left, other.Left), std::min(Top, other.Top), std::max(Right, other.Right),
                std::max(Bottom, other.Bottom)};
    }
    [[nodiscard]] constexpr bool Intersects(const CHyperRect& other) const {
        return !IsEmpty() && !other.IsEmpty() && Left < other.Right && other.Left < Right &&
               Top < other.Bottom && other.Top < Bottom;
    }
    [[nodiscard]] QRect ToQRect() const { return QRect(Left, Top, Width(), Height()); }
    [[nodiscard]] static CHyperRect FromQRect(const QRect& r) {
        return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
    }
    constexpr bool operator==(const CHyperRect&) const = default;
};

} // namespace qv

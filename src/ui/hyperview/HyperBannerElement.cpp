/*
 * Measures a single line of text, stretches its rectangle to the available width and paints it as
 * a filled bar. The gap below belongs to the element's rectangle but is not painted.
 */
#include "ui/hyperview/HyperBannerElement.h"

#include "ui/hyperview/HyperFont.h"

#include <QPainter>

#include <algorithm>

namespace qv {

CHyperBannerElement::CHyperBannerElement(const QString& text, const CHyperFont& font,
                                         const SHyperTextLook& look, int flags, int gapBelow)
    // Banners are always one line, whatever the caller's flags say.
    : CHyperTextElement(kElementText, text, font, look, flags & ~kFlagWrap), m_gapBelow(gapBelow) {}

bool CHyperBannerElement::Layout(int x, int y, int availableWidth, bool force) {
    Lines().Break(false, 0);
    // The 16 pixels are 8 on each side of the text. Text 100 wide needs 116: with 200 available
    // the bar takes 200, with 90 it is refused unless forced, and then overflows.
    const int right = std::max(x + Lines().Width() + 16, x + availableWidth);
    if (right - x > availableWidth && !force)
        return false;
    // The 9 pixels are the 4 above the text and 5 below it.
    SetRect(x, y, right, y + Lines().Height() + 9 + m_gapBelow);
    return true;
}

void CHyperBannerElement::Draw(QPainter& painter, int state, int dx, int dy) const {
    const CHyperRect rect = GetRect().Shifted(dx, dy);
    if (!IsVisible(painter, rect))
        return;
    const QColor background = ToQColor(Look().Background);
    CHyperRect bar = rect;
    bar.Bottom -= m_gapBelow;
    painter.save();
    painter.fillRect(bar.ToQRect(), background);
    painter.setFont(Font().Font());
    painter.setPen(ToQColor((state & kStateCut) ? Look().Cut : Look().Text));
    Lines().Draw(painter, rect.Left + 8, rect.Top + 4, &background);
    painter.restore();
}

} // namespace qv

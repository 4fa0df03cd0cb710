/*
 * Draws a link's text into a temporary pixmap and copies that to the view in one step. Measuring
 * is left to the text element, which is given the normal font; Draw only picks the colours and
 * font for the state and has the stored lines paint themselves.
 */
#include "ui/hyperview/HyperLinkElement.h"

#include "ui/hyperview/HyperFont.h"

#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace qv {

CHyperLinkElement::CHyperLinkElement(const QString& text, int linkId, const QString& target,
                                     void* linkData, const CHyperFont& normalFont,
                                     const CHyperFont& hoverFont, const SHyperLinkLook& look,
                                     int flags)
    : CHyperTextElement(kElementLink, text, normalFont, look.Text, flags), m_linkId(linkId),
      m_target(target), m_linkData(linkData), m_hoverFont(hoverFont), m_look(look) {}

// Hot is tested last, so a selected link under the mouse keeps its selected colours, although Draw
// still switches it to the hover font.
CHyperLinkElement::SColors CHyperLinkElement::ColorsForState(int state,
                                                             const SHyperLinkLook& look) {
    const bool selected = (state & kStateSelected) != 0;
    const bool drop = (state & kStateDropTarget) != 0;
    if (state & kStateCut)
        return {look.Text.Cut, look.Text.Background};
    if (selected && drop)
        return {look.SelectedBackground, look.SelectedText};
    if (selected)
        return {look.SelectedText, look.SelectedBackground};
    if (drop)
        return {look.Text.Background, look.Text.Text};
    if (state & kStateHot)
        return {look.Hover, look.Text.Background};
    return {look.Text.Text, look.Text.Background};
}

void CHyperLinkElement::Draw(QPainter& painter, int state, int dx, int dy) const {
    const CHyperRect rect = GetRect().Shifted(dx, dy);
    if (!IsVisible(painter, rect))
        return;
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    // Rounded up so that a fractional ratio does not cut off the last column: width 33 at ratio
    // 1.5 is 49.5 and becomes 50 pixels.
    QPixmap buffer(static_cast<int>(std::ceil(rect.Width() * ratio)),
                   static_cast<int>(std::ceil(rect.Height() * ratio)));
    // With the ratio set, the offscreen painter works in logical units like the rect.
    buffer.setDevicePixelRatio(ratio);
    // A new pixmap holds undefined pixels, so it is filled before any text goes in.
    buffer.fill(ToQColor(m_look.Text.Background));
    {
        const SColors colors = ColorsForState(state, m_look);
        const CHyperFont& font = (state & kStateHot) ? m_hoverFont : Font();
        // The block ends this painter before the pixmap is used as a source below.
        QPainter offscreen(&buffer);
        offscreen.setFont(font.Font());
        offscreen.setPen(ToQColor(colors.Text));
        const QColor background = ToQColor(colors.Background);
        Lines().Draw(offscreen, 0, 0, &background);
    }
    painter.drawPixmap(rect.Left, rect.Top, buffer);
}

} // namespace qv

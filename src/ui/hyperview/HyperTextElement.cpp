/*
 * Measures and paints one run of text through its line breaker. Layout breaks the text for the
 * offered width and sizes the rect from the result; Draw paints those same lines, so it shows
 * nothing until Layout has run.
 */
#include "ui/hyperview/HyperTextElement.h"

#include "ui/hyperview/HyperFont.h"

#include <QPainter>

#include <algorithm>

namespace qv {

CHyperTextElement::CHyperTextElement(const QString& text, const CHyperFont& font,
                                     const SHyperTextLook& look, int flags)
    : CHyperTextElement(kElementText, text, font, look, flags) {}

// m_lines is built from m_text, so m_text has to stay declared before it. The font is kept by
// reference and must outlive the element.
CHyperTextElement::CHyperTextElement(int type, const QString& text, const CHyperFont& font,
                                     const SHyperTextLook& look, int flags)
    : CHyperElement(type, flags), m_text(text), m_font(font), m_look(look), m_lines(m_text, font) {}

// A refusal leaves the rect unchanged. Offered 60 pixels, wrapping text refuses, but when forced
// it breaks at 100.
bool CHyperTextElement::Layout(int x, int y, int availableWidth, bool force) {
    if (HasFlag(kFlagWrap)) {
        if (availableWidth < kMinWrapWidth && !force)
            return false;
        m_lines.Break(true, std::max(availableWidth, kMinWrapWidth));
    } else {
        m_lines.Break(false, 0);
        if (m_lines.Width() > availableWidth && !force)
            return false;
    }
    SetRect(x, y, x + m_lines.Width(), y + m_lines.Height());
    return true;
}

void CHyperTextElement::Draw(QPainter& painter, int state, int dx, int dy) const {
    const CHyperRect rect = GetRect().Shifted(dx, dy);
    if (!IsVisible(painter, rect))
        return;
    painter.save();
    painter.setFont(m_font.Font());
    painter.setPen(ToQColor((state & kStateCut) ? m_look.Cut : m_look.Text));
    const QColor background = ToQColor(m_look.Background);
    m_lines.Draw(painter, rect.Left, rect.Top, &background);
    painter.restore();
}

} // namespace qv

/*
 * Keeps the current look and hands it to each element as the Make functions build it, so a setter
 * does not change elements already made. The current font is a pointer into this object's own font
 * cache, and a saved look holds the same pointer. Text, banners and links take their colours
 * through the virtual ElementLook(), so one override reaches all three.
 */
#include "ui/hyperview/HyperSettings.h"

#include "ui/hyperview/HyperBannerElement.h"
#include "ui/hyperview/HyperMaskedBitmapElement.h"

#include <algorithm>

namespace qv {

// Relies on m_fonts being declared before m_currentFont, so that the cache exists when the default
// font is fetched.
CHyperSettings::CHyperSettings() : m_currentFont(&m_fonts.Get(kDefaultPoints, kDefaultFace, 0)) {}

CHyperSettings::~CHyperSettings() = default;

void CHyperSettings::SetFont(int points, const QString& face, int style) {
    m_currentFont = &m_fonts.Get(points, face, style);
}

void CHyperSettings::SetBold(bool bold) {
    const int style = m_currentFont->Style();
    if (((style & kFontBold) != 0) == bold)
        return;
    // The other style bits survive: bold and underlined with bold switched off stays underlined.
    m_currentFont = &m_fonts.Get(m_currentFont->Points(), m_currentFont->Face(),
                                 bold ? (style | kFontBold) : (style & ~kFontBold));
}

void CHyperSettings::SetLayoutWidth(int clientWidth) {
    // With the default margin and minimum, a client width of 600 gives 590, while 80 would give 70
    // and is raised to 100.
    m_layoutWidth = std::max(m_minLayoutWidth, clientWidth - m_rightMargin);
}

CHyperSettings::SLook CHyperSettings::SaveLook() const {
    // The values must follow the field order of SLook; the six colours share one type, so a swap
    // would still compile. Margins, layout width and the view's background colour are not part of
    // the look.
    return {m_currentFont,  m_textColor,  m_bkColor,  m_hoverColor,
            m_selTextColor, m_selBkColor, m_cutColor, m_underlineHover};
}

void CHyperSettings::RestoreLook(const SLook& look) {
    m_currentFont = look.Font;
    m_textColor = look.Text;
    m_bkColor = look.Bk;
    m_hoverColor = look.Hover;
    m_selTextColor = look.SelText;
    m_selBkColor = look.SelBk;
    m_cutColor = look.Cut;
    m_underlineHover = look.UnderlineHover;
}

SHyperLinkLook CHyperSettings::ElementLook() const {
    return {{m_textColor, m_bkColor, m_cutColor}, m_hoverColor, m_selTextColor, m_selBkColor};
}

const CHyperFont& CHyperSettings::HoverFont() {
    if (!m_underlineHover)
        return *m_currentFont;
    // Built from the current font, so a hot link differs from its normal state only by the
    // underline.
    return m_fonts.Get(m_currentFont->Points(), m_currentFont->Face(),
                       m_currentFont->Style() | kFontUnderline);
}

std::unique_ptr<CHyperTextElement> CHyperSettings::MakeText(const QString& text, int flags) {
    return std::make_unique<CHyperTextElement>(text, *m_currentFont, ElementLook().Text, flags);
}

std::unique_ptr<CHyperBannerElement> CHyperSettings::MakeBanner(const QString& text, int flags,
                                                                int gapBelow) {
    return std::make_unique<CHyperBannerElement>(text, *m_currentFont, ElementLook().Text, flags,
                                                 gapBelow);
}

std::unique_ptr<CHyperLinkElement> CHyperSettings::MakeLink(const QString& text, int linkId,
                                                            const QString& target, void* linkData,
                                                            int flags) {
    // Fixed when the link is made; a later SetFont or SetUnderlineHover does not reach it.
    const CHyperFont& hover = HoverFont();
    return std::make_unique<CHyperLinkElement>(text, linkId, target, linkData, *m_currentFont,
                                               hover, ElementLook(), flags);
}

std::unique_ptr<CHyperBitmapElement> CHyperSettings::MakeBitmap(int bitmapId, int flags) {
    // Pictures take nothing from the current font or colours, only the cached bitmap and the
    // flags.
    return std::make_unique<CHyperBitmapElement>(m_bitmaps.Get(bitmapId), flags);
}

std::unique_ptr<CHyperMaskedBitmapElement> CHyperSettings::MakeMaskedBitmap(int bitmapId,
                                                                            int flags) {
    return std::make_unique<CHyperMaskedBitmapElement>(m_bitmaps.Get(bitmapId), flags);
}

std::unique_ptr<CHyperImageStripElement>
CHyperSettings::MakeImageStrip(int bitmapId, int cellCount, const SHyperStripCells& cells,
                               int flags) {
    return std::make_unique<CHyperImageStripElement>(m_bitmaps.Get(bitmapId), cellCount, cells,
                                                     flags);
}

} // namespace qv

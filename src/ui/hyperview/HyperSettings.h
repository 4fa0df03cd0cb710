#pragma once

// What every toolkit view and dialog control keeps to give new elements their look: the font
// and bitmap caches, the current font, margins, the layout width and the colours. Settings
// apply to elements created afterwards; elements copy colours and borrow fonts and bitmaps.
//
// How families use it: CHyperView and CHyperControl inherit it; their Add operations build
// elements with the Make functions below and place them with their flow cursor. A dialog
// control maps its fewer colours onto the element looks by overriding ElementLook().

#include "ui/hyperview/HyperBitmapList.h"
#include "ui/hyperview/HyperFontList.h"
#include "ui/hyperview/HyperImageStripElement.h"
#include "ui/hyperview/HyperLinkElement.h"

#include <memory>

namespace qv {

class CHyperBannerElement;
class CHyperBitmapElement;
class CHyperMaskedBitmapElement;

class CHyperSettings {
public:
    CHyperSettings();
    virtual ~CHyperSettings();
    CHyperSettings(const CHyperSettings&) = delete;
    CHyperSettings& operator=(const CHyperSettings&) = delete;

    void SetFont(int points, const QString& face, int style);
    void SetBold(bool bold);
    void SetTextColor(ColorRef color) { m_textColor = color; }
    void SetBkColor(ColorRef color) { m_bkColor = color; }
    void SetHoverColor(ColorRef color) { m_hoverColor = color; }
    void SetSelTextColor(ColorRef color) { m_selTextColor = color; }
    void SetSelBkColor(ColorRef color) { m_selBkColor = color; }
    void SetCutColor(ColorRef color) { m_cutColor = color; }
    void SetBackgroundColor(ColorRef color) { m_backgroundColor = color; }
    void SetUnderlineHover(bool underline) { m_underlineHover = underline; }
    void SetLeftMargin(int margin) { m_leftMargin = margin; }
    void SetRightMargin(int margin) { m_rightMargin = margin; }
    void SetTopMargin(int margin) { m_topMargin = margin; }
    void SetBottomMargin(int margin) { m_bottomMargin = margin; }
    void SetMinLayoutWidth(int width) { m_minLayoutWidth = width; }
    // Layout width := max(minimum layout width, client width - right margin).
    void SetLayoutWidth(int clientWidth);

    // The current font, colours and hover underline, so that content written out of turn
    // (a deferred list row) leaves the settings as it found them.
    struct SLook {
        const CHyperFont* Font;
        ColorRef Text, Bk, Hover, SelText, SelBk, Cut;
        bool UnderlineHover;
    };
    [[nodiscard]] SLook SaveLook() const;
    void RestoreLook(const SLook& look);

    [[nodiscard]] const CHyperFont& CurrentFont() const { return *m_currentFont; }
    [[nodiscard]] CHyperFontList& Fonts() { return m_fonts; }
    [[nodiscard]] CHyperBitmapList& Bitmaps() { return m_bitmaps; }
    [[nodiscard]] ColorRef TextColor() const { return m_textColor; }
    [[nodiscard]] ColorRef BkColor() const { return m_bkColor; }
    [[nodiscard]] ColorRef HoverColor() const { return m_hoverColor; }
    [[nodiscard]] ColorRef SelTextColor() const { return m_selTextColor; }
    [[nodiscard]] ColorRef SelBkColor() const { return m_selBkColor; }
    [[nodiscard]] ColorRef CutColor() const { return m_cutColor; }
    [[nodiscard]] ColorRef BackgroundColor() const { return m_backgroundColor; }
    [[nodiscard]] bool UnderlineHover() const { return m_underlineHover; }
    [[nodiscard]] int LeftMargin() const { return m_leftMargin; }
    [[nodiscard]] int RightMargin() const { return m_rightMargin; }
    [[nodiscard]] int TopMargin() const { return m_topMargin; }
    [[nodiscard]] int BottomMargin() const { return m_bottomMargin; }
    [[nodiscard]] int MinLayoutWidth() const { return m_minLayoutWidth; }
    [[nodiscard]] int LayoutWidth() const { return m_layoutWidth; }

    // New elements with the current look.
    [[nodiscard]] std::unique_ptr<CHyperTextElement> MakeText(const QString& text, int flags);
    [[nodiscard]] std::unique_ptr<CHyperBannerElement> MakeBanner(const QString& text, int flags,
                                                                  int gapBelow);
    [[nodiscard]] std::unique_ptr<CHyperLinkElement>
    MakeLink(const QString& text, int linkId, const QString& target, void* linkData, int flags);
    [[nodiscard]] std::unique_ptr<CHyperBitmapElement> MakeBitmap(int bitmapId, int flags);
    [[nodiscard]] std::unique_ptr<CHyperMaskedBitmapElement> MakeMaskedBitmap(int bitmapId,
                                                                              int flags);
    [[nodiscard]] std::unique_ptr<CHyperImageStripElement>
    MakeImageStrip(int bitmapId, int cellCount, const SHyperStripCells& cells, int flags);

    static constexpr int kDefaultPoints = 8;
    static inline const QString kDefaultFace = QStringLiteral("MS Sans Serif");

protected:
    // The colours new elements get; dialog controls reuse their text and background colours
    // for the selected and cut looks.
    [[nodiscard]] virtual SHyperLinkLook ElementLook() const;
    // The font a link shows while hot.
    [[nodiscard]] const CHyperFont& HoverFont();

    int m_leftMargin = 10;
    int m_rightMargin = 10;
    int m_topMargin = 10;
    int m_bottomMargin = 10;
    int m_minLayoutWidth = 100;
    int m_layoutWidth = 1000;

private:
    CHyperFontList m_fonts;
    CHyperBitmapList m_bitmaps;
    const CHyperFont* m_currentFont = nullptr;
    ColorRef m_textColor = 0x000000;
    ColorRef m_bkColor = 0xFFFFFF;
    ColorRef m_hoverColor = 0x0000FF;
    ColorRef m_selTextColor = 0xFF0000;
    ColorRef m_selBkColor = 0xFFFFFF;
    ColorRef m_cutColor = 0xC0C0C0;
    ColorRef m_backgroundColor = 0xFFFFFF;
    bool m_underlineHover = false;
};

} // namespace qv

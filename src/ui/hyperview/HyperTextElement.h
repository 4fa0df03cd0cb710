#pragma once

// A run of plain text in one font and colour, single-line or wrapping (kFlagWrap). The cut
// state draws it in the cut colour; the selected, hot and drop-target states do not change it.
// The link and banner elements build on its measuring.

#include "ui/hyperview/HyperElement.h"
#include "ui/hyperview/HyperTextLines.h"

#include <QString>

namespace qv {

class CHyperFont;

// Colours a text element is created with.
struct SHyperTextLook {
    ColorRef Text = 0x000000;
    ColorRef Background = 0xFFFFFF;
    ColorRef Cut = 0xC0C0C0;
};

class CHyperTextElement : public CHyperElement {
public:
    CHyperTextElement(const QString& text, const CHyperFont& font, const SHyperTextLook& look,
                      int flags);

    [[nodiscard]] const QString& Text() const { return m_text; }
    [[nodiscard]] const CHyperFont& Font() const { return m_font; }
    [[nodiscard]] const SHyperTextLook& Look() const { return m_look; }

    // Wrapping text refuses widths below 100 unless forced and is then broken to at least
    // 100 pixels; single-line text refuses to overflow unless forced.
    bool Layout(int x, int y, int availableWidth, bool force) override;
    void Draw(QPainter& painter, int state, int dx, int dy) const override;

    static constexpr int kMinWrapWidth = 100;

protected:
    CHyperTextElement(int type, const QString& text, const CHyperFont& font,
                      const SHyperTextLook& look, int flags);
    [[nodiscard]] const CHyperTextLines& Lines() const { return m_lines; }
    [[nodiscard]] CHyperTextLines& Lines() { return m_lines; }

private:
    QString m_text;
    const CHyperFont& m_font;
    SHyperTextLook m_look;
    CHyperTextLines m_lines;
};

} // namespace qv

#pragma once

// A clickable piece of text. It measures like a text element; it draws through an off-screen
// pixmap of its own size (so hot-tracking never flickers), with colours chosen by its draw
// state and the hover font (usually an underlined copy) while it is hot.

#include "ui/hyperview/HyperTextElement.h"

namespace qv {

struct SHyperLinkLook {
    SHyperTextLook Text;
    ColorRef Hover = 0x0000FF;
    ColorRef SelectedText = 0xFF0000;
    ColorRef SelectedBackground = 0xFFFFFF;
};

class CHyperLinkElement : public CHyperTextElement {
public:
    CHyperLinkElement(const QString& text, int linkId, const QString& target, void* linkData,
                      const CHyperFont& normalFont, const CHyperFont& hoverFont,
                      const SHyperLinkLook& look, int flags);

    [[nodiscard]] int GetLinkId() const { return m_linkId; }
    [[nodiscard]] QString GetTarget() const { return m_target; }
    [[nodiscard]] void* GetLinkData() const { return m_linkData; }
    [[nodiscard]] const CHyperFont& HoverFont() const { return m_hoverFont; }
    [[nodiscard]] const SHyperLinkLook& LinkLook() const { return m_look; }

    void Draw(QPainter& painter, int state, int dx, int dy) const override;

    // The text and text-background colours for a draw state; the first matching rule wins:
    // cut, selected drop target (selected colours swapped), selected, drop target (normal
    // colours swapped), hot, normal.
    struct SColors {
        ColorRef Text;
        ColorRef Background;
        bool operator==(const SColors&) const = default;
    };
    [[nodiscard]] static SColors ColorsForState(int state, const SHyperLinkLook& look);

private:
    int m_linkId;
    QString m_target;
    void* m_linkData;
    const CHyperFont& m_hoverFont;
    SHyperLinkLook m_look;
};

} // namespace qv

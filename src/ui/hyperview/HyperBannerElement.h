#pragma once

// A heading drawn as a coloured bar across the whole available width, with its single line of
// text inset 8 pixels from the left and 4 from the top, and an optional gap below the bar.

#include "ui/hyperview/HyperTextElement.h"

namespace qv {

class CHyperBannerElement : public CHyperTextElement {
public:
    CHyperBannerElement(const QString& text, const CHyperFont& font, const SHyperTextLook& look,
                        int flags, int gapBelow);

    [[nodiscard]] int GapBelow() const { return m_gapBelow; }

    bool Layout(int x, int y, int availableWidth, bool force) override;
    void Draw(QPainter& painter, int state, int dx, int dy) const override;

private:
    int m_gapBelow;
};

} // namespace qv

#pragma once

// The per-view font cache. A font is created once per distinct (points, face, style) and kept
// until the cache goes away, so elements may hold plain pointers to it.

#include "ui/hyperview/HyperFont.h"

#include <memory>
#include <vector>

namespace qv {

class CHyperFontList {
public:
    // The cached font with exactly this size, face (case-sensitive) and style; created on the
    // first request.
    [[nodiscard]] const CHyperFont& Get(int points, const QString& face, int style);
    [[nodiscard]] std::size_t Count() const { return m_fonts.size(); }

private:
    std::vector<std::unique_ptr<CHyperFont>> m_fonts;
};

} // namespace qv

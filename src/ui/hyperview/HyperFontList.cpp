/*
 * Finds a font by scanning the list and appends a missing one; the heap-allocated entries keep
 * returned references valid when the vector grows.
 */
#include "ui/hyperview/HyperFontList.h"

namespace qv {

const CHyperFont& CHyperFontList::Get(int points, const QString& face, int style) {
    for (const auto& font : m_fonts) {
        if (font->Points() == points && font->Style() == style &&
            font->Face().compare(face, Qt::CaseSensitive) == 0)
            return *font;
    }
    m_fonts.push_back(std::make_unique<CHyperFont>(points, face, style));
    return *m_fonts.back();
}

} // namespace qv

#include "ui/hyperview/HyperFont.h"

#include <mutex>

namespace qv {
namespace {

// The program asks for its faces by their traditional names; the desktop has other fonts,
// so the names map onto an installed sans face of the same point size.
void InstallFaceSubstitutions() {
    static std::once_flag once;
    std::call_once(once, [] {
        const QStringList sans{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                               QStringLiteral("Sans Serif")};
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
        QFont::insertSubstitutions(QStringLiteral("Verdana"), sans);
    });
}

QFont MakeFont(int points, const QString& face, int style) {
    InstallFaceSubstitutions();
    QFont font(face);
    font.setPointSize(points > 0 ? points : 8);
    font.setBold((style & kFontBold) != 0);
    font.setUnderline((style & kFontUnderline) != 0);
    if (style & kFontNoAntialias)
        font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

} // namespace

CHyperFont::CHyperFont(int points, const QString& face, int style)
    : m_points(points), m_face(face), m_style(style), m_font(MakeFont(points, face, style)),
      m_metrics(m_font) {}

int CHyperFont::Advance(const QString& run) const {
    const auto found = m_advances.constFind(run);
    if (found != m_advances.cend())
        return *found;
    const int width = m_metrics.horizontalAdvance(run);
    m_advances.insert(run, width);
    return width;
}

} // namespace qv

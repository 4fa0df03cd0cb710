#include "ui/hyperview/HyperFont.h"

#include <QStringList>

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

int CHyperFont::Advance(QStringView run) const {
    const std::u16string_view key(run.utf16(), static_cast<std::size_t>(run.size()));
    const auto found = m_advances.find(key);
    if (found != m_advances.end())
        return found->second;
    const int width = m_metrics.horizontalAdvance(run.toString());
    m_advances.emplace(std::u16string(key), width);
    return width;
}

} // namespace qv

#pragma once

// A font of the toolkit, as asked for by point size, face name and style bits. Fonts live in a
// view's (or control's) font cache, which owns them; elements borrow them for their lifetime.
// The font also remembers the widths of the words measured with it, because the same words
// come back in every row of a list and in every re-flow.

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QStringView>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qv {

inline constexpr int kFontBold = 1;
inline constexpr int kFontUnderline = 2;
inline constexpr int kFontNoAntialias = 4;

class CHyperFont {
public:
    CHyperFont(int points, const QString& face, int style);

    [[nodiscard]] int Points() const { return m_points; }
    [[nodiscard]] const QString& Face() const { return m_face; }
    [[nodiscard]] int Style() const { return m_style; }
    [[nodiscard]] const QFont& Font() const { return m_font; }
    [[nodiscard]] const QFontMetrics& Metrics() const { return m_metrics; }

    // Height of one line of text and the distance from its top to the baseline.
    [[nodiscard]] int LineHeight() const { return m_metrics.height(); }
    [[nodiscard]] int Ascent() const { return m_metrics.ascent(); }

    // Horizontal advance of a run of text, cached per distinct run. A run may be a view into
    // a longer text: a cached run is found without copying it.
    [[nodiscard]] int Advance(QStringView run) const;
    [[nodiscard]] int Advance(const QString& run) const { return Advance(QStringView(run)); }

private:
    int m_points;
    QString m_face;
    int m_style;
    QFont m_font;
    QFontMetrics m_metrics;
    // Keyed by the UTF-16 units of the run; the hash and comparison take views, so a lookup
    // neither allocates nor copies. Measuring a new run is the only slow path.
    struct SRunHash {
        using is_transparent = void;
        std::size_t operator()(std::u16string_view run) const noexcept {
            return std::hash<std::u16string_view>{}(run);
        }
    };
    mutable std::unordered_map<std::u16string, int, SRunHash, std::equal_to<>> m_advances;
};

} // namespace qv

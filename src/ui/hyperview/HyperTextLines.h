#pragma once

// Measures and breaks text the way the toolkit's text elements show it: single-line, or
// broken between words to a width (a word longer than the width stays whole and overflows;
// line feeds break lines; the blanks at a break are dropped). Ampersands are plain text.
// The words are measured once with the font; breaking again for another width is arithmetic,
// so re-flowing thousands of rows stays cheap. Drawing uses the very lines measured here.

#include <QColor>
#include <QString>

#include <vector>

class QPainter;

namespace qv {

class CHyperFont;

class CHyperTextLines {
public:
    CHyperTextLines(const QString& text, const CHyperFont& font);

    struct SLine {
        int Start = 0;  // offset in the text
        int Length = 0; // characters, without the blanks at a break
        int Width = 0;  // pixels
    };

    // Breaks the text to the width (wrap) or keeps it on one line; returns the extent.
    void Break(bool wrap, int width);
    [[nodiscard]] int Width() const { return m_width; }
    [[nodiscard]] int Height() const;
    [[nodiscard]] const std::vector<SLine>& Lines() const { return m_lines; }

    // Draws the lines with their top-left corner at (x, y) in the painter's current font and
    // pen; with an opaque background each line's extent is filled first.
    void Draw(QPainter& painter, int x, int y, const QColor* opaqueBackground) const;

private:
    enum class EToken { Word, Blanks, Break };
    struct SToken {
        EToken Kind;
        int Start;
        int Length;
        int Width;
    };

    void Tokenize();

    QString m_text;
    const CHyperFont& m_font;
    bool m_tokenized = false;
    std::vector<SToken> m_tokens;
    std::vector<SLine> m_lines;
    int m_width = 0;
    int m_singleWidth = -1;
};

} // namespace qv

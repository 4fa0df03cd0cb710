/*
 * Splits a text into lines for one font and paints them. The text is cut once into words, blanks
 * and breaks with their widths, so wrapping again at another width only adds up numbers. A line is
 * a start, a length and a width within the text; Height and Draw use the lines of the latest
 * Break.
 */
#include "ui/hyperview/HyperTextLines.h"

#include "ui/hyperview/HyperFont.h"

#include <QPainter>

#include <algorithm>

namespace qv {
namespace {

// Other space characters, such as the no-break space, count as part of a word, so no line wraps at
// them.
bool IsBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}
bool IsBreak(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

} // namespace

CHyperTextLines::CHyperTextLines(const QString& text, const CHyperFont& font)
    : m_text(text), m_font(font) {}

void CHyperTextLines::Tokenize() {
    // Only wrapping needs the words; single-line text is measured as a whole. The words are
    // measured through views into the text, so a word the font knows costs one lookup.
    m_tokenized = true;
    const QStringView text(m_text);
    const qsizetype size = text.size();
    // The reserved count is only an estimate; the list grows if the text has more pieces.
    m_tokens.reserve(static_cast<std::size_t>(size / 4 + 1));
    qsizetype i = 0;
    while (i < size) {
        // Each round takes the longest run of one kind: "ab  c\r\n" becomes a word of 2, blanks of
        // 2, a word of 1 and one break of 2 characters.
        const QChar c = text[i];
        qsizetype j = i + 1;
        if (IsBreak(c)) {
            // "\r\n" is one break.
            if (c == QLatin1Char('\r') && j < size && text[j] == QLatin1Char('\n'))
                ++j;
            m_tokens.push_back({EToken::Break, static_cast<int>(i), static_cast<int>(j - i), 0});
        } else {
            const bool blank = IsBlank(c);
            while (j < size && !IsBreak(text[j]) && IsBlank(text[j]) == blank)
                ++j;
            m_tokens.push_back({blank ? EToken::Blanks : EToken::Word, static_cast<int>(i),
                                static_cast<int>(j - i), m_font.Advance(text.mid(i, j - i))});
        }
        i = j;
    }
}

// Counts at least one line, so the height is a full line even before the first Break.
int CHyperTextLines::Height() const {
    return static_cast<int>(std::max<std::size_t>(m_lines.size(), 1)) * m_font.LineHeight();
}

void CHyperTextLines::Break(bool wrap, int width) {
    m_lines.clear();
    if (!wrap) {
        // One line: line feeds are shown as they are, every character counts.
        if (m_singleWidth < 0)
            m_singleWidth = m_text.isEmpty() ? 0 : m_font.Advance(m_text);
        m_lines.push_back({0, static_cast<int>(m_text.size()), m_singleWidth});
        m_width = m_singleWidth;
        return;
    }
    if (!m_tokenized)
        Tokenize();
    m_width = 0;
    SLine line;
    bool lineEmpty = true;
    bool paragraphStart = true; // blanks that open a paragraph are shown, blanks after a wrap not
    int pendingBlanks = -1;     // width of the blanks between the line so far and the next word
    // Also stores lines without any text, so two breaks in a row leave an empty line that keeps
    // its height.
    auto finish = [&](int nextStart) {
        m_width = std::max(m_width, line.Width);
        m_lines.push_back(line);
        line = {nextStart, 0, 0};
        lineEmpty = true;
        pendingBlanks = -1;
    };
    for (const SToken& token : m_tokens) {
        if (token.Kind == EToken::Break) {
            finish(token.Start + token.Length);
            paragraphStart = true;
            continue;
        }
        if (token.Kind == EToken::Blanks) {
            // The width is only remembered: it counts once a word follows on the same line, so
            // blanks at a line's end add nothing.
            if (!lineEmpty)
                pendingBlanks = token.Width;
            else if (paragraphStart) {
                line = {token.Start, token.Length, token.Width};
                lineEmpty = false;
            }
            paragraphStart = false;
            continue;
        }
        paragraphStart = false;
        const int blanks = std::max(pendingBlanks, 0);
        // At width 100, a line of 60 with blanks of 5 takes a word of 35 but sends one of 40 to
        // the next line. A word too wide for an empty line stays whole, so m_width can exceed the
        // requested width.
        if (!lineEmpty && line.Width + blanks + token.Width > width)
            finish(token.Start);
        if (lineEmpty) {
            line = {token.Start, token.Length, token.Width};
            lineEmpty = false;
        } else {
            // The length runs from the line's start to the word's end and so takes in the blanks
            // between.
            line.Length = token.Start + token.Length - line.Start;
            line.Width += blanks + token.Width;
        }
        pendingBlanks = -1;
    }
    // Stores the last line, which no break has closed. Empty text therefore gives one empty line,
    // and text ending in a break gets an empty line after it.
    finish(0);
}

void CHyperTextLines::Draw(QPainter& painter, int x, int y, const QColor* opaqueBackground) const {
    const int lineHeight = m_font.LineHeight();
    const int ascent = m_font.Ascent();
    int top = y;
    for (const SLine& line : m_lines) {
        if (opaqueBackground != nullptr && line.Width > 0)
            painter.fillRect(QRect(x, top, line.Width, lineHeight), *opaqueBackground);
        // drawText takes the baseline, hence the ascent. Empty lines paint nothing but still move
        // top down.
        if (line.Length > 0)
            painter.drawText(x, top + ascent, m_text.mid(line.Start, line.Length));
        top += lineHeight;
    }
}

} // namespace qv

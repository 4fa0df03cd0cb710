// The element kinds: measuring, fitting, and what each draw state looks like.

#include "ui/hyperview/HyperBannerElement.h"
#include "ui/hyperview/HyperBitmap.h"
#include "ui/hyperview/HyperDibElement.h"
#include "ui/hyperview/HyperImageStripElement.h"
#include "ui/hyperview/HyperMaskedBitmapElement.h"
#include "ui/hyperview/HyperSettings.h"
#include "ui/hyperview/HyperTextLines.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <algorithm>

using namespace qv;

namespace {

// Long enough to need at least four lines at a width of 100 pixels, which
// wrappingTextNeedsHundredPixels relies on.
const QString kLongText = QStringLiteral(
    "The quick brown fox jumps over the lazy dog and keeps on running through the meadow");

// Paints one element into a white image and returns it.
QImage Render(const CHyperElement& element, int state, QSize size = {200, 60}) {
    QImage image(size, QImage::Format_RGB32);
    // White marks pixels the element did not touch, and several tests read it as "nothing drawn
    // here".
    image.fill(Qt::white);
    QPainter painter(&image);
    // With zero offsets the element appears where Layout put it, so callers must lay it out first
    // and read pixels at the layout position.
    element.Draw(painter, state, 0, 0);
    return image;
}

// Looks for an exact match. Smoothed glyph edges are blends and do not count, so text is found
// only through pixels it covers fully.
bool HasColor(const QImage& image, const QColor& color) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == color)
                return true;
    return false;
}

// A strip of six cells, 4 x 4 each, cell i filled with a colour of its own.
QPixmap SixColourStrip() {
    QImage image(24, 4, QImage::Format_RGB32);
    // Red rises and green falls by 40 per cell, so one pixel identifies the cell: cell 2 is (80,
    // 175, 100) and cell 5 is (200, 55, 100).
    for (int i = 0; i < 6; ++i)
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 4; ++y)
                image.setPixelColor(i * 4 + x, y, QColor(40 * i, 255 - 40 * i, 100));
    return QPixmap::fromImage(image);
}

} // namespace

// There are no fields and no init, so the tests share no state; each builds the settings, bitmaps
// and elements it needs.
class HyperElementTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void wrappingTextNeedsHundredPixels();
    void singleLineFitsOnlyWhenForced_data();
    void singleLineFitsOnlyWhenForced();
    void wordsBreakAtBlanksAndLineFeeds();
    void brokenLinesMatchTheFontMetrics_data();
    void brokenLinesMatchTheFontMetrics();
    void bannerTakesTheAvailableWidth();
    void linkColorsByState_data();
    void linkColorsByState();
    void hotLinkUsesTheHoverFont();
    void stripCellByState_data();
    void stripCellByState();
    void placeholderTakesPlaceButNeverDraws();
    void dibRowsAreBottomUp();
    void shortDibBufferIsNotRead();
    void maskedBitmapShowsPictureWhereMaskIsBlack();
    void fontCacheLookup();
    void layoutWidthHasAMinimum();
};

void HyperElementTest::wrappingTextNeedsHundredPixels() {
    CHyperSettings look;
    auto text = look.MakeText(kLongText, kFlagWrap);
    // 60 pixels is below the minimum of 100 for wrapped text, so the element refuses and leaves it
    // to the caller to find more room or to force it.
    QVERIFY(!text->Layout(5, 7, 60, false));
    QVERIFY(text->Layout(5, 7, 60, true));
    const CHyperRect rect = text->GetRect();
    QCOMPARE(rect.Left, 5);
    QCOMPARE(rect.Top, 7);
    // Broken to the 100-pixel minimum, over several lines.
    QVERIFY(rect.Width() <= 100);
    // Wider than the 60 pixels on offer, which proves that the forced layout broke the lines at
    // the minimum and not at the available width.
    QVERIFY(rect.Width() > 60);
    QVERIFY(rect.Height() >= 4 * look.CurrentFont().LineHeight());
}

// The width alone decides unless the layout is forced; a forced element takes its place even where
// it overflows.
void HyperElementTest::singleLineFitsOnlyWhenForced_data() {
    QTest::addColumn<int>("available");
    QTest::addColumn<bool>("force");
    QTest::addColumn<bool>("fits");
    QTest::newRow("narrow") << 20 << false << false;
    QTest::newRow("narrow forced") << 20 << true << true;
    QTest::newRow("wide") << 2000 << false << true;
}

void HyperElementTest::singleLineFitsOnlyWhenForced() {
    QFETCH(int, available);
    QFETCH(bool, force);
    QFETCH(bool, fits);
    CHyperSettings look;
    auto text = look.MakeText(QStringLiteral("Garden & Tools"), 0);
    QCOMPARE(text->Layout(0, 0, available, force), fits);
    if (fits) {
        // The expected width is that of the string exactly as written, so the ampersand counts as
        // an ordinary character and not as a shortcut mark. Forcing does not shorten the text to
        // the 20 pixels available.
        const int width = look.CurrentFont().Advance(QStringLiteral("Garden & Tools"));
        QCOMPARE(text->GetRect().Width(), width);
        QCOMPARE(text->GetRect().Height(), look.CurrentFont().LineHeight());
    }
}

void HyperElementTest::wordsBreakAtBlanksAndLineFeeds() {
    CHyperSettings look;
    const CHyperFont& font = look.CurrentFont();
    CHyperTextLines lines(QStringLiteral("alpha beta\ngamma"), font);
    // At 1000 pixels only the line feed breaks the text, giving "alpha beta" and "gamma".
    lines.Break(true, 1000);
    QCOMPARE(lines.Lines().size(), std::size_t{2});
    // Break can be called again on the same object, and each call replaces the earlier lines. This
    // width holds "alpha" but not "alpha beta", so each word gets its own line.
    lines.Break(true, font.Advance(QStringLiteral("alpha")) + 2);
    QCOMPARE(lines.Lines().size(), std::size_t{3});
    // The blank at the break is not part of either line.
    QCOMPARE(lines.Lines()[0].Length, 5);
    // "alpha" covers positions 0 to 4 and the blank is at 5, so the second line starts at 6.
    QCOMPARE(lines.Lines()[1].Start, 6);
    // A word longer than the width stays whole.
    lines.Break(true, 3);
    // The reported width is that of the widest line, here more than the 3 pixels asked for.
    QCOMPARE(lines.Width(), std::max(font.Advance(QStringLiteral("alpha")),
                                     font.Advance(QStringLiteral("gamma"))));
}

void HyperElementTest::brokenLinesMatchTheFontMetrics_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("words") << QStringLiteral("Garden tools and seeds for the spring garden");
    // Runs of several blanks and tabs must count at full width inside a line and vanish only at a
    // break.
    QTest::newRow("blank runs") << QStringLiteral("a  b\tc \t d");
    // Mixes the three line endings, with a pair that must count as one break, blanks at the start
    // of a paragraph and empty lines at the end.
    QTest::newRow("line feeds") << QStringLiteral("  indented start\nsecond\r\nthird\rfourth\n\n");
    QTest::newRow("accents") << QStringLiteral(
        "\u00dcberschrift f\u00fcr G\u00e4rten \u2013 na\u00efve caf\u00e9");
    QTest::newRow("ampersands") << QStringLiteral("R&D && more &");
    QTest::newRow("long word") << QStringLiteral("averyveryverylongwordthatoverflows short");
    // Letter pairs that many fonts move closer together, so a width summed from single letters
    // would differ from the measured words.
    QTest::newRow("kerning") << QStringLiteral("AV Wa To LT Ty AVAVAV");
    QTest::newRow("trailing blanks") << QStringLiteral("trailing blanks   \n  ");
    QTest::newRow("empty") << QString();
}

// Whatever the cache holds, a broken text is what the font metrics themselves give: each
// line as wide as its words and inner blanks measured one by one, lines filled greedily,
// no word lost; and a single line as wide as the whole text.
void HyperElementTest::brokenLinesMatchTheFontMetrics() {
    QFETCH(QString, text);
    CHyperSettings look;
    const CHyperFont& font = look.CurrentFont();
    // Measures with the same font but outside the line breaker, as an independent check on its
    // cached widths.
    const QFontMetrics metrics(font.Font());
    // Warm the cache from another string holding the same words, so lookups come from views.
    CHyperTextLines warm(QStringLiteral("x ") + text + QStringLiteral(" y"), font);
    warm.Break(true, 50);
    // Line feeds and carriage returns are left out on purpose: they end a paragraph and are never
    // part of a line's width.
    const auto isBlank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    // Splits a line into alternating runs of blanks and of other characters and adds up their
    // widths. "a  b" is measured as "a", two blanks and "b". Measuring the line in one piece could
    // differ where the font adjusts spacing across a word's edge.
    const auto measured = [&](const QString& run) {
        int width = 0;
        for (qsizetype i = 0; i < run.size();) {
            qsizetype j = i + 1;
            while (j < run.size() && isBlank(run[j]) == isBlank(run[i]))
                ++j;
            width += metrics.horizontalAdvance(run.mid(i, j - i));
            i = j;
        }
        return width;
    };
    // Counts the characters that have to be shown. Blanks and line ends are left out because a
    // break may swallow them.
    const auto letters = [&](const QString& run) {
        return std::count_if(run.begin(), run.end(), [&](QChar c) {
            return !isBlank(c) && c != QLatin1Char('\n') && c != QLatin1Char('\r');
        });
    };
    // A width of 1 puts each word on a line of its own, and the larger widths test how lines are
    // filled.
    for (const int width : {1, 40, 100, 150, 1000}) {
        CHyperTextLines lines(text, font);
        lines.Break(true, width);
        qsizetype shown = 0;
        int widest = 0;
        const auto& all = lines.Lines();
        for (std::size_t n = 0; n < all.size(); ++n) {
            const QString line = text.mid(all[n].Start, all[n].Length);
            QCOMPARE(all[n].Width, measured(line));
            widest = std::max(widest, all[n].Width);
            shown += letters(line);
            // A line with a blank between words must fit, since it could have been broken there. A
            // single word is exempt, because it stays whole even when it is too wide.
            if (line.trimmed().contains(QLatin1Char(' ')))
                QVERIFY(all[n].Width <= width);
            if (n + 1 == all.size())
                continue;
            // The text between two lines, which belongs to neither: the blanks swallowed at a
            // break, or a line ending.
            const int end = all[n].Start + all[n].Length;
            const QString gap = text.mid(end, all[n + 1].Start - end);
            // After an empty line or a line ending, the next line starts a new paragraph, so
            // whether its first word would have fitted proves nothing.
            if (all[n].Length == 0 || gap.contains(QLatin1Char('\n')) ||
                gap.contains(QLatin1Char('\r')))
                continue;
            // Within a paragraph the next word would not have fitted on this line.
            const QString next = text.mid(all[n + 1].Start).section(QLatin1Char(' '), 0, 0);
            // Adding the swallowed blanks and the next word must exceed the width; otherwise the
            // line was broken too early.
            QVERIFY(all[n].Width + measured(gap) + measured(next) > width);
        }
        // The same count over all lines as in the text means that no character was lost or shown
        // twice.
        QCOMPARE(shown, letters(text));
        QCOMPARE(lines.Width(), widest);
    }
    CHyperTextLines single(text, font);
    // Without wrapping the width argument plays no part, hence 0. The text is then measured in one
    // piece, so it is compared with a single advance and not with the sum of its runs.
    single.Break(false, 0);
    QCOMPARE(single.Width(), text.isEmpty() ? 0 : metrics.horizontalAdvance(text));
}

void HyperElementTest::bannerTakesTheAvailableWidth() {
    CHyperSettings look;
    auto banner = look.MakeBanner(QStringLiteral("Tools"), kFlagWrap, 6);
    QVERIFY(banner->Layout(10, 20, 500, false));
    // The banner fills all 500 pixels, however short its text is.
    QCOMPARE(banner->GetRect().Width(), 500);
    // The 6 matches the last argument given to MakeBanner; the 9 is added whatever that argument
    // is.
    QCOMPARE(banner->GetRect().Height(), look.CurrentFont().LineHeight() + 9 + 6);
    // Narrower than its text plus the inset, it fits only when forced.
    QVERIFY(!banner->Layout(0, 0, 10, false));
    QVERIFY(banner->Layout(0, 0, 10, true));
    // When forced, it takes the width its content needs, the text plus 16, and not the 10 pixels
    // available.
    QCOMPARE(banner->GetRect().Width(), look.CurrentFont().Advance(QStringLiteral("Tools")) + 16);
}

void HyperElementTest::linkColorsByState_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<uint>("text");
    QTest::addColumn<uint>("background");
    // Look: text 1, background 2, cut 3, hover 4, selected text 5, selected background 6.
    QTest::newRow("normal") << 0 << 1u << 2u;
    // Hot changes only the text colour. In the selected rows it has no effect, because selection
    // is decided first.
    QTest::newRow("hot") << kStateHot << 4u << 2u;
    QTest::newRow("selected") << kStateSelected << 5u << 6u;
    QTest::newRow("selected hot") << (kStateSelected | kStateHot) << 5u << 6u;
    // A drop target swaps the two colours it would otherwise have: 1 on 2 becomes 2 on 1, and for
    // a selected link 5 on 6 becomes 6 on 5.
    QTest::newRow("drop") << kStateDropTarget << 2u << 1u;
    QTest::newRow("selected drop") << (kStateSelected | kStateDropTarget) << 6u << 5u;
    // Cut overrides everything else. Its rows give 3 on 2 even when selected, and a drop does not
    // swap them.
    QTest::newRow("cut") << kStateCut << 3u << 2u;
    QTest::newRow("cut selected") << (kStateCut | kStateSelected) << 3u << 2u;
    QTest::newRow("cut selected drop")
        << (kStateCut | kStateSelected | kStateDropTarget) << 3u << 2u;
}

void HyperElementTest::linkColorsByState() {
    QFETCH(int, state);
    QFETCH(uint, text);
    QFETCH(uint, background);
    // Small distinct numbers in place of real colours, so a failing row shows directly which field
    // was picked.
    const SHyperLinkLook look{{1, 2, 3}, 4, 5, 6};
    const auto colors = CHyperLinkElement::ColorsForState(state, look);
    QCOMPARE(colors.Text, ColorRef{text});
    QCOMPARE(colors.Background, ColorRef{background});
}

void HyperElementTest::hotLinkUsesTheHoverFont() {
    CHyperSettings look;
    look.SetHoverColor(MakeColorRef(255, 0, 0));
    look.SetBkColor(MakeColorRef(255, 255, 255));
    auto plain = look.MakeLink(QStringLiteral("Spade"), 1, QString(), nullptr, 0);
    // Compares addresses: without a hover style, both names must refer to the very same font
    // object and not to an equal copy.
    QCOMPARE(&plain->HoverFont(), &plain->Font());
    look.SetUnderlineHover(true);
    auto link = look.MakeLink(QStringLiteral("Spade"), 1, QString(), nullptr, 0);
    QVERIFY(link->HoverFont().Font().underline());
    // Underlining applies to the hover font alone, so the link's normal font must not be touched.
    QVERIFY(!link->Font().Font().underline());
    QVERIFY(link->Layout(0, 0, 200, false));
    // Drawn hot, the text takes the hover colour; drawn normally it does not.
    QVERIFY(HasColor(Render(*link, kStateHot), QColor(255, 0, 0)));
    // The hover colour is pure red on white, so finding no such pixel means that the normal state
    // did not use it.
    QVERIFY(!HasColor(Render(*link, 0), QColor(255, 0, 0)));
}

void HyperElementTest::stripCellByState_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("cell");
    QTest::newRow("normal") << 0 << int(CHyperImageStripElement::kNormal);
    QTest::newRow("selected") << kStateSelected << int(CHyperImageStripElement::kSelected);
    QTest::newRow("hot") << kStateHot << int(CHyperImageStripElement::kHot);
    // Selection wins over hot for an ordinary item, while a cut item has separate cells for
    // selected and for hot.
    QTest::newRow("selected and hot")
        << (kStateSelected | kStateHot) << int(CHyperImageStripElement::kSelected);
    QTest::newRow("cut") << kStateCut << int(CHyperImageStripElement::kCut);
    QTest::newRow("cut selected") << (kStateCut | kStateSelected)
                                  << int(CHyperImageStripElement::kCutSelected);
    QTest::newRow("cut hot") << (kStateCut | kStateHot) << int(CHyperImageStripElement::kCutHot);
    // The strip has no cell for a drop target, so the picture stays as it is.
    QTest::newRow("drop") << kStateDropTarget << int(CHyperImageStripElement::kNormal);
}

void HyperElementTest::stripCellByState() {
    QFETCH(int, state);
    QFETCH(int, cell);
    QCOMPARE(int(CHyperImageStripElement::CellForState(state)), cell);
    // Cells listed in reverse, so the index into the six and the strip's cell differ.
    const CHyperBitmap bitmap(1, SixColourStrip());
    // Position i in this list names strip cell 5 - i. Were the list ignored, the wrong colour
    // would show.
    CHyperImageStripElement strip(bitmap, 6, {5, 4, 3, 2, 1, 0}, 0);
    QVERIFY(strip.Layout(0, 0, 100, false));
    // The pixmap is 24 pixels wide and holds 6 cells, so one cell is 4 wide.
    QCOMPARE(strip.GetRect().Width(), 4);
    QCOMPARE(strip.GetRect().Height(), 4);
    // For example, state cell 1 is drawn from strip cell 4, whose colour is (160, 95, 100).
    const int shown = 5 - cell;
    QCOMPARE(Render(strip, state).pixelColor(1, 1), QColor(40 * shown, 255 - 40 * shown, 100));
}

void HyperElementTest::placeholderTakesPlaceButNeverDraws() {
    const CHyperBitmap bitmap(1, SixColourStrip());
    CHyperImageStripElement strip(bitmap, 6, {0, 0, 0, 0, 0, 0}, kFlagPlaceholder);
    QVERIFY(strip.Layout(0, 0, 1, false)); // never refuses
    QCOMPARE(strip.GetRect().Width(), 4);
    // Cell 0 is green, so a white pixel shows that nothing was painted.
    QCOMPARE(Render(strip, 0).pixelColor(1, 1), QColor(Qt::white));
}

void HyperElementTest::dibRowsAreBottomUp() {
    // 2 x 2 pixels, rows of 6 bytes padded to 8; the first row in the buffer is the bottom.
    const std::uint8_t pixels[16] = {255, 0, 0,   0,   255, 0,   0, 0,  // bottom: blue, green
                                     0,   0, 255, 255, 255, 255, 0, 0}; // top: red, white
    // Each pixel takes three bytes in the order blue, green, red, which is why 255, 0, 0 is blue.
    // Two padded rows of 8 make the 16 bytes a picture of this size needs.
    CHyperDibElement dib(2, 2, pixels, 0);
    QVERIFY(dib.HasPixels());
    QVERIFY(dib.Layout(3, 4, 100, false));
    // Right and bottom lie just past the picture: 3 + 2 = 5 and 4 + 2 = 6.
    QCOMPARE(dib.GetRect(), (CHyperRect{3, 4, 5, 6}));
    const QImage image = Render(dib, 0);
    // The top left pixel comes from the second half of the buffer, bytes 8 to 10.
    QCOMPARE(image.pixelColor(3, 4), QColor(255, 0, 0));
    QCOMPARE(image.pixelColor(4, 4), QColor(255, 255, 255));
    QCOMPARE(image.pixelColor(3, 5), QColor(0, 0, 255));
    QCOMPARE(image.pixelColor(4, 5), QColor(0, 255, 0));
}

void HyperElementTest::shortDibBufferIsNotRead() {
    const std::uint8_t pixels[10] = {};
    CHyperDibElement dib(2, 2, pixels, 0);
    // Two padded rows need 16 bytes and only 10 are given, so the buffer is not used at all, not
    // even for the row it could fill.
    QVERIFY(!dib.HasPixels());
    QVERIFY(dib.Layout(0, 0, 100, false));
    // The size comes from the stated dimensions, so the surrounding layout is the same with or
    // without pixels.
    QCOMPARE(dib.GetRect().Width(), 2);
    // The bytes are all zero and would draw black, so white proves that nothing was drawn.
    QCOMPARE(Render(dib, 0).pixelColor(0, 0), QColor(Qt::white));
}

void HyperElementTest::maskedBitmapShowsPictureWhereMaskIsBlack() {
    // Upper half: a red left column on black; lower half: its mask, black on the left.
    QImage image(2, 4, QImage::Format_RGB32);
    image.fill(Qt::black);
    image.setPixelColor(0, 0, Qt::red);
    image.setPixelColor(0, 1, Qt::red);
    image.setPixelColor(1, 2, Qt::white);
    image.setPixelColor(1, 3, Qt::white);
    const CHyperBitmap bitmap(1, QPixmap::fromImage(image));
    CHyperMaskedBitmapElement masked(bitmap, 0);
    QVERIFY(masked.Layout(0, 0, 100, false));
    // Only the upper half counts towards the size: a bitmap 4 pixels high gives an element 2 high.
    QCOMPARE(masked.GetRect(), (CHyperRect{0, 0, 2, 2}));
    QImage target(4, 4, QImage::Format_RGB32);
    // A colour found in neither the picture nor the mask, so every pixel shows whether it was
    // painted over.
    target.fill(Qt::green);
    {
        QPainter painter(&target);
        masked.Draw(painter, 0, 0, 0);
    }
    QCOMPARE(target.pixelColor(0, 0), QColor(Qt::red));
    // The mask pixel for (1, 1) is at (1, 3) in the bitmap and is white, so the background shows
    // through.
    QCOMPARE(target.pixelColor(1, 1), QColor(Qt::green));
    // Below the element's two rows; the mask itself must never be painted onto the target.
    QCOMPARE(target.pixelColor(0, 2), QColor(Qt::green));
}

void HyperElementTest::fontCacheLookup() {
    CHyperSettings look;
    const CHyperFont& first = look.Fonts().Get(10, QStringLiteral("Verdana"), 0);
    // Equal arguments return the same object. The reference is used again after more fonts are
    // added, so the cache must not move its entries.
    QCOMPARE(&look.Fonts().Get(10, QStringLiteral("Verdana"), 0), &first);
    // The face name is compared with its case, so another spelling gets an entry of its own.
    QVERIFY(&look.Fonts().Get(10, QStringLiteral("verdana"), 0) != &first);
    QVERIFY(&look.Fonts().Get(10, QStringLiteral("Verdana"), kFontBold) != &first);
    // The face names the program uses map onto an installed face at the same size.
    QCOMPARE(first.Font().pointSize(), 10);
    QVERIFY(first.Metrics().height() > 0);

    look.SetFont(9, QStringLiteral("Verdana"), kFontBold);
    const CHyperFont* bold = &look.CurrentFont();
    const std::size_t fonts = look.Fonts().Count();
    // The font is bold already, so this must find the existing entry and not add one, as the
    // unchanged count confirms.
    look.SetBold(true);
    QCOMPARE(&look.CurrentFont(), bold);
    QCOMPARE(look.Fonts().Count(), fonts);
    look.SetBold(false);
    QCOMPARE(look.CurrentFont().Style(), 0);
    // Turning bold off changes the style only; the size set by SetFont is kept.
    QCOMPARE(look.CurrentFont().Points(), 9);
}

void HyperElementTest::layoutWidthHasAMinimum() {
    CHyperSettings look;
    look.SetLayoutWidth(50);
    // 50 is raised to the minimum of 100.
    QCOMPARE(look.LayoutWidth(), 100);
    look.SetLayoutWidth(400);
    // Larger values lose 10 pixels: 400 becomes 390.
    QCOMPARE(look.LayoutWidth(), 390);
}

// The generated main creates the application object, which fonts and pixmaps need before any test
// can run.
QTEST_MAIN(HyperElementTest)
#include "HyperElementTest.moc"

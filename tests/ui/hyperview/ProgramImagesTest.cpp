/*
 * Loads the program's bitmaps, strip cells, icons and cursors by numeric id and checks their size,
 * cell count, transparency and colour. Small helpers reduce a picture to something comparable: a
 * count of opaque pixels, a grey or not grey answer, a mean colour. A second part paints the
 * pictures on one large image, alone and in mock-ups of the panes and dialogs. There CSheet owns
 * the image and its painter, ContactSheet lays everything out through it, and the last test saves
 * the result. That test checks only that the files could be written; how the pictures look is left
 * to a person.
 */
#include "ui/hyperview/ProgramImages.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTest>

using namespace qv;

namespace {

// One row of the table below. A cell is width / cells wide, so 616 / 11 = 56 pixels for id 147 and
// 48 / 3 = 16 for id 199; the width has to divide evenly or the size check per cell fails.
struct SExpected {
    int id;
    int width; // of the whole pixmap
    int height;
    int cells;
};

// Every bitmap the program draws with, by id: strips hold their cells side by side; masked
// bitmaps come at their picture's size, their mask being the alpha channel.
const SExpected kBitmaps[] = {
    {147, 616, 24, 11}, {149, 616, 24, 11}, {255, 224, 24, 4}, {256, 224, 24, 4}, {199, 48, 9, 3},
    {259, 32, 9, 2},    {189, 24, 8, 3},    {246, 22, 11, 2},  {201, 20, 8, 2},   {188, 18, 12, 2},
    {186, 38, 12, 2},   {187, 58, 12, 2},   {185, 78, 12, 2},  {180, 98, 12, 2},  {236, 18, 12, 2},
    {233, 38, 12, 2},   {234, 58, 12, 2},   {235, 78, 12, 2},  {232, 98, 12, 2},  {195, 9, 12, 1},
    {193, 19, 12, 1},   {194, 29, 12, 1},   {192, 39, 12, 1},  {191, 49, 12, 1},  {241, 9, 12, 1},
    {238, 19, 12, 1},   {239, 29, 12, 1},   {240, 39, 12, 1},  {237, 49, 12, 1},  {207, 32, 32, 1},
    {210, 8, 8, 1},     {212, 10, 8, 1},    {245, 11, 11, 1},  {138, 13, 9, 1},   {178, 13, 9, 1},
    {170, 12, 12, 1},   {285, 8, 8, 1},     {284, 175, 27, 1},
};

// Icons have ids of their own, apart from the bitmaps: 185 is a rating strip in kBitmaps and an
// icon here. Both the icon test and the contact sheet walk this list, and the sheet has room for
// eight icons across.
const int kIcons[] = {128, 130, 182, 183, 185, 216, 217, 218};
// Shared by the cursor test and the contact sheet, which draws these in one row at a pitch of 48
// pixels.
const int kCursors[] = {105, 139, 140, 164, 165, 166};

// Counts a pixel from half opacity upwards, so the faint edge pixels of a smoothed picture do not
// add to its area. An empty image gives 0.
int OpaquePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) >= 128 ? 1 : 0;
    return count;
}

// Looks at every pixel that shows at all, however faint, and stops at the first with unequal
// channels. Fully transparent pixels are skipped because their colour means nothing. An image
// without visible pixels therefore counts as grey, so a true answer alone does not prove that
// something was drawn.
bool IsGrey(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            if (c.alpha() > 0 && (c.red() != c.green() || c.green() != c.blue()))
                return false;
        }
    }
    return true;
}

// Average colour of the visible pixels, to tell the stars from the minus discs.
QColor MeanColour(const QImage& image) {
    qint64 red = 0, green = 0, blue = 0, count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            if (c.alpha() >= 128) {
                red += c.red();
                green += c.green();
                blue += c.blue();
                ++count;
            }
        }
    }
    // Without a visible pixel the count would be 0 and the divisions below would fail; with 1 the
    // result is plain black.
    count = std::max<qint64>(count, 1);
    return QColor(int(red / count), int(green / count), int(blue / count));
}

// ---- the contact sheet: every picture, alone and where the program puts it ----

class CSheet {
public:
    // The painter works directly on m_image from here until Finish. m_image is declared before
    // m_painter, so the painter is destroyed first even if Finish is not reached.
    CSheet() : m_image(1100, 1030, QImage::Format_ARGB32_Premultiplied) {
        m_image.fill(QColor(0xE8, 0xE8, 0xE8));
        m_painter.begin(&m_image);
        m_font = QFont(QStringLiteral("DejaVu Sans"));
        m_font.setPointSize(8);
        m_painter.setFont(m_font);
    }

    // Ends the painter before the image is handed out, as an image should not be copied while it
    // is being painted on. Nothing can be drawn on the sheet after this call.
    QImage Finish() {
        m_painter.end();
        return m_image;
    }

    void Heading(int x, int y, const QString& text) {
        QFont bold = m_font;
        bold.setBold(true);
        Text(x, y, text, Qt::black, bold);
    }

    // Takes y as the top of the text, while drawText wants the baseline, hence the added ascent.
    // This lets callers place text and pictures by the same top coordinate. The sheet's own font
    // is put back afterwards, but the pen keeps the last colour.
    void Text(int x, int y, const QString& text, QColor colour, const QFont& font) {
        m_painter.setFont(font);
        m_painter.setPen(colour);
        m_painter.drawText(QPoint(x, y + QFontMetrics(font).ascent()), text);
        m_painter.setFont(m_font);
    }

    // The advance is where the next character would start, so callers add their gap to it to place
    // a picture after a text. It must be given the same font as the text was drawn in, or the
    // picture lands in the wrong place.
    int TextWidth(const QString& text, const QFont& font) const {
        return QFontMetrics(font).horizontalAdvance(text);
    }

    void Fill(const QRect& rect, QColor colour) { m_painter.fillRect(rect, colour); }

    void Pixmap(int x, int y, const QPixmap& pixmap) { m_painter.drawPixmap(x, y, pixmap); }

    // A strip's cells one by one with a gap, so each can be seen on its own.
    void Cells(int x, int y, int id) {
        // The count comes from the loader and not from kBitmaps, so a strip with a wrong count
        // also shows on the sheet.
        const int count = ProgramStripCellCount(id);
        for (int i = 0; i < count; ++i) {
            const QPixmap cell = LoadProgramStripCell(id, i);
            Pixmap(x, y, cell);
            // Steps by the real cell width plus a gap of 6: the 16 pixel cells of strip 199 start
            // 22 pixels apart.
            x += cell.width() + 6;
        }
    }

    const QFont& Font() const { return m_font; }

private:
    QImage m_image;
    QPainter m_painter;
    QFont m_font;
};

// The category tree as the pane lays it out: picture 3 pixels lower, the name right after it.
void DrawTree(CSheet& sheet, int x, int y, int stripId, QColor background) {
    // Five rows of 15 pixels starting 26 below the top end at 101, inside the height of 118; a
    // sixth row would still fit, a seventh would not.
    sheet.Fill(QRect(x, y, 250, 118), background);
    QFont bold = sheet.Font();
    bold.setBold(true);
    sheet.Text(x + 13, y + 8, QStringLiteral("CATEGORIES"), Qt::white, bold);
    struct SRow {
        int indent;
        const char* text;
        int cell; // normal, selected, cut
        QColor colour;
    };
    const SRow rows[] = {
        {0, "Gardening", 0, Qt::white},
        {0, "News and weather", 1, QColor(255, 222, 32)},
        {14, "Local papers", 0, Qt::white},
        {14, "Cut away", 2, QColor(0x60, 0x60, 0x60)},
        {0, "Travel and far places", 0, Qt::white},
    };
    int top = y + 26;
    for (const SRow& row : rows) {
        // Strip 199 has a cut cell but 259 has only two cells. The index is capped at the last
        // one, so the cut row of the topic tree shows cell min(2, 2 - 1) = 1 instead of a null
        // pixmap.
        const QPixmap cell =
            LoadProgramStripCell(stripId, std::min(row.cell, ProgramStripCellCount(stripId) - 1));
        // The name starts where the cell ends. For a tree at x = 10 and an indent of 14 the
        // picture is at 29 and, being 16 wide, puts the text at 45.
        sheet.Pixmap(x + 5 + row.indent, top + 3, cell);
        sheet.Text(x + 5 + row.indent + cell.width(), top, QString::fromLatin1(row.text),
                   row.colour, sheet.Font());
        top += 15;
    }
}

// A link row of the link pane: mark 4 pixels lower, bold name at 11, rating 4 pixels after.
void DrawLinkRow(CSheet& sheet, int x, int y, const QString& name, int markId, int markCell,
                 int ratingId, int ratingCell, QColor nameColour, bool deleted) {
    QFont bold = sheet.Font();
    bold.setBold(true);
    // The deleted mark is 11 by 11 pixels against 8 by 8 for the usual ones, so it starts 2
    // further left and 3 higher to stay roughly centred on the same spot and clear of the name.
    if (deleted)
        sheet.Pixmap(x - 2, y + 1, LoadProgramStripCell(markId, markCell));
    else
        sheet.Pixmap(x, y + 4, LoadProgramStripCell(markId, markCell));
    sheet.Text(x + 11, y, name, nameColour, bold);
    const int end = x + 11 + sheet.TextWidth(name, bold);
    // A ratingId of 0 stands for an unrated link and draws no mark.
    if (ratingId != 0)
        sheet.Pixmap(end + 4, y - 1, LoadProgramStripCell(ratingId, ratingCell));
    // The rating cell doubles as the state of the whole row: 1 means cut, which greys the address
    // and the categories here and picks the cut cell of strip 201 below. The name's colour is
    // passed in separately.
    const QColor text = ratingCell == 1 ? QColor(0xC0, 0xC0, 0xC0) : QColor(Qt::black);
    sheet.Text(x, y + 14, QStringLiteral("http://www.example.org/garden/"), text, sheet.Font());
    int cx = x + 12;
    for (const char* category : {"Gardening", "Tools"}) {
        sheet.Pixmap(cx, y + 28 + 4, LoadProgramStripCell(201, ratingCell));
        // A cell of strip 201 is 10 pixels wide, and 2 more separate it from the category's name.
        cx += 10 + 2;
        sheet.Text(cx, y + 28, QString::fromLatin1(category), text, sheet.Font());
        cx += sheet.TextWidth(QString::fromLatin1(category), sheet.Font()) + 4;
    }
}

// Paints from top to bottom with fixed coordinates on a sheet of 1100 by 1030 pixels. Blocks do
// not measure each other, so a taller or wider block means moving those after it and perhaps
// enlarging the image in CSheet. Each block fills its background first, since the pictures are
// drawn over it with their transparency.
QImage ContactSheet() {
    CSheet sheet;
    // Toolbars, on a light and on a darker bar.
    sheet.Heading(10, 8, QStringLiteral("147 / 149 toolbar, 255 / 256 help toolbar"));
    // Each bar holds the normal toolbar with the disabled one 28 pixels below it. The main strips
    // are 616 wide and end at 630, so the help strips at 650 stand clear of them.
    for (int i = 0; i < 2; ++i) {
        const QColor bar = i == 0 ? QColor(0xF4, 0xF4, 0xF4) : QColor(0xD4, 0xD0, 0xC8);
        const int y = 26 + i * 64;
        sheet.Fill(QRect(10, y, 880, 58), bar);
        sheet.Pixmap(14, y + 3, LoadProgramBitmap(147));
        sheet.Pixmap(14, y + 31, LoadProgramBitmap(149));
        sheet.Pixmap(650, y + 3, LoadProgramBitmap(255));
        sheet.Pixmap(650, y + 31, LoadProgramBitmap(256));
    }
    // The panes.
    sheet.Heading(10, 160, QStringLiteral("199 category tree, 259 topic tree"));
    DrawTree(sheet, 10, 178, 199, QColor(26, 62, 206));
    DrawTree(sheet, 270, 178, 259, QColor(58, 92, 209));
    sheet.Heading(540, 160, QStringLiteral("189 / 246 / 201 and ratings in the link pane"));
    sheet.Fill(QRect(540, 178, 350, 250), Qt::white);
    DrawLinkRow(sheet, 550, 188, QStringLiteral("Garden tools"), 189, 0, 180, 0, Qt::black, false);
    DrawLinkRow(sheet, 550, 238, QStringLiteral("Selected link"), 189, 1, 187, 0,
                QColor(200, 160, 20), false);
    DrawLinkRow(sheet, 550, 288, QStringLiteral("Poor weather"), 189, 0, 233, 0, Qt::black, false);
    DrawLinkRow(sheet, 550, 338, QStringLiteral("Cut link"), 189, 2, 185, 1,
                QColor(0xC0, 0xC0, 0xC0), false);
    DrawLinkRow(sheet, 550, 388, QStringLiteral("Deleted link"), 246, 0, 232, 0, Qt::black, true);

    // Every strip cell by cell, and the rating marks with their ids.
    sheet.Heading(10, 440, QStringLiteral("strips cell by cell (normal, selected / cut ...)"));
    int x = 10;
    // The two tree strips get the background colours their trees have above, the others white.
    for (int id : {199, 259, 189, 246, 201}) {
        sheet.Fill(QRect(x, 458, 70, 30), id == 199   ? QColor(26, 62, 206)
                                          : id == 259 ? QColor(58, 92, 209)
                                                      : QColor(Qt::white));
        sheet.Cells(x + 4, 462, id);
        sheet.Text(x + 4, 476, QString::number(id), id == 199 || id == 259 ? Qt::white : Qt::black,
                   sheet.Font());
        x += 78;
    }
    // The four lists run from the weakest rating to the strongest, and the same index means the
    // same strength in each. The ids do not follow that order: by width the positive strips go 18,
    // 38, 58, 78, 98.
    const int positive[] = {188, 186, 187, 185, 180};
    const int negative[] = {236, 233, 234, 235, 232};
    const int positiveMasked[] = {195, 193, 194, 192, 191};
    const int negativeMasked[] = {241, 238, 239, 240, 237};
    sheet.Fill(QRect(10, 496, 420, 100), Qt::white);
    sheet.Fill(QRect(440, 496, 450, 100), QColor(0xF0, 0xF0, 0xF0));
    for (int i = 0; i < 5; ++i) {
        const int y = 500 + i * 19;
        sheet.Text(14, y, QString::number(positive[i]), Qt::black, sheet.Font());
        sheet.Cells(44, y, positive[i]);
        sheet.Text(224, y, QString::number(negative[i]), Qt::black, sheet.Font());
        sheet.Cells(254, y, negative[i]);
        sheet.Text(444, y, QString::number(positiveMasked[i]), Qt::black, sheet.Font());
        sheet.Pixmap(474, y, LoadProgramBitmap(positiveMasked[i]));
        sheet.Text(534, y, QString::number(negativeMasked[i]), Qt::black, sheet.Font());
        sheet.Pixmap(564, y, LoadProgramBitmap(negativeMasked[i]));
    }
    // Masked bitmaps in a dialog, on the button face.
    sheet.Heading(
        10, 606,
        QStringLiteral("masked 207 210 212 245, dialog face; help 170 285 138 178; banner 284"));
    sheet.Fill(QRect(10, 624, 420, 76), QColor(0xF0, 0xF0, 0xF0));
    // The tallest of these, 207, is 32 pixels high and ends at 662, just above the link rows that
    // start at 666.
    x = 16;
    for (int id : {207, 210, 212, 245}) {
        const QPixmap pixmap = LoadProgramBitmap(id);
        sheet.Pixmap(x, 630, pixmap);
        x += pixmap.width() + 16;
    }
    // A link of a dialog's link list and a category path, as the dialogs lay them out.
    QFont bold = sheet.Font();
    bold.setBold(true);
    for (int row = 0; row < 2; ++row) {
        const int y = 666 + row * 16;
        sheet.Pixmap(16, y + 3, LoadProgramBitmap(row == 0 ? 210 : 245));
        const QString name = row == 0 ? QStringLiteral("Garden tools") : QStringLiteral("Old news");
        sheet.Text(30, y, name, QColor(0, 0, 0x40), bold);
        // The name starts at 30, so 34 plus its width leaves a gap of 4 before the rating, as in
        // the link pane.
        sheet.Pixmap(34 + sheet.TextWidth(name, bold), y - 1,
                     LoadProgramBitmap(row == 0 ? 192 : 239));
    }
    x = 230;
    for (const char* category : {"Gardening", "Tools"}) {
        sheet.Pixmap(x, 666 + 4, LoadProgramBitmap(212));
        sheet.Text(x + 12, 666, QString::fromLatin1(category), Qt::black, sheet.Font());
        x += 12 + sheet.TextWidth(QString::fromLatin1(category), sheet.Font()) + 3;
    }
    sheet.Fill(QRect(440, 624, 450, 76), Qt::white);
    sheet.Pixmap(446, 630, LoadProgramBitmap(284));
    // Help headings are drawn at 10 points instead of the sheet's 8. Widths for this text have to
    // be measured with these fonts and not with sheet.Font().
    QFont verdana(QStringLiteral("DejaVu Sans"));
    verdana.setPointSize(10);
    QFont verdanaBold = verdana;
    verdanaBold.setBold(true);
    sheet.Pixmap(640, 630 + 5, LoadProgramBitmap(285));
    sheet.Text(655, 630, QStringLiteral("Heading"), Qt::black, verdanaBold);
    sheet.Text(640, 660, QStringLiteral("Go to topic"), QColor(11, 57, 103), verdanaBold);
    sheet.Pixmap(640 + sheet.TextWidth(QStringLiteral("Go to topic"), verdanaBold) + 7, 660,
                 LoadProgramBitmap(170));
    sheet.Pixmap(820, 634, LoadProgramBitmap(138));
    // Id 178 has the same size as 138 but is shown on a dark blue ground, 138 on white.
    sheet.Fill(QRect(820, 660, 60, 20), QColor(10, 36, 106));
    sheet.Pixmap(824, 665, LoadProgramBitmap(178));

    // Icons at every size, and the cursors on light and dark with their hot spot in red.
    sheet.Heading(10, 710,
                  QStringLiteral("icons 128 130 182 183 185 216 217 218 at 16, 24, 32, 48"));
    sheet.Fill(QRect(10, 728, 1080, 90), Qt::white);
    x = 16;
    for (int id : kIcons) {
        const QIcon icon = LoadProgramIcon(id);
        int ix = x;
        for (int size : {16, 24, 32, 48}) {
            // Aligns the four sizes at their lower edge, y = 784: the 16 pixel icon starts at 768,
            // the 48 pixel one at 736.
            sheet.Pixmap(ix, 736 + 48 - size, icon.pixmap(size, size));
            ix += size + 2;
        }
        sheet.Text(x, 800, QString::number(id), Qt::black, sheet.Font());
        // Four sizes with their gaps take 16 + 24 + 32 + 48 + 4 * 2 = 128 pixels, which leaves 6
        // before the next icon.
        x += 134;
    }
    sheet.Heading(10, 856, QStringLiteral("cursors 105 139 140 164 165 166, hot spot red"));
    for (int row = 0; row < 2; ++row) {
        sheet.Fill(QRect(10, 874 + row * 70, 880, 64),
                   row == 0 ? QColor(Qt::white) : QColor(40, 40, 48));
        x = 16;
        for (int id : kCursors) {
            const QCursor cursor = LoadProgramCursor(id);
            sheet.Pixmap(x, 880 + row * 70, cursor.pixmap());
            // Drawn after the cursor's pixmap, otherwise the picture would cover the single red
            // pixel.
            sheet.Fill(QRect(x + cursor.hotSpot().x(), 880 + row * 70 + cursor.hotSpot().y(), 1, 1),
                       Qt::red);
            x += 48;
        }
    }
    return sheet.Finish();
}

} // namespace

// Most checks compare loader results with the tables above or with one another, so the slots do
// not depend on the order they run in.
class CProgramImagesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Test mode sends the standard paths to locations for tests, so a run stays away from the
    // user's own settings and data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void bitmapHasItsSizeAndCells_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("cells");
        // Rows are named by the id, so a failure names the bitmap and a single one can be run by
        // its number.
        for (const SExpected& e : kBitmaps)
            QTest::addRow("%d", e.id) << e.id << e.width << e.height << e.cells;
    }

    void bitmapHasItsSizeAndCells() {
        QFETCH(int, id);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, cells);
        const QPixmap pixmap = LoadProgramBitmap(id);
        QCOMPARE(pixmap.size(), QSize(width, height));
        QCOMPARE(ProgramStripCellCount(id), cells);
        // Every cell shows something and, but for the banner, leaves some background free.
        for (int i = 0; i < cells; ++i) {
            // Bitmaps that are not strips take this path too: they have one cell, and cell 0 must
            // be the whole picture.
            const QImage cell = LoadProgramStripCell(id, i).toImage();
            QCOMPARE(cell.size(), QSize(width / cells, height));
            const int opaque = OpaquePixels(cell);
            QVERIFY2(opaque > 0, qPrintable(QStringLiteral("empty cell %1").arg(i)));
            // Compares two truths: a cell has to leave pixels free exactly when it is not the
            // banner. For id 199 that means fewer than 48 / 3 * 9 = 144 opaque pixels, while the
            // banner must fill its 175 * 27 = 4725.
            QCOMPARE(opaque < width / cells * height, id != 284);
        }
        QCOMPARE(pixmap.hasAlphaChannel(), id != 284);
        // Valid cells run from 0 to cells - 1. The first index past the end and a negative one
        // must both give a null pixmap, not a neighbouring or clipped cell.
        QVERIFY(LoadProgramStripCell(id, cells).isNull());
        QVERIFY(LoadProgramStripCell(id, -1).isNull());
    }

    // The cut and disabled cells are the grey shadows of the normal ones; selected cells differ.
    void cellsOfAStripMeanTheirState_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("normal");
        QTest::addColumn<int>("other");
        QTest::addColumn<bool>("grey");
        QTest::newRow("tree folder selected") << 199 << 0 << 1 << false;
        QTest::newRow("tree folder cut") << 199 << 0 << 2 << true;
        QTest::newRow("topic book selected") << 259 << 0 << 1 << false;
        QTest::newRow("link selected") << 189 << 0 << 1 << false;
        QTest::newRow("link cut") << 189 << 0 << 2 << true;
        // The cut state has no fixed index: it is cell 2 where a strip also has a selected cell,
        // as in 199 and 189, and cell 1 in strips without one.
        QTest::newRow("deleted link cut") << 246 << 0 << 1 << true;
        QTest::newRow("category cut") << 201 << 0 << 1 << true;
        QTest::newRow("rating cut") << 180 << 0 << 1 << true;
        QTest::newRow("negative rating cut") << 232 << 0 << 1 << true;
    }

    void cellsOfAStripMeanTheirState() {
        QFETCH(int, id);
        QFETCH(int, normal);
        QFETCH(int, other);
        QFETCH(bool, grey);
        const QImage first = LoadProgramStripCell(id, normal).toImage();
        const QImage second = LoadProgramStripCell(id, other).toImage();
        QVERIFY(first != second);
        // The normal cell has to have colour, or a grey second cell would say nothing about its
        // state.
        QVERIFY(!IsGrey(first));
        QCOMPARE(IsGrey(second), grey);
    }

    void disabledToolbarImagesAreGreyShadows() {
        for (int id : {149, 256}) {
            QVERIFY(IsGrey(LoadProgramBitmap(id).toImage()));
            // Finds the coloured partner of a disabled strip: 149 - 2 = 147 and 256 - 1 = 255.
            QVERIFY(!IsGrey(LoadProgramBitmap(id - (id == 149 ? 2 : 1)).toImage()));
        }
        // The help toolbar shares Back, Forward and Locate with the main one.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(LoadProgramStripCell(255, i).toImage(),
                     LoadProgramStripCell(147, i).toImage());
        // The toolbar pictures are all different.
        for (int i = 0; i < 11; ++i)
            for (int j = i + 1; j < 11; ++j)
                QVERIFY(LoadProgramStripCell(147, i).toImage() !=
                        LoadProgramStripCell(147, j).toImage());
    }

    // More marks for stronger ratings; warm gold for good links, red for poor ones.
    void ratingMarksGrowAndNegativesStandApart() {
        // Both lists go from weakest to strongest, as the loop compares each mark with the one
        // before it.
        const int positive[] = {188, 186, 187, 185, 180};
        const int negative[] = {236, 233, 234, 235, 232};
        int previousPositive = 0;
        int previousNegative = 0;
        for (int i = 0; i < 5; ++i) {
            const QImage good = LoadProgramStripCell(positive[i], 0).toImage();
            const QImage poor = LoadProgramStripCell(negative[i], 0).toImage();
            // Growth is strict, so two strengths may not cover the same area. The start value of 0
            // also rejects an empty first mark.
            QVERIFY(OpaquePixels(good) > previousPositive);
            QVERIFY(OpaquePixels(poor) > previousNegative);
            previousPositive = OpaquePixels(good);
            previousNegative = OpaquePixels(poor);
            const QColor gold = MeanColour(good);
            const QColor red = MeanColour(poor);
            QVERIFY2(gold.hsvHue() >= 30 && gold.hsvHue() <= 60, qPrintable(gold.name()));
            // Red lies where the hue circle closes, so both ends count: 350 and 10 pass, 30 does
            // not.
            QVERIFY2(red.hsvHue() <= 15 || red.hsvHue() >= 345, qPrintable(red.name()));
            // A grey mean has a hue of -1, which would pass the test for red above; asking for
            // saturation rules it out.
            QVERIFY(gold.hsvSaturation() > 120 && red.hsvSaturation() > 120);
        }
        // The dialogs show the same marks.
        QCOMPARE(LoadProgramBitmap(191).toImage(), LoadProgramStripCell(180, 0).toImage());
        // One mark of each sign stands for the rest: the strongest positive above, the weakest
        // negative here.
        QCOMPARE(LoadProgramBitmap(241).toImage(), LoadProgramStripCell(236, 0).toImage());
    }

    void iconsComeInEverySize() {
        for (int id : kIcons) {
            const QIcon icon = LoadProgramIcon(id);
            QVERIFY2(!icon.isNull(), qPrintable(QString::number(id)));
            for (int size : {16, 24, 32, 48}) {
                const QImage image = icon.pixmap(size, size).toImage();
                // QIcon may hand out a smaller pixmap than asked for when it has none of that
                // size, so this shows that the size is really there.
                QCOMPARE(image.size(), QSize(size, size));
                // More than a quarter must be covered: over 64 of 256 pixels at size 16, over 576
                // of 2304 at 48.
                QVERIFY(OpaquePixels(image) > size * size / 4);
                QVERIFY(qAlpha(image.pixel(0, 0)) < 128); // drawn over whatever lies behind
            }
        }
    }

    void cursorsPointWithTheirHotSpot() {
        for (int id : kCursors) {
            const QCursor cursor = LoadProgramCursor(id);
            // An unknown id yields the plain arrow, so this also catches a cursor whose picture
            // was not found.
            QCOMPARE(cursor.shape(), Qt::BitmapCursor);
            const QImage image = cursor.pixmap().toImage();
            QCOMPARE(image.size(), QSize(32, 32));
            const QPoint hot = cursor.hotSpot();
            // Has to come before the pixel is read below, since the failing check leaves the
            // function and reading outside the image is not valid.
            QVERIFY(QRect(0, 0, 32, 32).contains(hot));
            // The hot spot lies on the picture: the arrow's tip, the finger tip, the bar.
            QVERIFY2(qAlpha(image.pixel(hot)) > 0, qPrintable(QString::number(id)));
        }
        // Cursors 139, 140 and 165 must not be mixed up; 139 is compared with each of the other
        // two.
        const QImage move = LoadProgramCursor(139).pixmap().toImage();
        QVERIFY(move != LoadProgramCursor(140).pixmap().toImage());
        QVERIFY(move != LoadProgramCursor(165).pixmap().toImage());
    }

    // An unknown id must not fail hard: bitmaps and icons come back null, a cursor as the usual
    // arrow. The cell count is 1 and not 0, so count - 1 remains a valid index and dividing by it
    // works.
    void unknownIdsGiveNothing() {
        QVERIFY(LoadProgramBitmap(4711).isNull());
        QVERIFY(LoadProgramIcon(4711).isNull());
        QCOMPARE(LoadProgramCursor(4711).shape(), Qt::ArrowCursor);
        QCOMPARE(ProgramStripCellCount(4711), 1);
    }

    // Writes the contact sheet, at 1x and enlarged, for a person to look at.
    void contactSheet() {
        const CTempFolder temporary("qv-pictures-");
        // Set QV_GALLERY_DIR to choose where the pictures are written; otherwise they go to the
        // temporary folder.
        const QString folder = qEnvironmentVariableIsSet("QV_GALLERY_DIR")
                                   ? qEnvironmentVariable("QV_GALLERY_DIR")
                                   : temporary.QtPath();
        QDir().mkpath(folder);
        const QImage sheet = ContactSheet();
        QVERIFY(sheet.save(QDir(folder).filePath(QStringLiteral("pictures.png"))));
        // Fast transformation repeats pixels without smoothing, so each becomes a sharp block of 3
        // by 3 and single pixels can be judged. The result is 3300 by 3090.
        const QImage large =
            sheet.scaled(sheet.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QVERIFY(large.save(QDir(folder).filePath(QStringLiteral("pictures-x3.png"))));
    }
};

// Supplies main() with the application object that must exist before a QPixmap is made. The moc
// include after it is needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(CProgramImagesTest)
#include "ProgramImagesTest.moc"

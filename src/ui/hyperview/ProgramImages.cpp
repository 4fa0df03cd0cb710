#include "ui/hyperview/ProgramImages.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <mutex>
#include <vector>

// Resources compiled into a static library are registered by hand; Qt wants the macro outside
// of any namespace.
static void RegisterProgramImageResources() {
    Q_INIT_RESOURCE(images);
}

namespace qv {

namespace {

// How a cell is derived from its drawing. The faded and disabled looks are computed from the
// normal drawing, so they always match it.
enum class ETreatment {
    None,
    Disabled,   // toolbar buttons that cannot be used: light grey on the toolbar
    CutOnLight, // cut-marked rows on white: as pale as the cut text colour (0xC0C0C0)
    CutOnDark,  // cut-marked items on the blue category pane: dim grey like its cut text
};

// One cell of a bitmap: a rectangle of a drawing, centred in the cell.
struct SCell {
    const char* source; // drawing under :/images/, rendered at its own size
    QRect rect;
    ETreatment treatment = ETreatment::None;
};

struct SBitmap {
    int id;
    QSize cellSize;
    std::vector<SCell> cells;
    bool opaque = false; // drawn on white without alpha
};

constexpr int kToolbarCellWidth = 56;
constexpr int kToolbarCellHeight = 24;
constexpr const char* kToolbar = "toolbar.svg";

SCell ToolbarCell(int index, ETreatment treatment) {
    return {kToolbar, QRect(index * kToolbarCellWidth, 0, kToolbarCellWidth, kToolbarCellHeight),
            treatment};
}

std::vector<SCell> ToolbarCells(std::initializer_list<int> indices, ETreatment treatment) {
    std::vector<SCell> cells;
    for (int index : indices)
        cells.push_back(ToolbarCell(index, treatment));
    return cells;
}

// Rating marks: one row of five stars over one row of five minus discs, 10 pixels a mark.
constexpr const char* kRatingMarks = "rating-marks.svg";
constexpr int kRatingMarkPitch = 10;
constexpr int kRatingMarkHeight = 12;

QRect RatingRect(int rating) {
    const int marks = std::abs(rating);
    const int row = rating < 0 ? 1 : 0;
    return {0, row * kRatingMarkHeight, marks * kRatingMarkPitch - 1, kRatingMarkHeight};
}

// The link pane's rating strip: the marks, and the same marks faded for a cut row.
SBitmap RatingStrip(int id, int rating) {
    const QRect rect = RatingRect(rating);
    return {id,
            rect.size(),
            {{kRatingMarks, rect, ETreatment::None}, {kRatingMarks, rect, ETreatment::CutOnLight}}};
}

// The dialogs' rating marks, painted through their mask (here: alpha) on the button face.
SBitmap RatingMasked(int id, int rating) {
    const QRect rect = RatingRect(rating);
    return {id, rect.size(), {{kRatingMarks, rect}}};
}

const std::vector<SBitmap>& Bitmaps() {
    static const std::vector<SBitmap> bitmaps = [] {
        const QSize toolbarCell(kToolbarCellWidth, kToolbarCellHeight);
        // The category tree: closed folder, open folder for the selected (expanded) item, and
        // the closed folder dimmed for a cut item.
        const QRect folderClosed(0, 0, 16, 9);
        const QRect folderOpen(16, 0, 16, 9);
        const char* folders = "199-category-folders.svg";
        // The help topic tree: closed book, open book for the selected (expanded) topic; the
        // topic list box takes the books without their right padding.
        const char* books = "259-topic-books.svg";
        const QRect bookClosed(0, 0, 16, 9);
        const QRect bookOpen(16, 0, 16, 9);
        // Links in the link pane: the link mark, gold when selected, faded when cut.
        const char* links = "189-link-marks.svg";
        const QRect link(0, 0, 8, 8);
        const QRect linkSelected(8, 0, 8, 8);
        const char* deleted = "246-deleted-link.svg";
        const QRect deletedRect(0, 0, 11, 11);
        const char* category = "201-category-mark.svg";
        const QRect categoryRect(0, 0, 10, 8);

        std::vector<SBitmap> list = {
            {147, toolbarCell, ToolbarCells({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, ETreatment::None)},
            {149, toolbarCell,
             ToolbarCells({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, ETreatment::Disabled)},
            {255, toolbarCell, ToolbarCells({0, 1, 2, 11}, ETreatment::None)},
            {256, toolbarCell, ToolbarCells({0, 1, 2, 11}, ETreatment::Disabled)},
            {199,
             folderClosed.size(),
             {{folders, folderClosed},
              {folders, folderOpen},
              {folders, folderClosed, ETreatment::CutOnDark}}},
            {259, bookClosed.size(), {{books, bookClosed}, {books, bookOpen}}},
            {138, QSize(13, 9), {{books, QRect(32, 0, 13, 9)}}},
            {178, QSize(13, 9), {{books, QRect(16, 0, 13, 9)}}},
            {189,
             link.size(),
             {{links, link}, {links, linkSelected}, {links, link, ETreatment::CutOnLight}}},
            {210, link.size(), {{links, link}}},
            {246,
             deletedRect.size(),
             {{deleted, deletedRect}, {deleted, deletedRect, ETreatment::CutOnLight}}},
            {245, deletedRect.size(), {{deleted, deletedRect}}},
            {201,
             categoryRect.size(),
             {{category, categoryRect}, {category, categoryRect, ETreatment::CutOnLight}}},
            {212, categoryRect.size(), {{category, categoryRect}}},
            {170, QSize(12, 12), {{"170-topic-arrow.svg", QRect(0, 0, 12, 12)}}},
            {285, QSize(8, 8), {{"285-heading-bullet.svg", QRect(0, 0, 8, 8)}}},
            {284, QSize(175, 27), {{"284-banner.svg", QRect(0, 0, 175, 27)}}, true},
            {207, QSize(32, 32), {{"128-program.svg", QRect(0, 0, 32, 32)}}},
        };
        // Ratings 1 to 5 and -1 to -5 of the link pane and of the dialogs.
        const int stripIds[] = {188, 186, 187, 185, 180, 236, 233, 234, 235, 232};
        const int maskedIds[] = {195, 193, 194, 192, 191, 241, 238, 239, 240, 237};
        for (int i = 0; i < 10; ++i) {
            const int rating = i < 5 ? i + 1 : -(i - 4);
            list.push_back(RatingStrip(stripIds[i], rating));
            list.push_back(RatingMasked(maskedIds[i], rating));
        }
        return list;
    }();
    return bitmaps;
}

struct SIcon {
    int id;
    const char* source;
    const char* small; // a simpler drawing for 16 pixels, or null
};

const SIcon kIcons[] = {
    {128, "128-program.svg", "128-program-16.svg"},
    {130, "130-help.svg", nullptr},
    {182, "182-link.svg", nullptr},
    {183, "183-category.svg", nullptr},
    {185, "185-grouping.svg", "185-grouping-16.svg"},
    {216, "216-favorites.svg", nullptr},
    {217, "217-html-file.svg", nullptr},
    {218, "218-hotlist.svg", nullptr},
};

struct SCursor {
    int id;
    int cell; // in the cursor drawing, 32 pixels a cell
    QPoint hotSpot;
};

constexpr const char* kCursors = "cursors.svg";
constexpr int kCursorSize = 32;

const SCursor kCursorTable[] = {
    {105, 0, QPoint(9, 1)},   // hand over a link: the finger tip
    {139, 1, QPoint(1, 1)},   // drag move: the arrow's tip
    {140, 2, QPoint(1, 1)},   // drag copy
    {164, 3, QPoint(16, 16)}, // splitter bar: between its two lines
    {165, 4, QPoint(1, 1)},   // drag move of several items
    {166, 5, QPoint(1, 1)},   // drag copy of several items
};

void EnsureResources() {
    static std::once_flag once;
    std::call_once(once, [] { RegisterProgramImageResources(); });
}

QString ResourcePath(const char* name) {
    return QStringLiteral(":/images/") + QLatin1String(name);
}

QImage RenderSvg(const QString& path, QSize size) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    if (size.isEmpty())
        size = renderer.defaultSize();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// Drawings rendered once at their own size; the cells are cut from them.
const QImage& SourceImage(const char* name) {
    static QHash<QString, QImage> cache;
    const QString path = ResourcePath(name);
    auto found = cache.find(path);
    if (found == cache.end())
        found = cache.insert(path, RenderSvg(path, QSize()));
    return *found;
}

// Maps the brightness of every pixel into the grey range [low, high], keeping its alpha.
QImage Greyed(const QImage& source, int low, int high) {
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = row[x];
            const int luma = (qRed(pixel) * 299 + qGreen(pixel) * 587 + qBlue(pixel) * 114) / 1000;
            const int grey = low + luma * (high - low) / 255;
            row[x] = qRgba(grey, grey, grey, qAlpha(pixel));
        }
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage Treated(const QImage& cell, ETreatment treatment) {
    switch (treatment) {
    case ETreatment::None:
        return cell;
    case ETreatment::Disabled:
        return Greyed(cell, 150, 238);
    case ETreatment::CutOnLight:
        return Greyed(cell, 165, 240);
    case ETreatment::CutOnDark:
        return Greyed(cell, 72, 150);
    }
    return cell;
}

QImage Compose(const SBitmap& bitmap) {
    const QSize cell = bitmap.cellSize;
    const int count = static_cast<int>(bitmap.cells.size());
    QImage strip(cell.width() * count, cell.height(), QImage::Format_ARGB32_Premultiplied);
    strip.fill(bitmap.opaque ? Qt::white : Qt::transparent);
    QPainter painter(&strip);
    for (int i = 0; i < count; ++i) {
        const SCell& part = bitmap.cells[static_cast<std::size_t>(i)];
        const QImage drawn = Treated(SourceImage(part.source).copy(part.rect), part.treatment);
        const QPoint at(i * cell.width() + (cell.width() - part.rect.width()) / 2,
                        (cell.height() - part.rect.height()) / 2);
        painter.drawImage(at, drawn);
    }
    painter.end();
    return bitmap.opaque ? strip.convertToFormat(QImage::Format_RGB32) : strip;
}

// The entry of a table for an id, or null.
template <typename Table>
auto FindById(const Table& table, int id) -> decltype(&*std::begin(table)) {
    const auto found = std::find_if(std::begin(table), std::end(table),
                                    [id](const auto& entry) { return entry.id == id; });
    return found == std::end(table) ? nullptr : &*found;
}

const SBitmap* FindBitmap(int id) {
    return FindById(Bitmaps(), id);
}

} // namespace

QPixmap LoadProgramBitmap(int id) {
    EnsureResources();
    static QHash<int, QPixmap> cache;
    if (const auto found = cache.constFind(id); found != cache.constEnd())
        return *found;
    const SBitmap* bitmap = FindBitmap(id);
    if (bitmap == nullptr)
        return {};
    const QPixmap pixmap = QPixmap::fromImage(Compose(*bitmap));
    cache.insert(id, pixmap);
    return pixmap;
}

QPixmap LoadProgramStripCell(int id, int cell) {
    const int count = ProgramStripCellCount(id);
    const QPixmap strip = LoadProgramBitmap(id);
    if (strip.isNull() || cell < 0 || cell >= count)
        return {};
    const int width = strip.width() / count;
    return strip.copy(cell * width, 0, width, strip.height());
}

QIcon LoadProgramIcon(int id) {
    EnsureResources();
    const SIcon* found = FindById(kIcons, id);
    if (found == nullptr)
        return {};
    QIcon icon;
    for (int size : {16, 24, 32, 48}) {
        const char* source = size == 16 && found->small != nullptr ? found->small : found->source;
        icon.addPixmap(QPixmap::fromImage(RenderSvg(ResourcePath(source), QSize(size, size))));
    }
    return icon;
}

QCursor LoadProgramCursor(int id) {
    EnsureResources();
    const SCursor* found = FindById(kCursorTable, id);
    if (found == nullptr)
        return QCursor(Qt::ArrowCursor);
    const QImage cell =
        SourceImage(kCursors).copy(found->cell * kCursorSize, 0, kCursorSize, kCursorSize);
    return QCursor(QPixmap::fromImage(cell), found->hotSpot.x(), found->hotSpot.y());
}

int ProgramStripCellCount(int id) {
    const SBitmap* bitmap = FindBitmap(id);
    return bitmap == nullptr ? 1 : static_cast<int>(bitmap->cells.size());
}

} // namespace qv

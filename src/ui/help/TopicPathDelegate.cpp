/*
 * Measures and paints a row as a run of book and title pairs read from TitlesRole. sizeHint and
 * paint walk the same titles with the same font and gaps, so a change to the spacing in one has to
 * be made in the other.
 */
#include "ui/help/TopicPathDelegate.h"

#include "ui/hyperview/ProgramImages.h"

#include <QPainter>

namespace qv {

namespace {

constexpr int BookClosed = 138;
constexpr int BookOpen = 178;
constexpr int LeftInset = 4;
constexpr int BookTop = 5;
constexpr int TitleGap = 6;
constexpr int StepGap = 10;
const QColor SelectedBackground(10, 36, 106);

} // namespace

QFont CTopicPathDelegate::RowFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    return font;
}

QSize CTopicPathDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    const QFontMetrics metrics(RowFont());
    int width = LeftInset;
    const QPixmap book = LoadProgramBitmap(BookClosed);
    for (const QString& title : index.data(TitlesRole).toStringList()) {
        // With a book 16 pixels wide and a title of 50, a step takes 16 + 6 + 50 + 10 = 82 pixels.
        width += book.width() + TitleGap + metrics.horizontalAdvance(title) + StepGap;
    }
    // The taller of text and book decides, plus 6 pixels: a book 16 high needs 5 + 16 = 21, so
    // with text 13 high the row is 27.
    return {width, std::max(metrics.height(), BookTop + book.height()) + 6};
}

void CTopicPathDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    painter->save();
    painter->fillRect(option.rect, selected ? SelectedBackground : QColor(Qt::white));
    painter->setFont(RowFont());
    painter->setPen(selected ? QColor(Qt::white) : QColor(Qt::black));
    // The row's width is measured with the closed book, so the two pictures need the same width
    // for the hint to fit a selected row.
    const QPixmap book = LoadProgramBitmap(selected ? BookOpen : BookClosed);
    const QFontMetrics metrics(RowFont());
    int x = option.rect.left() + LeftInset;
    for (const QString& title : index.data(TitlesRole).toStringList()) {
        painter->drawPixmap(x, option.rect.top() + BookTop, book);
        x += book.width() + TitleGap;
        const QRect text(x, option.rect.top(), metrics.horizontalAdvance(title) + 1,
                         option.rect.height());
        painter->drawText(text, Qt::AlignVCenter | Qt::AlignLeft, title);
        x += text.width() + StepGap;
    }
    if ((option.state & QStyle::State_HasFocus) != 0) {
        painter->setPen(QPen(selected ? Qt::white : Qt::black, 1, Qt::DotLine));
        // A one-pixel outline is drawn one pixel past the rectangle's right and bottom, so it is
        // shrunk to stay inside the row.
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

} // namespace qv

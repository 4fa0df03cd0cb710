/*
 * Implements an editable combo box whose list comes from a reader function and whose items are
 * drawn in two lines. Fill stores title and address under roles of their own; the delegate paints
 * from these and PageAt reads them back when an item is chosen. Opening the list goes through
 * Refill, which runs the reader again and restores the text in the edit field.
 */
#include "ui/views/BrowserComboBox.h"

#include "ui/hyperview/HyperTypes.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>

#include <algorithm>

namespace qv {

namespace {

constexpr ColorRef ItemLine = 0xC0C0C0;
constexpr int InsetX = 4;
constexpr int InsetTop = 3;

// Draws a page as two lines, into a pixmap first so that the list never flickers.
class CPageItemDelegate : public QStyledItemDelegate {
public:
    // The box becomes the delegate's parent and deletes it, so the reference lives as long as it
    // is needed. The cast is there only because a QObject parent cannot be const.
    explicit CPageItemDelegate(const CBrowserComboBox& box)
        : QStyledItemDelegate(const_cast<CBrowserComboBox*>(&box)), Box(box) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {option.rect.width(), 2 * Box.TextHeight() + 8};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QRect rect = option.rect;
        if (rect.isEmpty())
            return;
        QPixmap buffer(rect.size());
        QPainter paint(&buffer);
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        const QPalette& palette = option.palette;
        paint.fillRect(buffer.rect(), selected ? palette.color(QPalette::Highlight)
                                               : palette.color(QPalette::Base));
        paint.setPen(selected ? palette.color(QPalette::HighlightedText)
                              : palette.color(QPalette::Text));
        const int h = Box.TextHeight();
        // With H the text height, the lines start at 3 and 3 + H in an item of 2H + 8, which
        // leaves 5 pixels at the bottom; the separator takes the last of them.
        const QRect text(InsetX, InsetTop, rect.width() - 2 * InsetX, h);
        const auto line = [&](const QRect& area, const QFont& font, const QString& value) {
            paint.setFont(font);
            const QString shown =
                QFontMetrics(font).elidedText(value, Qt::ElideRight, area.width());
            paint.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
        };
        line(text, Box.BoldFont(), index.data(CBrowserComboBox::kTitleRole).toString());
        line(text.translated(0, h), Box.RegularFont(),
             index.data(CBrowserComboBox::kAddressRole).toString());
        if (index.row() < index.model()->rowCount() - 1) {
            paint.setPen(ToQColor(ItemLine));
            paint.drawLine(0, rect.height() - 1, rect.width() - 1, rect.height() - 1);
        }
        // The painter has to let go of the pixmap before it is drawn elsewhere.
        paint.end();
        painter->drawPixmap(rect.topLeft(), buffer);
    }

private:
    const CBrowserComboBox& Box;
};

} // namespace

CBrowserComboBox::CBrowserComboBox(QWidget* parent)
    : QComboBox(parent), Regular(QStringLiteral("MS Sans Serif")) {
    setObjectName(QStringLiteral("name"));
    setEditable(true);
    // Enter in the edit field must not add the typed text to the list of pages.
    setInsertPolicy(QComboBox::NoInsert);
    Regular.setPointSize(8);
    Regular.setStyleHint(QFont::SansSerif);
    Bold = Regular;
    Bold.setWeight(QFont::Bold);
    LineHeight = QFontMetrics(Regular).height();
    setItemDelegate(new CPageItemDelegate(*this));
    // The edit field is one line of the font high; the list items are two.
    lineEdit()->setMinimumHeight(LineHeight + 1);
    // activated comes only from a choice by the user, so the index changes made in Fill do not
    // emit Chosen.
    connect(this, &QComboBox::activated, this, [this](int index) {
        const CPage page = PageAt(index);
        setEditText(page.first);
        Q_EMIT Chosen(page.first, page.second);
    });
}

void CBrowserComboBox::SetPageReader(CPageReader reader) {
    Reader = std::move(reader);
    Fill();
}

void CBrowserComboBox::Fill() {
    clear();
    if (Reader) {
        for (const auto& [title, address] : Reader()) {
            addItem(title);
            setItemData(count() - 1, title, kTitleRole);
            setItemData(count() - 1, address, kAddressRole);
        }
    }
    // Adding the first item to an empty box makes it current and puts its title in the edit field;
    // this takes that back.
    setCurrentIndex(-1);
    // With a line height of 13 an item is 34 high: a filled list shows 390 / 34 = 11 items, an
    // empty one 65 / 34 = 1.
    const int itemHeight = 2 * LineHeight + 8;
    setMaxVisibleItems(std::max(1, DropDownHeight() / itemHeight));
}

void CBrowserComboBox::Refill() {
    const QString typed = currentText();
    Fill();
    setEditText(typed);
}

int CBrowserComboBox::DropDownHeight() const {
    return (count() > 0 ? 30 : 5) * LineHeight;
}

CBrowserComboBox::CPage CBrowserComboBox::PageAt(int index) const {
    if (index < 0 || index >= count())
        return {};
    return {itemData(index, kTitleRole).toString(), itemData(index, kAddressRole).toString()};
}

// The list is renewed first so that the base class sizes the popup for the new items.
void CBrowserComboBox::showPopup() {
    Refill();
    QComboBox::showPopup();
}

} // namespace qv

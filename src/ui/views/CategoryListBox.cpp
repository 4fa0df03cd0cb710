/*
 * Shows keywords as rows that spell out their path, each name with a picture before it.
 * ShowCategories works out the names of each path once, sorts by them and stores them in the row
 * beside the keyword's pointer. The delegate draws and measures from the stored names alone, so a
 * keyword renamed later shows its old name until ShowCategories runs again. SelectedCategory turns
 * the selected row back into its pointer.
 */
#include "ui/views/CategoryListBox.h"

#include "ui/hyperview/ProgramImages.h"

#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>
#include <vector>

namespace qv {

namespace {

constexpr int NamesRole = Qt::UserRole + 1;
const QColor ChosenBackground(0x0A, 0x24, 0x6A);

// Draws a row as the pictures and names of its path, and makes it a line of text and one pixel
// above and below high.
class CPathRowDelegate : public QStyledItemDelegate {
public:
    // The picture is loaded once and shared by all rows, since painting and measuring both need
    // it.
    explicit CPathRowDelegate(QObject* parent)
        : QStyledItemDelegate(parent),
          Picture(LoadProgramBitmap(CCategoryListBox::kCategoryBitmap)) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool chosen = (option.state & QStyle::State_Selected) != 0;
        // The view paints other rows with the same painter, so pen and font are put back at the
        // end.
        painter->save();
        painter->fillRect(option.rect, chosen ? ChosenBackground : QColor(Qt::white));
        painter->setPen(chosen ? QColor(Qt::white) : QColor(Qt::black));
        painter->setFont(option.font);
        const QFontMetrics metrics(option.font);
        int x = option.rect.left() + CCategoryListBox::kLeftMargin;
        const int pictureTop = option.rect.top() + (option.rect.height() - Picture.height()) / 2;
        bool first = true;
        for (const QString& name : index.data(NamesRole).toStringList()) {
            if (!first)
                x += CCategoryListBox::kCategoryGap;
            painter->drawPixmap(x, pictureTop, Picture);
            x += Picture.width() + CCategoryListBox::kPictureGap;
            const QRect text(x, option.rect.top(), metrics.horizontalAdvance(name),
                             option.rect.height());
            painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, name);
            // QRect::right is the last pixel inside the rectangle: a name starting at 20 and 30
            // wide has right 49, and the next free pixel is 50.
            x = text.right() + 1;
            first = false;
        }
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            // Copies the part common to all style options, with the row's rectangle and state; the
            // background colour belongs to the focus option and is set on its own.
            focus.QStyleOption::operator=(option);
            focus.backgroundColor = chosen ? ChosenBackground : QColor(Qt::white);
            option.widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter,
                                                  option.widget);
        }
        painter->restore();
    }

    // Has to add up the same steps as paint, or names are cut off or rows too wide. For a picture
    // 16 wide and names of 30 and 40 it gives 2 + 48 + 58 + 10 = 118, just where paint ends.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QFontMetrics metrics(option.font);
        const QStringList names = index.data(NamesRole).toStringList();
        int width = CCategoryListBox::kLeftMargin;
        for (const QString& name : names)
            width +=
                Picture.width() + CCategoryListBox::kPictureGap + metrics.horizontalAdvance(name);
        // Gaps lie between names only; max keeps a path without names from subtracting one.
        width += CCategoryListBox::kCategoryGap * std::max(0, int(names.size()) - 1);
        return {width, metrics.height() + 2};
    }

private:
    QPixmap Picture;
};

QStringList PathNames(CKeyword& keyword) {
    CKeywordList path;
    keyword.GetPath(path);
    QStringList names;
    for (const CKeyword* each : path)
        names << QString::fromStdString(each->Name);
    return names;
}

} // namespace

CCategoryListBox::CCategoryListBox(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new CPathRowDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
}

void CCategoryListBox::ShowCategories(const CKeywordList& keywords) {
    clear();
    // Sorted by the names along the path run together, as the rows read.
    std::vector<std::pair<QStringList, CKeyword*>> rows;
    for (CKeyword* keyword : keywords)
        rows.emplace_back(PathNames(*keyword), keyword);
    // The names are joined without a separator for comparing. Rows that compare equal keep the
    // order in which the keywords were passed in.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return QString::localeAwareCompare(a.first.join(QString()), b.first.join(QString())) < 0;
    });
    for (const auto& [names, keyword] : rows) {
        // The text is what a screen reader says and what a typed letter finds.
        auto* row = new QListWidgetItem(names.join(QStringLiteral(" \u203A ")), this);
        row->setData(NamesRole, names);
        // Only the pointer is kept, so the keywords have to outlive the rows, or the list has to
        // be filled again before they go.
        row->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(keyword)));
    }
}

// Asks for the selection and not for the current row, which can exist without being selected.
CKeyword* CCategoryListBox::SelectedCategory() const {
    const QList<QListWidgetItem*> chosen = selectedItems();
    return chosen.isEmpty()
               ? nullptr
               : static_cast<CKeyword*>(chosen.front()->data(Qt::UserRole).value<void*>());
}

} // namespace qv

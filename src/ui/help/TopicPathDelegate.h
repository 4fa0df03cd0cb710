#pragma once

#include <QStyledItemDelegate>

namespace qv {

// Draws a row of the Select Topic dialog: for every topic from the top of the contents down to
// the one offered, a small book and its title; white on dark blue when selected.
class CTopicPathDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The titles of a row, top first, are kept under this role.
    static constexpr int TitlesRole = Qt::UserRole + 1;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const override;

private:
    [[nodiscard]] static QFont RowFont();
};

} // namespace qv

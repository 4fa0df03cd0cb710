#pragma once

#include "core/collection/Keyword.h"

#include <QListWidget>

namespace qv {

// A list of categories to choose from, one row each: the category's path from the top level,
// every category of it as its picture and its name, sorted by the names along the path. The
// chosen row is white on dark blue; a row is chosen only by the user (or by setCurrentRow),
// never by the list taking the focus.
class CCategoryListBox : public QListWidget {
    Q_OBJECT
public:
    explicit CCategoryListBox(QWidget* parent = nullptr);

    void ShowCategories(const CKeywordList& keywords);
    // The category of the selected row; none while no row is selected.
    [[nodiscard]] CKeyword* SelectedCategory() const;

    static constexpr int kCategoryBitmap = 212;
    static constexpr int kCategoryGap = 10; // between one category's name and the next picture
    static constexpr int kPictureGap = 2;   // between a picture and its name
    static constexpr int kLeftMargin = 2;
};

} // namespace qv

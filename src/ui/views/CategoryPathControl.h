#pragma once

#include "ui/hyperview/HyperTextControl.h"

namespace qv {

class CKeyword;

// One category shown as its path from the top level down, each name after the category
// picture, on one line that never wraps and never scrolls, in the colours of the dialog
// around it. A category in the Recycle Bin is shown behind a bold "Recycle Bin".
class CCategoryPathControl : public CHyperTextControl {
    Q_OBJECT
public:
    explicit CCategoryPathControl(QWidget* parent = nullptr);

    // Replaces what is shown by the path of keyword (nothing for null).
    void ShowCategory(const CKeyword* keyword);
    // The texts shown, in order: for tests and for the dialogs' accessible names.
    [[nodiscard]] QStringList ShownTexts() const;

    static constexpr int kLayoutWidth = 10000;
    static constexpr int kCategoryBitmap = 212;

    QSize sizeHint() const override;
};

} // namespace qv

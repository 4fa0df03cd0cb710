#pragma once

// The level the text views of the program derive from (the help text, the tab strips): it
// draws the flow and computes the scroll size after the first update. Derived views build
// their content in OnFirstUpdate (and whenever it changes), react to links in OnLinkClicked
// and, as tab strips, accept drops in CanDropOnItem.

#include "ui/hyperview/HyperTextDragView.h"

namespace qv {

class CHyperTextView : public CHyperTextDragView {
    Q_OBJECT

public:
    explicit CHyperTextView(QWidget* parent = nullptr);
    ~CHyperTextView() override;

    void OnInitialUpdate() override;
    // The draw state of an element: current 1; in drop mode the drop element 8, otherwise
    // the hot link 2.
    [[nodiscard]] int StateOf(const CHyperElement* element) const;

protected:
    void OnDraw(QPainter& painter) override;
};

} // namespace qv

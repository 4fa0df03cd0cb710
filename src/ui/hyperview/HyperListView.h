#pragma once

// The list family's last level, the one derived views inherit from: it draws the rows (cut,
// selected, drop-target and hot looks) and the focus frame, and computes the scroll size once
// the derived view has filled the list.

#include "ui/hyperview/HyperListDragView.h"

namespace qv {

class CHyperListView : public CHyperListDragView {
    Q_OBJECT

public:
    explicit CHyperListView(QWidget* parent = nullptr);
    ~CHyperListView() override;

    void OnInitialUpdate() override;

    // The draw state of an element of a row: kStateCut, kStateSelected, then in drop mode
    // kStateDropTarget for the drop row, otherwise kStateHot for the hot link.
    [[nodiscard]] int DrawState(const CHyperListItem& item, const CHyperElement& element) const;

protected:
    void OnDraw(QPainter& painter) override;
};

} // namespace qv

#pragma once

// The tree family's last level, the one derived views inherit from: it draws the items (cut,
// selected, drop-target and hot looks) and the focus frame, and computes the scroll size
// once the derived view has built the tree.

#include "ui/hyperview/HyperTreeDragView.h"

namespace qv {

class CHyperTreeView : public CHyperTreeDragView {
    Q_OBJECT

public:
    explicit CHyperTreeView(QWidget* parent = nullptr);
    ~CHyperTreeView() override;

    void OnInitialUpdate() override;

    // kStateCut for the cut item, kStateSelected for the focus item, then in drop mode
    // kStateDropTarget for the drop item, otherwise kStateHot for the hot link.
    [[nodiscard]] int DrawState(const CHyperTreeItem& item, const CHyperElement& element) const;

protected:
    void OnDraw(QPainter& painter) override;
};

} // namespace qv

#pragma once

// The tree family's third level: one item marked as cut (drawn in the cut look) until the
// paste or the next cut.

#include "ui/hyperview/HyperTreeSelectView.h"

namespace qv {

class CHyperTreeEditView : public CHyperTreeSelectView {
    Q_OBJECT

public:
    explicit CHyperTreeEditView(QWidget* parent = nullptr);
    ~CHyperTreeEditView() override;

    void DeleteAllItems() override;
    // Marks one item as cut (none: no item).
    void SetCutItem(CHyperTreeItem* item);
    [[nodiscard]] CHyperTreeItem* CutItem() const { return m_cutItem; }

protected:
    void OnDeleteItem(CHyperTreeItem& item) override;
    void ForgetBranch(const CHyperTreeItem& root) override;

private:
    CHyperTreeItem* m_cutItem = nullptr;
};

} // namespace qv

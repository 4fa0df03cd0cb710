/*
 * Keeps a non-owning pointer to the one cut item. Moving the mark repaints both the old and the
 * new item, and the pointer is dropped when its item, a branch holding it or the whole tree goes.
 */
#include "ui/hyperview/HyperTreeEditView.h"

namespace qv {

CHyperTreeEditView::CHyperTreeEditView(QWidget* parent) : CHyperTreeSelectView(parent) {}

CHyperTreeEditView::~CHyperTreeEditView() = default;

void CHyperTreeEditView::SetCutItem(CHyperTreeItem* item) {
    if (item == m_cutItem)
        return;
    ShowFocusFrame(false, false);
    InvalidateItem(m_cutItem);
    m_cutItem = item;
    InvalidateItem(m_cutItem);
    ShowFocusFrame(true, false);
}

void CHyperTreeEditView::OnDeleteItem(CHyperTreeItem& item) {
    CHyperTreeSelectView::OnDeleteItem(item);
    if (m_cutItem == &item)
        m_cutItem = nullptr;
}

void CHyperTreeEditView::ForgetBranch(const CHyperTreeItem& root) {
    CHyperTreeSelectView::ForgetBranch(root);
    if (IsInBranch(m_cutItem, root))
        m_cutItem = nullptr;
}

void CHyperTreeEditView::DeleteAllItems() {
    // Cleared before the base call, so no code run during the deletion can meet a dangling cut
    // item.
    m_cutItem = nullptr;
    CHyperTreeSelectView::DeleteAllItems();
}

} // namespace qv

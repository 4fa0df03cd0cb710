#include "ui/views/KeywordEdits.h"

#include "core/document/KeywordEditReport.h"
#include "core/document/QuorvantileDoc.h"
#include "ui/views/KeywordSelector.h"
#include "ui/views/KeywordView.h"

namespace qv {

CKeywordEdits::CKeywordEdits(CKeywordView& view, CQuorvantileDoc& document, CEditPrompts& prompts)
    : View(view), Doc(document), Editor(document, prompts) {}

void CKeywordEdits::Cut(CHyperTreeItem& item) {
    if (CKeyword* keyword = CKeywordView::KeywordOf(&item)) {
        Editor.Cut(keyword);
        View.SetCutItem(&item);
    }
}

void CKeywordEdits::Copy(CHyperTreeItem& item) {
    Editor.Copy(CKeywordView::KeywordOf(&item));
}

void CKeywordEdits::Delete(CKeyword* keyword) {
    Apply(Editor.Delete(keyword));
}

void CKeywordEdits::Paste(CHyperTreeItem& item) {
    if (&item != View.RootItem() && CKeywordView::KeywordOf(&item) == nullptr) {
        return;
    }
    Apply(Editor.Paste(CKeywordView::KeywordOf(&item)));
}

void CKeywordEdits::Drop(CKeyword* keyword, CKeyword* parent, bool copy) {
    if (keyword != nullptr) {
        Apply(copy ? Editor.CopyTo(keyword, parent) : Editor.Move(keyword, parent));
    }
}

void CKeywordEdits::Apply(const CKeywordEditReport& report) {
    if (!report.Changed) {
        return;
    }
    View.RemoveKeywordItems(report.Removed);
    const CNextKeywordSelection& next = report.Select;
    if (next.Wanted && next.AfterDeletion) {
        // What went to the Recycle Bin shows below its item when that is open.
        if (CHyperTreeItem* bin = View.RecycleBinItem();
            bin != nullptr && report.Added != nullptr && !bin->Children.empty()) {
            View.Refill(*bin);
        }
        Editor.SelectAfterDeletion(&View, next);
        if (!View.Selector().SelectHierarchical(next.Keyword, next.Root, next.RecycleBin, false)) {
            View.ResetSelection();
        }
        return;
    }
    if (next.Wanted) {
        // Merged into a category of the same name: that one is shown now.
        if (View.Selector().SelectHierarchical(next.Keyword, next.Root, next.RecycleBin, true)) {
            return;
        }
    }
    // The target is the current item: opened again, it shows what arrived below it, and the
    // link pane shows its links as they are now.
    CHyperTreeItem* current = View.FocusItem();
    if (current == nullptr || !report.Reselect) {
        return;
    }
    if (current == View.RootItem()) {
        View.Refill(*current);
        current = View.RootItem();
    }
    View.ActivateItem(*current);
}

} // namespace qv

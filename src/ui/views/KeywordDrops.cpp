/*
 * Carries a category drag from its start to its end and takes in addresses dropped from outside.
 * BeginDrag stores the dragged category and opens the document's pending selection, and
 * CanDropOnItem judges an item by its kind and the dragged format. TargetDrop leaves the target in
 * the document, where DropMove and DropCopy read it back before handing the change to the view's
 * edits, so it has to run before them. EndDrag closes what BeginDrag opened. Outside drops use
 * none of this state: they find their categories from the pointer position.
 */
#include "ui/views/KeywordDrops.h"

#include "core/document/QuorvantileDoc.h"
#include "ui/views/KeywordEdits.h"
#include "ui/views/KeywordView.h"
#include "ui/views/OutsideLinks.h"
#include "ui/views/ViewFormats.h"

#include <QDragEnterEvent>
#include <QDropEvent>

namespace qv {

CKeywordDrops::CKeywordDrops(CKeywordView& view, CQuorvantileDoc& document)
    : View(view), Document(document) {}

bool CKeywordDrops::BeginDrag(unsigned& format, int& allowedEffects) {
    const CHyperTreeItem* item = View.FocusItem();
    if (!View.IsHierarchical() || item == nullptr || item == View.Root || item == View.RecycleBin ||
        CKeywordView::KeywordOf(item) == nullptr) {
        return false;
    }
    format = ViewFormats::Keyword;
    // A category in the Recycle Bin can be moved out but not copied; for a live one the caller's
    // effects stay as they came.
    if (item->Value == CKeywordView::ValueDeleted) {
        allowedEffects = kEffectMove;
    }
    DraggedKeyword = CKeywordView::KeywordOf(item);
    Document.BeginPendingSelection();
    return true;
}

bool CKeywordDrops::CanDropOnItem(CHyperTreeItem* item, unsigned format, int& effects) const {
    if (item == nullptr) {
        return false;
    }
    const bool bin = item == View.RecycleBin || item->Value == CKeywordView::ValueRecycleBin;
    const bool deleted = item->Value == CKeywordView::ValueDeleted;
    // Tested first, because the bin's item would otherwise pass the format tests below and offer a
    // copy too.
    if (bin) {
        if (Document.PendingSelection().RecycleBin) {
            return false;
        }
        effects = kEffectMove;
        return format == ViewFormats::Keyword || format == ViewFormats::Hyperlinks;
    }
    if (format == ViewFormats::Keyword && !deleted) {
        effects = kEffectsMoveCopy | kEffectsActivate;
        return true;
    }
    // Unlike a category, links are refused on the root, which has no category to hold them.
    if (format == ViewFormats::Hyperlinks && !deleted && item != View.Root) {
        effects = kEffectsMoveCopy | kEffectsActivate;
        return true;
    }
    return false;
}

void CKeywordDrops::TargetDrop() {
    CHyperTreeItem* item = View.DropItem();
    if (item == nullptr) {
        return;
    }
    if (item == View.Root) {
        // No category: the drop files at the top level. Reported all the same, so that the
        // target of an earlier drop (the Recycle Bin) does not stand for this one. The root
        // becomes the current item, as any other target does, so the tree shows what
        // arrives there.
        Document.SetDropTarget(CKeywordList(), false);
        View.Activate(*item, true);
        View.SelectItem(item);
        return;
    }
    // The bin is reported but not activated, so the current item stays as it was.
    if (item == View.RecycleBin) {
        Document.SetDropTarget(CKeywordList(), true);
        return;
    }
    CKeywordList targets;
    if (View.IsHierarchical()) {
        if (CKeyword* keyword = CKeywordView::KeywordOf(item)) {
            targets.AddTail(keyword);
        }
    } else {
        // One name path can fit several categories, so the list may hold more than one.
        Document.FindKeywordsByNamePath(CKeywordView::NamePathOf(*item), targets);
    }
    Document.SetDropTarget(targets, false);
    View.Activate(*item, true);
    View.SelectItem(item);
}

bool CKeywordDrops::DropMove(CHyperView& target) {
    const bool onBin = Document.DropOnRecycleBin();
    if (&target == &View && onBin) {
        // Deleting a category that is already in the bin would destroy it for good, so a drop from
        // bin to bin changes nothing and still counts as handled.
        if (!Document.PendingSelection().RecycleBin) {
            View.Edits().Delete(DraggedKeyword);
        }
        return true;
    }
    const CKeywordList& targets = Document.DropTargetKeywords();
    // A null parent means the top level: a drop on the root left an empty list, so the count is 0
    // and GetHead is not called.
    View.Edits().Drop(DraggedKeyword,
                      targets.GetCount() == 1 && View.DropItem() != View.Root ? targets.GetHead()
                                                                              : nullptr,
                      false);
    return true;
}

bool CKeywordDrops::DropCopy(CHyperView& target) {
    if (&target == &View && Document.DropOnRecycleBin()) {
        return false;
    }
    const CKeywordList& targets = Document.DropTargetKeywords();
    View.Edits().Drop(DraggedKeyword,
                      targets.GetCount() == 1 && View.DropItem() != View.Root ? targets.GetHead()
                                                                              : nullptr,
                      true);
    return true;
}

void CKeywordDrops::EndDrag() {
    DraggedKeyword = nullptr;
    Document.EndPendingSelection();
}

CKeywordList CKeywordDrops::CategoriesAt(const QPoint& client) const {
    CKeywordList keywords;
    const CHyperTreeItem* item = View.HitTestItem(View.ClientToDoc(client).y());
    if (item == nullptr) {
        return keywords;
    }
    if (!View.IsHierarchical()) {
        Document.FindKeywordsByNamePath(CKeywordView::NamePathOf(*item), keywords);
    } else if (item->Value == CKeywordView::ValueKeyword &&
               CKeywordView::KeywordOf(item) != nullptr) {
        keywords.AddTail(CKeywordView::KeywordOf(item));
    }
    return keywords;
}

void CKeywordDrops::OutsideDragEnter(QDragEnterEvent& event) const {
    // The position is not checked yet: Qt sends no move events after a refused enter, so the
    // pointer could never reach a category.
    MayHoldOutsideAddresses(event.mimeData()) ? event.acceptProposedAction() : event.ignore();
}

void CKeywordDrops::OutsideDragMove(QDragMoveEvent& event) const {
    const bool takes = MayHoldOutsideAddresses(event.mimeData()) &&
                       !CategoriesAt(event.position().toPoint()).IsEmpty();
    takes ? event.acceptProposedAction() : event.ignore();
}

void CKeywordDrops::OutsideDrop(QDropEvent& event) {
    event.acceptProposedAction();
    FileOutsideDrop(&View, Document, CategoriesAt(event.position().toPoint()), *event.mimeData());
}

} // namespace qv

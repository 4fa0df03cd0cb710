/*
 * Walks down the category pane's items to the one that stands for a selection, expanding each
 * level because the next step is looked for among the children of the item just opened. In the
 * tree the steps are matched by category pointer, in letter lists and search results by text. The
 * two walks report failure by returning false and leave the fallback to their callers:
 * RestoreState, SelectStored and LocateKeyword each choose their own.
 */
#include "ui/views/KeywordSelector.h"

#include "core/collection/Keyword.h"
#include "core/collection/LetterTable.h"
#include "core/document/QuorvantileDoc.h"
#include "ui/views/KeywordView.h"
#include "ui/views/SelectCategoryDialog.h"

namespace qv {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

CKeywordSelector::CKeywordSelector(CKeywordView& view, CQuorvantileDoc& document)
    : View(view), Document(document) {}

// With a keyword, root is ignored and recycleBin picks the branch to search; without one, root
// wins over recycleBin. notify is only passed on to Activate.
bool CKeywordSelector::SelectHierarchical(CKeyword* keyword, bool root, bool recycleBin,
                                          bool notify) {
    if (View.Root == nullptr) {
        return false;
    }
    if (keyword == nullptr) {
        CHyperTreeItem* item = root ? View.Root : (recycleBin ? View.RecycleBin : nullptr);
        if (item == nullptr) {
            return false;
        }
        View.Activate(*item, notify);
        View.SelectItem(item);
        return true;
    }
    CHyperTreeItem* level = View.Root;
    if (recycleBin) {
        if (View.RecycleBin == nullptr) {
            return false;
        }
        View.Expand(*View.RecycleBin);
        level = View.RecycleBin;
    }
    CKeywordList chain;
    // The path runs from the outermost category down to keyword itself: for C in B in A the loop
    // expands A, then B, and activates C.
    keyword->GetPath(chain);
    std::size_t index = 0;
    for (CKeyword* step : chain) {
        CHyperTreeItem* found = nullptr;
        for (const auto& child : level->Children) {
            if (child->Data == step) {
                found = child.get();
                break;
            }
        }
        if (found == nullptr) {
            return false;
        }
        if (++index == chain.GetCount()) {
            View.Activate(*found, notify);
            View.SelectItem(found);
            return true;
        }
        View.Expand(*found);
        level = found;
    }
    return false;
}

bool CKeywordSelector::SelectNamePath(const std::vector<std::string>& names, bool notify) {
    const CHyperTreeItemList* level = &View.Items();
    std::vector<std::string> path;
    // For the names A, B the first pass finds A, expands it with the categories of the path {A}
    // and moves to its children; the second finds B there and selects it. An empty list of names
    // gives false.
    for (std::size_t i = 0; i < names.size(); ++i) {
        CHyperTreeItem* item = CKeywordView::ChildWithText(*level, Q(names[i]));
        if (item == nullptr) {
            return false;
        }
        path.push_back(names[i]);
        if (i + 1 == names.size()) {
            View.Activate(*item, notify);
            View.SelectItem(item);
            return true;
        }
        // The path so far can name several categories; the item is expanded from the whole list
        // found.
        CKeywordList keywords;
        Document.FindKeywordsByNamePath(path, keywords);
        View.ExpandByName(*item, path, keywords);
        level = &item->Children;
    }
    return false;
}

void CKeywordSelector::SelectStored() {
    const CSelection& selection = Document.CurrentSelection();
    bool selected = false;
    if (selection.Hierarchical) {
        selected = SelectHierarchical(selection.Keywords.GetHead(), selection.RootSelected,
                                      selection.RecycleBin, false);
    } else if (!selection.Names.empty()) {
        selected = SelectNamePath(selection.Names, false);
    }
    if (!selected) {
        View.ResetSelection();
    }
}

void CKeywordSelector::RestoreState() {
    // A copy, so the values used below stay the same even if rebuilding the pane or changing the
    // mode alters the document's selection.
    const CSelection selection = Document.CurrentSelection();
    const CScrollPos position = selection.KeywordScrollPos;
    if (selection.Search) {
        View.ShowSearchResults(selection.SearchText);
        if (selection.Names.empty() || SelectNamePath(selection.Names, false)) {
            View.ScrollTo(position.x, position.y);
        } else {
            // The chosen result is no longer among the results, so the search is started anew from
            // its text.
            Document.StartSearch(nullptr, selection.SearchText, false);
        }
    } else if (selection.Hierarchical) {
        View.BuildTree(true);
        // With no category, root or Recycle Bin stored there is nothing to select, and only the
        // scroll position is put back.
        if (selection.Keywords.GetHead() != nullptr || selection.RootSelected ||
            selection.RecycleBin) {
            if (!SelectHierarchical(selection.Keywords.GetHead(), selection.RootSelected,
                                    selection.RecycleBin, false)) {
                // The category is gone: the plain tree, and the start-up default next time.
                Document.SetMode(nullptr, true, ' ', false);
                Document.ResetStartupSelection();
                return;
            }
        }
        View.ScrollTo(position.x, position.y);
    } else {
        View.BuildLetterList(selection.Letter, true);
        if (selection.Names.empty() || SelectNamePath(selection.Names, false)) {
            View.ScrollTo(position.x, position.y);
        } else {
            Document.SetMode(nullptr, false, selection.Letter, false);
        }
    }
}

void CKeywordSelector::LocateKeyword() {
    CHyperTreeItem* item = View.FocusItem();
    if (item == nullptr || View.RecycleBinShown()) {
        return;
    }
    if (!View.IsHierarchical()) {
        // Copied and narrowed to one category before SetMode changes the mode. One name can stand
        // for several categories, and then the user picks; an empty list gives null, which leads
        // to the root item below.
        const CKeywordList selected = Document.CurrentSelection().Keywords;
        CKeyword* keyword = nullptr;
        if (selected.GetCount() > 1) {
            keyword = CSelectCategoryDialog::Choose(Document, selected, &View);
            if (keyword == nullptr) {
                return; // cancelled
            }
        } else {
            keyword = selected.GetHead();
        }
        Document.SetMode(nullptr, true, ' ', true);
        if (!SelectHierarchical(keyword, keyword == nullptr, false, true)) {
            (void)SelectHierarchical(nullptr, true, false, true);
        }
        return;
    }
    CKeyword* keyword = CKeywordView::KeywordOf(item);
    // The letter is taken from the name, so an unnamed category has no list to go to, nor has an
    // item without a category, such as the root.
    if (keyword == nullptr || keyword->Name.empty()) {
        return;
    }
    Document.SetMode(nullptr, false, LetterOf(Document.LetterTable(), keyword->Name), true);
    std::vector<std::string> path;
    Document.MakeNamePath(*keyword, path);
    (void)SelectNamePath(path, true);
}

} // namespace qv

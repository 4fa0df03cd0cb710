#include "ui/views/HyperlinkEdits.h"

#include "core/document/LinkEditReport.h"
#include "core/document/QuorvantileDoc.h"
#include "core/document/ShownLinks.h"
#include "ui/views/HyperlinkView.h"
#include "ui/views/LinkMimeData.h"
#include "ui/views/PaneHost.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <unordered_map>
#include <vector>

namespace qv {

CHyperlinkEdits::CHyperlinkEdits(CHyperlinkView& view, CQuorvantileDoc& document,
                                 CEditPrompts& prompts)
    : View(view), Doc(document), Editor(document, prompts) {}

void CHyperlinkEdits::Cut(const CHyperlinkList& links) {
    if (Editor.Cut(links)) {
        View.MarkSelectedAsCut();
    }
}

// The clipboard takes ownership of the data given to setMimeData, hence release(): a smart pointer
// still holding it would delete it a second time.
void CHyperlinkEdits::Copy(const CHyperlinkList& links) {
    if (Editor.Copy(links)) {
        // Other programs take the addresses from the desktop's clipboard.
        QGuiApplication::clipboard()->setMimeData(MakeLinkMimeData(links).release());
    }
}

void CHyperlinkEdits::Delete(const CHyperlinkList& links) {
    Apply(Editor.Delete(links));
}

void CHyperlinkEdits::Paste() {
    Apply(Editor.Paste());
}

void CHyperlinkEdits::Drop(const CHyperlinkList& links, bool onList, bool copy) {
    Apply(copy ? Editor.CopyDropped(links, onList) : Editor.MoveDropped(links, onList));
}

void CHyperlinkEdits::Apply(const CLinkEditReport& report) {
    if (!report.Deleted.empty()) {
        // The rows go together: one by one, each looked up and the list measured again after
        // each, deleting thousands of links took seconds.
        std::unordered_map<const CHyperlink*, CHyperListItem*> rows;
        for (const auto& item : View.Items()) {
            if (item->Data != nullptr) {
                rows.emplace(static_cast<const CHyperlink*>(item->Data), item.get());
            }
        }
        std::vector<CHyperListItem*> going;
        for (const CHyperlink* link : report.Deleted) {
            if (const auto found = rows.find(link); found != rows.end()) {
                going.push_back(found->second);
            }
        }
        View.DeleteItems(going);
    }
    if (!report.PurgedKeywords.empty()) {
        CHintObject removed;
        removed.RemovedKeywords = &report.PurgedKeywords;
        Doc.UpdateAllViews(&View, EHint::RecordsRemoved, removed);
    }
    if (!report.Filed.empty()) {
        ShowFiled(report.Filed);
    }
    if (report.Changed) {
        View.UpdateScrollSizes();
        View.UpdateView();
        View.ReportSelection();
    }
    if (report.ActivateList) {
        View.Host.SetActivePane(&View);
        View.setFocus();
    }
}

void CHyperlinkEdits::ShowFiled(const std::vector<CHyperlink*>& filed) {
    // The selection changes once, at the end: the filed links that the pane shows.
    View.Restoring = true;
    View.SelectOnly(nullptr);
    const CShownLinks shown(Doc);
    // The rows are looked up by link in a table made once: searching the rows for each of
    // thousands of pasted links took seconds.
    std::unordered_map<const CHyperlink*, CHyperListItem*> rows;
    for (const auto& item : View.Items()) {
        if (item->Data != nullptr) {
            rows.emplace(static_cast<const CHyperlink*>(item->Data), item.get());
        }
    }
    bool rowsAdded = false;
    std::vector<const CHyperlink*> toSelect;
    for (CHyperlink* link : filed) {
        const auto found = rows.find(link);
        CHyperListItem* row = found != rows.end() ? found->second : nullptr;
        if (!shown.Shows(*link)) {
            if (row != nullptr) {
                rows.erase(found);
                View.DeleteItem(row);
            }
            continue;
        }
        if (row != nullptr) {
            View.RebuildRow(*link);
        } else {
            row = View.AddRow(*link);
            rows.emplace(link, row);
            rowsAdded = true;
        }
        toSelect.push_back(link);
    }
    // The added rows are laid out and the last one scrolled into view once, after all of them,
    // and only then selected: selecting a row measures the rows above it.
    if (rowsAdded) {
        View.EndItemUpdate();
    }
    std::vector<CHyperListItem*> selected;
    for (const CHyperlink* link : toSelect) {
        if (const auto found = rows.find(link); found != rows.end()) {
            selected.push_back(found->second);
        }
    }
    View.CHyperListSelectView::SelectAlso(selected);
    View.Restoring = false;
    View.InvalidateAll();
}

} // namespace qv

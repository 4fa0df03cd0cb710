/*
 * Runs one editing command on links and then makes the pane's rows match the outcome. Editor
 * carries out the command; Delete, Paste and Drop hand its report to Apply, which takes out rows,
 * notifies the document's views and passes filed links on to ShowFiled. Cut and Copy have no
 * report and act on the pane or the clipboard only when Editor returns true.
 */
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
    // A deleted link without a row in this pane is simply skipped.
    for (const CHyperlink* link : report.Deleted) {
        if (CHyperListItem* row = View.RowOf(link)) {
            View.DeleteItem(row);
        }
    }
    // The hint points into the report instead of copying the list, so it is good only for the
    // duration of this call.
    if (!report.PurgedKeywords.empty()) {
        CHintObject removed;
        removed.RemovedKeywords = &report.PurgedKeywords;
        Doc.UpdateAllViews(&View, EHint::RecordsRemoved, removed);
    }
    if (!report.Filed.empty()) {
        ShowFiled(report.Filed);
    }
    // Comes after the rows are in place, so that the scroll sizes and the reported selection take
    // in what ShowFiled added and selected.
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
    for (CHyperlink* link : filed) {
        CHyperListItem* row = View.RowOf(link);
        // A filed link the pane does not show loses the row it may still have, and is left out of
        // the selection.
        if (!shown.Shows(*link)) {
            if (row != nullptr) {
                View.DeleteItem(row);
            }
            continue;
        }
        if (row != nullptr) {
            View.RebuildRow(*link);
        } else {
            View.AddRow(*link);
            View.EndItemUpdate();
        }
        // Looked up again, because row is still null for a link just added. Testing Selected keeps
        // a row that is already selected from being toggled.
        if (CHyperListItem* shownRow = View.RowOf(link);
            shownRow != nullptr && !shownRow->Selected) {
            View.ToggleSelect(shownRow);
        }
    }
    View.Restoring = false;
    View.InvalidateAll();
}

} // namespace qv

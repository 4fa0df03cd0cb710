#pragma once

#include "core/collection/Hyperlink.h"
#include "core/platform/DocumentView.h"
#include "ui/hyperview/HyperListView.h"
#include "ui/views/CommandTarget.h"

#include <QBasicTimer>

#include <unordered_map>
#include <vector>

class QMimeData;

namespace qv {

class CKeyword;
class CHyperlinkEdits;
class CPaneHost;
class CQuorvantileDoc;
class CShell;

// The right pane: the links of what the document selects (a category, an alphabetical name
// path, the Recycle Bin or a search), one row per link with the lines the display settings
// ask for, in the chosen sort order. A click on a link's name opens it in the browser and
// counts the call; a click on a category in a row selects that category.
class CHyperlinkView : public CHyperListView, public CDocumentView, public CCommandTarget {
    Q_OBJECT
public:
    CHyperlinkView(CQuorvantileDoc& document, CPaneHost& host, CShell& shell,
                   QWidget* parent = nullptr);
    ~CHyperlinkView() override;

    // Shows CurrentSelection from scratch and puts back its selected links, focus and scroll
    // position (start, Back/Forward, renamed categories, new display settings).
    void FullRefresh();
    // Asks the desktop to open the link; counts the call and saves on success, tells the
    // user and changes nothing on failure.
    void OpenLink(CHyperlink& link);
    // The rows' links in display order (header and message rows left out).
    [[nodiscard]] CHyperlinkList ShownLinks() const;
    [[nodiscard]] CHyperlinkList SelectedLinks() const;
    // The text of the header row, empty without one.
    [[nodiscard]] QString HeaderText() const;
    // Whether the "no entries found" line is shown.
    [[nodiscard]] bool ShowsNoEntriesFound() const { return NoEntries; }
    [[nodiscard]] CHyperListItem* RowOf(const CHyperlink* link) const;
    // Every shown link's row (the first, should a link be shown twice), for finding the rows
    // of many links without searching the rows for each.
    [[nodiscard]] std::unordered_map<const CHyperlink*, CHyperListItem*> RowsByLink() const;
    // Selects a row as a click would (for the keyboard and for tests).
    void SelectRow(CHyperlink* link);
    // Selects exactly the rows of the links, as Ctrl-clicks from nothing would.
    void SelectRows(const CHyperlinkList& links);
    // Selects the rows of the links as well, keeping those selected already.
    void SelectAlso(const CHyperlinkList& links);

    // ---- CDocumentView ----
    void OnUpdate(CDocumentView* sender, EHint hint, const CHintObject& object) override;

    // ---- CCommandTarget ----
    [[nodiscard]] bool HandlesCommand(int id) const override;
    [[nodiscard]] bool IsCommandEnabled(int id) const override;
    void OnCommand(int id) override;

    void OnLinkClicked(int linkId, const QString& target, void* linkData,
                       CHyperListItem* item) override;
    void OnScrolled() override;

protected:
    void OnFirstUpdate() override;
    [[nodiscard]] bool CompareItems(void* oldData, void* newData) override;
    void FillItem(CHyperListItem& item) override;
    void OnSelChanged() override;
    void OnBeginDrag(unsigned& format, int& allowedEffects) override;
    bool OnDropMove(CHyperView& target) override;
    bool OnDropCopy(CHyperView& target) override;
    void OnEndDrag() override;
    [[nodiscard]] std::unique_ptr<QMimeData> DataForOtherPrograms() override;
    [[nodiscard]] bool CanDropOnItem(CHyperListItem* item, unsigned format, int& effects) override;

    // The editing work that comes with the property sheets; the commands reach these with
    // their rules checked.
    virtual void EditProperties(CHyperlink& link);
    virtual void EditNewLink(CKeyword& keyword);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // Addresses dragged from other programs become links of a selected category.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    [[nodiscard]] bool TakesOutsideDrop(const QMimeData* mime) const;

private:
    friend class CHyperlinkEdits;

    // Cut, Copy, Delete, Paste and drops, through the core's editing rules.
    [[nodiscard]] CHyperlinkEdits Edits();
    void Show();
    void AddHeader(const QString& text);
    CHyperListItem* AddRow(CHyperlink& link);
    // Rows for links already in the sort order, appended; each row is written when it comes
    // near the screen.
    void AddRows(const std::vector<CHyperlink*>& links);
    void RebuildRow(CHyperlink& link);
    // The outcome of opening a link: counted as a call when it opened and is still live.
    void LinkOpened(CHyperlink* link, bool opened);
    void ReportSelection();
    void LocateLink(CHyperlink& link);
    void OnNewLink();
    void OnLinkAdded(CHyperlink* link);
    void ShowMessage(int id);
    [[nodiscard]] bool RecycleBinShown() const;

    CQuorvantileDoc& Document;
    CPaneHost& Host;
    CShell& Shell;
    CHyperlinkList DraggedLinks;
    QBasicTimer Timer20; // deferred re-flow while a splitter or frame border is dragged
    CHyperListItem* Header = nullptr;
    QString HeaderTitle;
    bool NoEntries = false;
    bool Restoring = false; // selection changes are reported once at the end
    bool Presorted = false; // AddRows appends: the rows come in their order already
};

} // namespace qv

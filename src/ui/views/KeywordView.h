#pragma once

#include "core/collection/Keyword.h"
#include "core/platform/DocumentView.h"
#include "ui/hyperview/HyperTreeView.h"
#include "ui/views/CommandTarget.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace qv {

class CKeyword;
class CKeywordDrops;
class CKeywordEdits;
class CKeywordSelector;
class CPaneHost;
class CQuorvantileDoc;

// The left pane. In the hierarchical mode a tree: "CATEGORIES" with the categories below it
// and, last, the Recycle Bin with the deleted categories. In the alphabetical mode the names
// and synonyms filed under the current letter, each of which opens into the names that tell
// its categories apart. In a search the names and synonyms that match. Choosing an item tells
// the document what is selected; the link pane then shows its links.
class CKeywordView : public CHyperTreeView, public CDocumentView, public CCommandTarget {
    Q_OBJECT
public:
    // What an item stands for.
    enum EValue {
        ValueRoot = 0,       // "CATEGORIES"
        ValueKeyword = 1,    // a category in the tree
        ValueName = 2,       // a name or synonym in the alphabetical list or the results
        ValueSubName = 3,    // a subcategory name when the path names exactly one category
        ValueRecycleBin = 4, // "Recycle Bin"
        ValueDeleted = 5,    // a category in the Recycle Bin
    };
    static constexpr ColorRef BackgroundColor = 0xCE3E1A;

    CKeywordView(CQuorvantileDoc& document, CPaneHost& host, QWidget* parent = nullptr);
    ~CKeywordView() override;

    // Shows CurrentSelection again from scratch, falling back when it no longer exists.
    void RestoreState();
    // Locate: the same category in the other mode.
    void LocateKeyword();
    // A click on an item's link, for the keyboard and for tests.
    void ClickItem(CHyperTreeItem* item);
    // Takes out the items of categories an operation removed from the collection, each with
    // its branch. The document does not tell the panes when it destroys records; whoever asked
    // for the removal calls this at once. The records may be destroyed already: their
    // addresses only find the items, nothing is read through them.
    void RemoveKeywordItems(const std::vector<const CKeyword*>& removed);

    [[nodiscard]] CHyperTreeItem* RootItem() const { return Root; }
    [[nodiscard]] CHyperTreeItem* RecycleBinItem() const { return RecycleBin; }
    // The name path of an item: the texts from its top-level ancestor down to it.
    [[nodiscard]] static std::vector<std::string> NamePathOf(const CHyperTreeItem& item);
    // The item with this text among the given siblings (exact comparison), or null.
    [[nodiscard]] static CHyperTreeItem* ChildWithText(const CHyperTreeItemList& siblings,
                                                       const QString& text);

    // ---- CDocumentView ----
    void OnUpdate(CDocumentView* sender, EHint hint, const CHintObject& object) override;

    // ---- CCommandTarget ----
    [[nodiscard]] bool HandlesCommand(int id) const override;
    [[nodiscard]] bool IsCommandEnabled(int id) const override;
    void OnCommand(int id) override;

    void OnScrolled() override;
    void OnDragTargetDrop() override;

protected:
    void OnFirstUpdate() override;
    [[nodiscard]] bool CompareItems(void* oldData, const QString& oldText, int oldValue,
                                    void* newData, const QString& newText, int newValue) override;
    [[nodiscard]] int GetItemSpacing(void* previousData, int previousValue, void* itemData,
                                     int value) const override;
    void OnLinkClicked(int linkId, const QString& target, void* linkData,
                       CHyperTreeItem* item) override;
    [[nodiscard]] bool OnBeginDrag(unsigned& format, int& allowedEffects) override;
    bool OnDropMove(CHyperView& target) override;
    bool OnDropCopy(CHyperView& target) override;
    void OnEndDrag() override;
    [[nodiscard]] bool CanDropOnItem(CHyperTreeItem* item, unsigned format, int& effects) override;

    // The editing work that comes with the property sheet; the commands reach these with
    // their rules checked, in the hierarchical mode.
    virtual void EditProperties(CHyperTreeItem& item);
    virtual void EditNewKeyword(CHyperTreeItem& item);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // Addresses dragged from other programs become links of the category dropped on.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    friend class CKeywordDrops;
    friend class CKeywordEdits;
    friend class CKeywordSelector;

    // Cut, Copy, Delete, Paste and drops, through the core's editing rules.
    [[nodiscard]] CKeywordEdits Edits();
    // Finding the item for a stored selection, and Locate.
    [[nodiscard]] CKeywordSelector Selector();
    void PasteKeyword();
    // The hint of a removal another pane made: the items of the removed categories go.
    void OnRecordsRemoved(const CHintObject& object);
    void BuildTree(bool restoring);
    void BuildLetterList(char letter, bool restoring);
    void ShowSearchResults(const std::string& term);
    void FillKeywordItem(const QString& text, bool recycleBin);
    void FillRoot();
    CHyperTreeItem* AddKeywordItem(CKeyword* keyword, const QString& text, int value);
    void Expand(CHyperTreeItem& item);
    // The item's children made again from the document, without closing its siblings.
    void Refill(CHyperTreeItem& item);
    // Activates with notification and selects, as a click does.
    void ActivateItem(CHyperTreeItem& item);
    void ExpandByName(CHyperTreeItem& item, const std::vector<std::string>& path,
                      const CKeywordList& keywords);
    void Activate(CHyperTreeItem& item, bool notify);
    // The prompt before a hierarchical-only command in another mode; true to go on.
    [[nodiscard]] bool EnsureHierarchical();
    void OnNewKeyword();
    [[nodiscard]] bool RecycleBinShown() const;
    [[nodiscard]] bool IsHierarchical() const;
    [[nodiscard]] static CKeyword* KeywordOf(const CHyperTreeItem* item);

    CQuorvantileDoc& Document;
    CPaneHost& Host;
    CHyperTreeItem* Root = nullptr;
    CHyperTreeItem* RecycleBin = nullptr;
    // While RemoveKeywordItems runs: the records of the items being taken out, which the
    // toolkit's walks must not make the sibling spacing read.
    std::unordered_set<const void*> Removing;
    std::unique_ptr<CKeywordDrops> Drops;
};

} // namespace qv

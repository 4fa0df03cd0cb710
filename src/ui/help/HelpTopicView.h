#pragma once

#include "core/help/HelpTopic.h"
#include "core/help/HelpView.h"
#include "ui/hyperview/HyperTreeView.h"

#include <string>
#include <vector>

namespace qv {

class CHelpDoc;

// The left pane of the help window: the contents tree under "HELP TOPICS", the index of the
// names (titles, synonyms, keywords) under one letter, or the names the last search found.
// Activating a name selects every topic its path leads to and opens the names below it that
// tell those topics apart.
class CHelpTopicView : public CHyperTreeView, public CHelpView {
    Q_OBJECT
public:
    // Item values.
    static constexpr int ValueRoot = 0;
    static constexpr int ValueTopic = 1;   // a topic of the contents tree
    static constexpr int ValueName = 2;    // a name of the index or of the search results
    static constexpr int ValueSubName = 3; // below a name whose path leads to one topic

    explicit CHelpTopicView(CHelpDoc& document, QWidget* parent = nullptr);
    ~CHelpTopicView() override;

    [[nodiscard]] CHyperTreeItem* RootItem() const { return Root; }
    // Activates an item as a click on its link does.
    void ClickItem(CHyperTreeItem* item);

    void OnHelpUpdate(CHelpView* sender, EHelpHint hint) override;
    void OnScrolled() override;

protected:
    void OnFirstUpdate() override;
    [[nodiscard]] bool CompareItems(void* oldData, const QString& oldText, int oldValue,
                                    void* newData, const QString& newText, int newValue) override;
    [[nodiscard]] int GetItemSpacing(void* previousData, int previousValue, void* itemData,
                                     int value) const override;
    void OnLinkClicked(int linkId, const QString& target, void* linkData,
                       CHyperTreeItem* item) override;

private:
    [[nodiscard]] static const CHelpTopic* TopicOf(const CHyperTreeItem* item);
    [[nodiscard]] static std::vector<std::string> NamePathOf(const CHyperTreeItem& item);
    [[nodiscard]] bool SearchShown() const;
    CHyperTreeItem* AddTopicItem(const CHelpTopic* topic, const QString& text, int value);
    void FillRoot();
    void BuildTree(bool restoring);
    void Expand(CHyperTreeItem& item);
    void BuildLetterList(char letter, bool restoring);
    void ShowSearchResults();
    void ExpandByName(CHyperTreeItem& item, std::vector<std::string> path,
                      const CHelpTopicRefs& topics);
    void Activate(CHyperTreeItem& item, bool notify);
    bool SelectInTree(const CHelpTopic* topic, bool root, bool notify);
    bool SelectNamePath(const std::vector<std::string>& names, bool notify);
    void SelectStored();
    void RestoreState();
    void Locate();

    CHelpDoc& Document;
    CHyperTreeItem* Root = nullptr;
};

} // namespace qv

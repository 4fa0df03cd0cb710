#pragma once

#include "core/collection/LetterTable.h"
#include "core/help/HelpElement.h"
#include "core/help/HelpHistory.h"
#include "core/help/HelpSearchOptions.h"
#include "core/help/HelpTopic.h"
#include "core/help/HelpView.h"
#include "core/help/HelpViewState.h"

#include <string>
#include <vector>

namespace qv {

class CPrompts;
class CProfile;

// One hit of the help search: the topic and the name that matched (its title when the match
// was in the text).
struct CHelpSearchResult {
    const CHelpTopic* Topic = nullptr;
    std::string Text;
};

// The help window's document: the topic table of the help file, the text of the topic shown,
// the results of the last search, what the panes show and the Back and Forward history. The
// panes change the state only through the operations here; every change is announced to them
// with a hint. The file is read again for every topic's text, never kept open.
class CHelpDoc {
public:
    // Messages go to prompts (the help window's message box); the search options live in
    // profile, section "Help".
    CHelpDoc(CProfile& profile, CPrompts& prompts);

    // Reads the topic table; on failure tells the user and returns false.
    [[nodiscard]] bool Open(const std::string& path);

    void AddView(CHelpView* view);
    void RemoveView(CHelpView* view);

    // ---- operations (sender: the pane that asks, or null; record: a Back step) ----
    void SetMode(CHelpView* sender, bool contentsMode, char letter, bool record);
    void SelectTopic(CHelpView* sender, const CHelpTopic* topic, bool rootSelected, bool record);
    void SelectNames(CHelpView* sender, std::vector<std::string> names, CHelpTopicRefs topics,
                     bool record);
    // The first topic with this context, else the first with context 0, else nothing.
    void SelectContext(int context, bool record);
    void StartSearch(CHelpView* sender, const std::string& term, bool record);
    void ClearTopicSelection(CHelpView* sender);
    void Back();
    void Forward();
    // Asks the topic pane to find the selected topic in the other form (hint 5).
    void Locate();

    [[nodiscard]] bool CanGoBack() const { return History.CanGoBack(); }
    [[nodiscard]] bool CanGoForward() const { return History.CanGoForward(); }
    [[nodiscard]] bool CanLocate() const { return !Current.Topics.empty(); }

    // The topics a name path leads to: among the search results, or in the index.
    [[nodiscard]] CHelpTopicRefs FindTopics(const std::vector<std::string>& names,
                                            bool search) const;
    [[nodiscard]] std::vector<std::string> GetNamePath(const CHelpTopic& topic) const;
    // The topics that have a search result, in result order.
    [[nodiscard]] CHelpTopicRefs SearchResultTopics() const;

    // Stores the options; a shown search runs again (without a Back step) when they changed.
    void SetSearchOptions(const CHelpSearchOptions& options);
    [[nodiscard]] const CHelpSearchOptions& SearchOptions() const { return Options; }

    [[nodiscard]] const CHelpTopicList& Topics() const { return TopicTable; }
    [[nodiscard]] const CHelpContent& Content() const { return TopicContent; }
    [[nodiscard]] const std::vector<CHelpSearchResult>& SearchResults() const { return Results; }
    [[nodiscard]] const CHelpViewState& State() const { return Current; }
    // The panes store their scroll positions here; nothing is announced.
    [[nodiscard]] CHelpViewState& MutableState() { return Current; }
    [[nodiscard]] const CLetterTable& Letters() const { return LetterTable; }
    [[nodiscard]] const std::string& Path() const { return FilePath; }
    // Where the help window's messages go.
    [[nodiscard]] CPrompts& MessagePrompts() const { return Prompts; }

private:
    void Record(const CHelpViewState& old);
    void LoadContent();
    void RunSearch();
    void Restore(bool back);
    void Notify(CHelpView* sender, EHelpHint hint);
    void ShowError(const std::string& text);
    // Reads the file again; false (after telling the user) when it cannot be read.
    bool ReadFile(std::string& bytes);

    CProfile& Profile;
    CPrompts& Prompts;
    std::string FilePath;
    CHelpTopicList TopicTable;
    CHelpContent TopicContent;
    std::vector<CHelpSearchResult> Results;
    CHelpViewState Current;
    CHelpHistory History;
    CHelpSearchOptions Options;
    CLetterTable LetterTable;
    std::vector<CHelpView*> Views;
};

} // namespace qv

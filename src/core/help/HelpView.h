#pragma once

namespace qv {

// What the help document tells its views. Sent synchronously to every registered view except
// the sender, in the order the views were registered (help bar, topic pane, text pane).
enum class EHelpHint : int {
    // SetMode; rebuild the topic pane for the new mode and letter, mark the mode in the bar.
    ModeChanged = 1,
    // SelectTopic, SelectNames, ClearTopicSelection; show the selection and the topic's text.
    SelectionChanged = 2,
    // StartSearch; list the search results, clear the text.
    SearchStarted = 3,
    // Back and Forward; show the state again from scratch, scroll positions included.
    StateRestored = 4,
    // The Locate command; the topic pane finds the selected topic in the other form.
    Locate = 5,
};

// A pane of the help window.
class CHelpView {
public:
    virtual ~CHelpView() = default;
    virtual void OnHelpUpdate(CHelpView* sender, EHelpHint hint) = 0;
};

} // namespace qv

/*
 * Keeps the help window's state in one place: an operation changes Current, refreshes search
 * results or topic text where needed, optionally stores the previous state for Back, and then
 * tells the registered views. The order matters, because a view reacts to a hint by reading the
 * document, so everything it may read must be ready before Notify. Current and the search results
 * point at topics owned by the topic table. The help file is read anew for topic text and text
 * searches, and problems reading it are shown through the prompts.
 */
#include "core/help/HelpDoc.h"

#include "core/collection/FileBytes.h"
#include "core/collection/TextMatcher.h"
#include "core/help/HelpFile.h"
#include "core/help/HelpFileReader.h"
#include "core/help/HelpNamePaths.h"
#include "core/help/HelpTexts.h"
#include "core/platform/Prompts.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace qv {

CHelpDoc::CHelpDoc(CProfile& profile, CPrompts& prompts) : Profile(profile), Prompts(prompts) {
    Options.Load(Profile);
    BuildLetterTable(LetterTable);
}

void CHelpDoc::ShowError(const std::string& text) {
    CMessage message;
    message.Text = text;
    message.Icon = EIcon::Warning;
    (void)Prompts.ShowMessage(message);
}

// Missing has its reason replaced by the system's text for "no such file", so the message ends
// with a cause as it does for a failed read. The message goes out here; callers only stop or carry
// on without the bytes.
bool CHelpDoc::ReadFile(std::string& bytes) {
    std::string error;
    switch (ReadFileBytes(FilePath, bytes, error)) {
    case EFileRead::Read:
        return true;
    case EFileRead::Missing:
        error = std::strerror(ENOENT);
        break;
    case EFileRead::Failed:
        break;
    }
    ShowError(FormatHelpText(help::CannotOpenText, FilePath) + "\n\n" + error);
    return false;
}

bool CHelpDoc::Open(const std::string& path) {
    FilePath = path;
    std::string bytes;
    if (!ReadFile(bytes)) {
        return false;
    }
    // The reader only views bytes, so the string has to stay alive and unchanged until the table
    // has been read.
    CHelpFile file(bytes);
    const CHelpReadResult result = ReadTopicTable(file, TopicTable);
    if (!result.Ok()) {
        ShowError(HelpReadMessage(result, path));
        return false;
    }
    // Topics in the view state are bare pointers into the topic table, so the state starts empty
    // once the table has been filled.
    Current = CHelpViewState();
    return true;
}

void CHelpDoc::AddView(CHelpView* view) {
    Views.push_back(view);
}

void CHelpDoc::RemoveView(CHelpView* view) {
    Views.erase(std::remove(Views.begin(), Views.end(), view), Views.end());
}

void CHelpDoc::Notify(CHelpView* sender, EHelpHint hint) {
    // A view may go away while the others are told; a copy keeps the walk valid.
    const std::vector<CHelpView*> views = Views;
    for (CHelpView* view : views) {
        // The live list is searched before the pointer is used: a view removed by an earlier call
        // in this walk is still in the copy but must not be called. A view added during the walk
        // does not get this hint.
        if (view != sender && std::find(Views.begin(), Views.end(), view) != Views.end()) {
            view->OnHelpUpdate(sender, hint);
        }
    }
}

// Expects Current to hold the new state already and old the one before it; old is what gets
// pushed, since Back has to return there. An unchanged state adds no step.
void CHelpDoc::Record(const CHelpViewState& old) {
    if (old.SameAs(Current)) {
        return;
    }
    // Landing on a topic from an empty contents tree, or on a name of the letter list just
    // shown, completes the step that showed the tree or the list: no step of its own.
    if (old.SelectsNothing() && Current.ContentsMode &&
        (!Current.Topics.empty() || Current.RootSelected)) {
        return;
    }
    // Search and term are compared too, so the first pick among the results of a search also
    // belongs to the step that started it. Going from no names to {"a"} under the same letter adds
    // nothing, while going from {"a"} to {"b"} is pushed.
    if (!old.ContentsMode && !Current.ContentsMode && old.Letter == Current.Letter &&
        old.Search == Current.Search && old.SearchTerm == Current.SearchTerm && old.Names.empty() &&
        !Current.Names.empty()) {
        return;
    }
    History.Push(old);
}

// Switching the mode drops selection, search, results and loaded text together, so nothing from
// the previous mode shows up in the new one.
void CHelpDoc::SetMode(CHelpView* sender, bool contentsMode, char letter, bool record) {
    const CHelpViewState old = Current;
    Current.ContentsMode = contentsMode;
    Current.Letter = letter;
    Current.Topics.clear();
    Current.Names.clear();
    Current.RootSelected = false;
    Current.Search = false;
    Current.SearchTerm.clear();
    Results.clear();
    TopicContent.clear();
    if (record) {
        Record(old);
    }
    Notify(sender, EHelpHint::ModeChanged);
}

// Only contents mode takes over the topic and the root flag; otherwise the selection in Current
// stays as it is. In both cases the text is loaded again and the views are told. A null topic
// leaves the selection empty.
void CHelpDoc::SelectTopic(CHelpView* sender, const CHelpTopic* topic, bool rootSelected,
                           bool record) {
    const CHelpViewState old = Current;
    if (Current.ContentsMode) {
        Current.Topics.clear();
        if (topic != nullptr) {
            Current.Topics.push_back(topic);
        }
        Current.Names.clear();
        Current.Search = false;
        Current.SearchTerm.clear();
        Current.RootSelected = rootSelected;
    }
    Results.clear();
    if (record) {
        Record(old);
    }
    LoadContent();
    Notify(sender, EHelpHint::SelectionChanged);
}

// The counterpart of SelectTopic for the letter list and the search, ignored as a selection in
// contents mode. Search and its term are left alone, so picking a result keeps the search shown.
void CHelpDoc::SelectNames(CHelpView* sender, std::vector<std::string> names, CHelpTopicRefs topics,
                           bool record) {
    const CHelpViewState old = Current;
    if (!Current.ContentsMode) {
        Current.Names = std::move(names);
        Current.Topics = std::move(topics);
        Current.RootSelected = false;
    }
    if (record) {
        Record(old);
    }
    LoadContent();
    Notify(sender, EHelpHint::SelectionChanged);
}

void CHelpDoc::SelectContext(int context, bool record) {
    if (!Current.ContentsMode) {
        // Both calls may record, yet they make one Back step: SetMode pushes the state before the
        // switch, and Record then skips the step from the empty contents tree to the topic.
        SetMode(nullptr, true, ' ', record);
    }
    const auto withContext = [&](int wanted) -> const CHelpTopic* {
        const auto found =
            std::find_if(TopicTable.begin(), TopicTable.end(),
                         [&](const auto& topic) { return topic->Context == wanted; });
        return found != TopicTable.end() ? found->get() : nullptr;
    };
    const CHelpTopic* topic = withContext(context);
    if (topic == nullptr) {
        topic = withContext(0);
    }
    SelectTopic(nullptr, topic, false, record);
}

// The term may be a reference to Current.SearchTerm itself, as SetSearchOptions passes it, so it
// must be assigned before anything clears that field. The search runs before the views are told,
// so they find the new results.
void CHelpDoc::StartSearch(CHelpView* sender, const std::string& term, bool record) {
    const CHelpViewState old = Current;
    Current.Search = true;
    Current.SearchTerm = term;
    Current.ContentsMode = false;
    Current.Letter = ' ';
    Current.Topics.clear();
    Current.Names.clear();
    Current.RootSelected = false;
    RunSearch();
    TopicContent.clear();
    if (record) {
        Record(old);
    }
    Notify(sender, EHelpHint::SearchStarted);
}

void CHelpDoc::ClearTopicSelection(CHelpView* sender) {
    Current.Topics.clear();
    Current.Names.clear();
    Current.RootSelected = false;
    Current.Search = false;
    Current.SearchTerm.clear();
    Results.clear();
    TopicContent.clear();
    Notify(sender, EHelpHint::SelectionChanged);
}

void CHelpDoc::Restore(bool back) {
    // Search and term are copied first because the history call overwrites Current.
    const bool searchShown = Current.Search;
    const std::string termShown = Current.SearchTerm;
    if (!(back ? History.Back(Current) : History.Forward(Current))) {
        return;
    }
    // History brings back the search term but not the hits, so they are computed again when
    // another search, or none, was shown. With the same term the present results are kept.
    if (Current.Search && (!searchShown || Current.SearchTerm != termShown)) {
        RunSearch();
    }
    LoadContent();
    Notify(nullptr, EHelpHint::StateRestored);
}

void CHelpDoc::Back() {
    Restore(true);
}

void CHelpDoc::Forward() {
    Restore(false);
}

void CHelpDoc::Locate() {
    if (CanLocate()) {
        Notify(nullptr, EHelpHint::Locate);
    }
}

// Text is shown only for exactly one selected topic that has some; with none or several selected,
// or an unreadable file, the content stays empty.
void CHelpDoc::LoadContent() {
    TopicContent.clear();
    if (Current.Topics.size() != 1 || !Current.Topics.front()->HasText()) {
        return;
    }
    std::string bytes;
    if (!ReadFile(bytes)) {
        return;
    }
    CHelpFile file(bytes);
    const CHelpReadResult result =
        ReadContent(file, Current.Topics.front()->TextOffset, TopicContent);
    if (!result.Ok()) {
        // What was read before the damage stays on screen.
        ShowError(HelpReadMessage(result, FilePath));
    }
}

// Gives a topic at most one result, trying the title first, then its synonyms and keywords, then
// its text. Results follow the order of the topic table.
void CHelpDoc::RunSearch() {
    Results.clear();
    if (!Current.Search) {
        return;
    }
    const CTextMatcher matcher(Current.SearchTerm, Options.WholeWords, Options.CaseSensitive);
    std::string bytes;
    // The file is read once for all topics. If that fails, the search goes on with titles and
    // names alone, as empty bytes switch off the text part below.
    if (Options.InText && !ReadFile(bytes)) {
        bytes.clear();
    }
    for (const auto& topic : TopicTable) {
        if (Options.InTopics) {
            if (matcher.Matches(topic->Title)) {
                Results.push_back({topic.get(), topic->Title});
                continue;
            }
            const std::string* name = nullptr;
            for (const auto* list : {&topic->Synonyms, &topic->Keywords}) {
                for (const std::string& candidate : *list) {
                    // The first match wins: with a matching synonym and a matching keyword, the
                    // result carries the synonym.
                    if (name == nullptr && matcher.Matches(candidate)) {
                        name = &candidate;
                    }
                }
            }
            if (name != nullptr) {
                Results.push_back({topic.get(), *name});
                continue;
            }
        }
        if (Options.InText && topic->HasText() && !bytes.empty()) {
            // Each topic gets its own reader, because CHelpFile keeps its first failure and would
            // refuse every later Seek, hiding the topics after a damaged one.
            CHelpFile file(bytes);
            CHelpContent content;
            // A damaged block is searched as far as it could be read.
            (void)ReadContent(file, topic->TextOffset, content);
            if (std::any_of(content.begin(), content.end(),
                            [&](const auto& element) { return element->Matches(matcher); })) {
                Results.push_back({topic.get(), topic->Title});
            }
        }
    }
}

CHelpTopicRefs CHelpDoc::SearchResultTopics() const {
    CHelpTopicRefs topics;
    for (const CHelpSearchResult& result : Results) {
        // Only the first hit of a topic counts, which keeps the result order.
        if (std::find(topics.begin(), topics.end(), result.Topic) == topics.end()) {
            topics.push_back(result.Topic);
        }
    }
    return topics;
}

CHelpTopicRefs CHelpDoc::FindTopics(const std::vector<std::string>& names, bool search) const {
    if (search) {
        return CHelpNamePaths::FindAmong(SearchResultTopics(), names);
    }
    return CHelpNamePaths(TopicTable).FindInIndex(names);
}

std::vector<std::string> CHelpDoc::GetNamePath(const CHelpTopic& topic) const {
    return CHelpNamePaths(TopicTable).NamePathOf(topic);
}

void CHelpDoc::SetSearchOptions(const CHelpSearchOptions& options) {
    const bool changed = !(options == Options);
    Options = options;
    Options.Save(Profile);
    // The options are stored before this point, so the repeated search already uses them.
    if (changed && Current.Search && !Current.SearchTerm.empty()) {
        StartSearch(nullptr, Current.SearchTerm, false);
    }
}

} // namespace qv

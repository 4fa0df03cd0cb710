/*
 * Shows the help topics in one of three ways: as a tree built from the topics' parent links, as
 * the names under one letter, or as search results. The document holds the mode and the selection;
 * its hints arrive in OnHelpUpdate, which rebuilds the items or moves the selection. A click goes
 * the other way, through Activate, which tells the document and then opens the item. Branches are
 * filled when they are opened, so a stored selection is reached by opening one level after
 * another.
 */
#include "ui/help/HelpTopicView.h"

#include "core/collection/LetterTable.h"
#include "core/collection/StringTable.h"
#include "core/collection/TextCompare.h"
#include "core/help/HelpDoc.h"
#include "core/help/HelpNamePaths.h"
#include "ui/help/SelectTopicDialog.h"

#include <algorithm>
#include <unordered_set>

namespace qv {

namespace {

constexpr ColorRef PaneColor = 0xD15C3A; // RGB 58, 92, 209
constexpr ColorRef White = 0xFFFFFF;
constexpr ColorRef SelectedText = 0x20DEFF; // RGB 255, 222, 32
constexpr ColorRef Hover = 0x88E8FF;        // RGB 255, 232, 136
constexpr int TreeMargin = 5;
constexpr int ListMargin = 11;
constexpr int ExtraSpace = 6;

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

CHelpTopicView::CHelpTopicView(CHelpDoc& document, QWidget* parent)
    : CHyperTreeView(parent), Document(document) {
    setObjectName(QStringLiteral("HelpTopicView"));
    SetBackgroundColor(PaneColor);
    SetItemSpacing(1);
    SetTopMargin(14);
    SetLeftMargin(TreeMargin);
    setFrameShape(QFrame::NoFrame);
    Document.AddView(this);
}

CHelpTopicView::~CHelpTopicView() {
    Document.RemoveView(this);
}

const CHelpTopic* CHelpTopicView::TopicOf(const CHyperTreeItem* item) {
    return item != nullptr ? static_cast<const CHelpTopic*>(item->Data) : nullptr;
}

bool CHelpTopicView::SearchShown() const {
    return Document.State().Search;
}

void CHelpTopicView::OnFirstUpdate() {
    RestoreState();
}

// ---- items ----

void CHelpTopicView::FillRoot() {
    SetIndent(8);
    SetBold(true);
    SetTextColor(White);
    SetBkColor(PaneColor);
    SetSelBkColor(PaneColor);
    SetHoverColor(Hover);
    SetSelTextColor(SelectedText);
    AddLink(Q(LoadString(ids::HelpTopics)), 0, QString(), nullptr, kFlagFocus);
    ExtendItem(2);
}

CHyperTreeItem* CHelpTopicView::AddTopicItem(const CHelpTopic* topic, const QString& text,
                                             int value) {
    CHyperTreeItem* item = AddItem(const_cast<CHelpTopic*>(topic), text, value);
    SetBold(false);
    SetTextColor(White);
    SetBkColor(PaneColor);
    SetSelBkColor(PaneColor);
    SetHoverColor(Hover);
    SetSelTextColor(SelectedText);
    MoveBy(0, 3);
    AddImageStrip(259, 2, SHyperStripCells{0, 1, 0, 0, 1, 0}, 0);
    MoveBy(0, -3);
    SetIndent(7);
    AddLink(text, 0, QString(), nullptr, kFlagFocus);
    return item;
}

// True when the old item belongs after the new one: an old Order of 5 against a new one of 2 gives
// true. Order counts only between two tree topics or two sub-names; other names, and topics of
// equal Order, go by collated text.
bool CHelpTopicView::CompareItems(void* oldData, const QString& oldText, int oldValue,
                                  void* newData, const QString& newText, int newValue) {
    const auto* oldTopic = static_cast<const CHelpTopic*>(oldData);
    const auto* newTopic = static_cast<const CHelpTopic*>(newData);
    const bool ordered =
        oldValue == newValue && (oldValue == ValueTopic || oldValue == ValueSubName);
    if (ordered && oldTopic != nullptr && newTopic != nullptr &&
        oldTopic->Order != newTopic->Order) {
        return newTopic->Order < oldTopic->Order;
    }
    return CompareCollate(oldText.toStdString(), newText.toStdString()) > 0;
}

int CHelpTopicView::GetItemSpacing(void*, int previousValue, void* itemData, int value) const {
    const auto* topic = static_cast<const CHelpTopic*>(itemData);
    // The extra space comes only between neighbors of the same value, so an item that follows one
    // of another value gets none.
    if (value == previousValue && (value == ValueTopic || value == ValueSubName) &&
        topic != nullptr && topic->HasExtraSpace()) {
        return ExtraSpace;
    }
    return 0;
}

// ---- building ----

void CHelpTopicView::BuildTree(bool restoring) {
    // Root points at an item that DeleteAllItems is about to remove, so it is cleared first. The
    // two list builders leave it null, which makes SelectInTree return false.
    Root = nullptr;
    SetLeftMargin(TreeMargin);
    DeleteAllItems();
    Root = AddItem(nullptr, QStringLiteral("Root"), ValueRoot);
    FillRoot();
    Expand(*Root);
    UpdateScrollSizes();
    UpdateView();
    // During a restore the document's selection must survive, since it is what the view is being
    // brought in line with.
    if (!restoring) {
        Document.ClearTopicSelection(this);
    }
}

// Fills the item with the topics whose Parent is the item's own topic. The root has no topic, so a
// null parent picks the top-level ones. Deeper topics get their items only when their own parent
// is expanded.
void CHelpTopicView::Expand(CHyperTreeItem& item) {
    // One branch open per level: the siblings close first.
    CollapseChildren(item.Parent);
    BeginChildren(&item);
    const CHelpTopic* parent = TopicOf(&item);
    for (const auto& topic : Document.Topics()) {
        if (topic->Parent == parent) {
            AddTopicItem(topic.get(), Q(topic->DisplayTitle()), ValueTopic);
        }
    }
    EndChildren();
}

// Lists the titles, synonyms and keywords that belong to the letter, once per text. When several
// topics share a text the first keeps the entry, and Activate later finds the others by name.
void CHelpTopicView::BuildLetterList(char letter, bool restoring) {
    Root = nullptr;
    SetLeftMargin(ListMargin);
    DeleteAllItems();
    std::unordered_set<std::string> shown;
    const auto offer = [&](const CHelpTopic* topic, const std::string& text) {
        if (HasLetter(Document.Letters(), text, letter) && shown.insert(text).second) {
            AddTopicItem(topic, Q(text), ValueName);
        }
    };
    for (const auto& topic : Document.Topics()) {
        // A secondary topic below another secondary one does not offer its title, though its
        // synonyms and keywords still count.
        const bool underSecondary = topic->Parent != nullptr && topic->Parent->IsSecondary();
        if (!(topic->IsSecondary() && underSecondary)) {
            offer(topic.get(), topic->Title);
        }
        for (const std::string& synonym : topic->Synonyms) {
            offer(topic.get(), synonym);
        }
        for (const std::string& keyword : topic->Keywords) {
            offer(topic.get(), keyword);
        }
    }
    UpdateScrollSizes();
    UpdateView();
    if (!restoring) {
        Document.ClearTopicSelection(this);
    }
}

void CHelpTopicView::ShowSearchResults() {
    Root = nullptr;
    SetLeftMargin(ListMargin);
    DeleteAllItems();
    std::unordered_set<std::string> shown;
    for (const CHelpSearchResult& result : Document.SearchResults()) {
        if (shown.insert(result.Text).second) {
            AddTopicItem(result.Topic, Q(result.Text), ValueName);
        }
    }
    UpdateScrollSizes();
    UpdateView();
}

// Collects the texts upward and turns them round, outermost first: "Paper" below "Printing" gives
// {"Printing", "Paper"}. The path has at least one name, which ExpandByName needs for
// names.front().
std::vector<std::string> CHelpTopicView::NamePathOf(const CHyperTreeItem& item) {
    std::vector<std::string> path;
    for (const CHyperTreeItem* walk = &item; walk != nullptr; walk = walk->Parent) {
        path.push_back(walk->Text.toStdString());
    }
    std::reverse(path.begin(), path.end());
    return path;
}

// Fills the item with what lies below its topic or tells its topics apart. One topic opens into
// the topics below it, several into the parents that distinguish them and, if no parent does, into
// the topics themselves. The path comes by value because the search for a useful level may
// lengthen it.
void CHelpTopicView::ExpandByName(CHyperTreeItem& item, std::vector<std::string> path,
                                  const CHelpTopicRefs& topics) {
    CollapseChildren(item.Parent);
    BeginChildren(&item);
    const bool search = SearchShown();
    const bool single = topics.size() == 1;
    const CHelpNamePaths paths(Document.Topics());
    CHelpTopicRefs pool;
    if (search) {
        pool = Document.SearchResultTopics();
    } else {
        const bool secondary = paths.TakesSecondary(path);
        for (const auto& topic : Document.Topics()) {
            if (secondary || !topic->IsSecondary()) {
                pool.push_back(topic.get());
            }
        }
    }
    const auto candidatesFor = [&](const std::vector<std::string>& names) {
        CHelpTopicRefs candidates;
        const auto add = [&](const CHelpTopic* topic) {
            if (std::find(candidates.begin(), candidates.end(), topic) == candidates.end()) {
                candidates.push_back(topic);
            }
        };
        for (const CHelpTopic* topic : pool) {
            if (!CHelpNamePaths::LeadsTo(*topic, names)) {
                continue;
            }
            std::vector<const CHelpTopic*> chain;
            for (const CHelpTopic* walk = topic; walk != nullptr; walk = walk->Parent) {
                chain.insert(chain.begin(), walk);
            }
            if (single) {
                // A single topic reached through a keyword gets no sub-items: each topic in the
                // pool is passed over and the list stays empty.
                if (topics.front()->HasKeyword(names.front())) {
                    continue;
                }
                // Up from the topic to the first one the path names: its child on the way
                // down is what the name opens into.
                for (std::size_t i = chain.size(); i-- > 0;) {
                    // With the chain Files, Printing, Paper and a path that names Printing, Paper
                    // is added. If Paper itself is the one named, this chain has nothing below it
                    // and adds nothing.
                    if (CHelpNamePaths::NamesTopic(*chain[i], names)) {
                        if (i + 1 < chain.size()) {
                            add(chain[i + 1]);
                        }
                        break;
                    }
                }
            } else if (!CHelpNamePaths::NamesTopic(*chain.front(), names)) {
                // Down from the top to the first one the path names: its parent tells the
                // equal names apart.
                for (std::size_t i = 1; i < chain.size(); ++i) {
                    // With the chain Files, Printing, Paper and a path that names Paper, Printing
                    // is added. A chain whose top topic is named has no parent to offer and was
                    // left out above.
                    if (CHelpNamePaths::NamesTopic(*chain[i], names)) {
                        add(chain[i - 1]);
                        break;
                    }
                }
            }
        }
        return candidates;
    };
    CHelpTopicRefs candidates = candidatesFor(path);
    // One title shared by every candidate that tells nothing apart: look one level further.
    for (std::size_t guard = 0; !single && !candidates.empty() && guard < Document.Topics().size();
         ++guard) {
        const std::string& title = candidates.front()->Title;
        const bool same = std::all_of(candidates.begin(), candidates.end(),
                                      [&](const CHelpTopic* c) { return c->Title == title; });
        std::vector<std::string> longer = path;
        longer.push_back(title);
        // Go on only if adding the shared title still finds as many topics. Three topics called
        // Margins, all below topics titled Printing, would give one entry that separates nothing,
        // so the path grows to {"Margins", "Printing"} and the next level is tried. The guard ends
        // the loop after at most as many rounds as there are topics.
        if (!same || Document.FindTopics(longer, search).size() != topics.size()) {
            break;
        }
        path = std::move(longer);
        candidates = candidatesFor(path);
    }
    const bool themselves = !single && candidates.empty();
    // No parent separates them, so the topics themselves are listed, here even with equal titles,
    // since dropping one would leave it without an entry.
    if (themselves) {
        candidates = topics;
    }
    std::unordered_set<std::string> shown;
    for (const CHelpTopic* candidate : candidates) {
        if (themselves || shown.insert(candidate->Title).second) {
            // ValueSubName lets CompareItems sort the topics below a single one by their Order,
            // while ValueName sorts by text.
            AddTopicItem(candidate, Q(candidate->DisplayTitle()),
                         single ? ValueSubName : ValueName);
        }
    }
    EndChildren();
}

// ---- activating and selecting ----

void CHelpTopicView::Activate(CHyperTreeItem& item, bool notify) {
    if (Document.State().ContentsMode) {
        if (item.Value == ValueRoot) {
            CollapseChildren(&item);
            if (notify) {
                Document.SelectTopic(this, nullptr, true, true);
            }
        } else if (const CHelpTopic* topic = TopicOf(&item)) {
            if (notify) {
                Document.SelectTopic(this, topic, false, true);
            }
            Expand(item);
        }
        UpdateScrollSizes();
        return;
    }
    const std::vector<std::string> path = NamePathOf(item);
    const CHelpTopicRefs topics = Document.FindTopics(path, SearchShown());
    if (notify) {
        Document.SelectNames(this, path, topics, true);
    }
    ExpandByName(item, path, topics);
    UpdateScrollSizes();
}

void CHelpTopicView::OnLinkClicked(int, const QString&, void*, CHyperTreeItem* item) {
    if (item != nullptr) {
        Activate(*item, true);
    }
}

void CHelpTopicView::ClickItem(CHyperTreeItem* item) {
    if (item == nullptr) {
        return;
    }
    Activate(*item, true);
    SelectItem(item);
}

bool CHelpTopicView::SelectInTree(const CHelpTopic* topic, bool root, bool notify) {
    if (Root == nullptr) {
        return false;
    }
    if (topic == nullptr) {
        if (!root) {
            return false;
        }
        Activate(*Root, notify);
        SelectItem(Root);
        return true;
    }
    std::vector<const CHelpTopic*> chain;
    for (const CHelpTopic* walk = topic; walk != nullptr; walk = walk->Parent) {
        chain.insert(chain.begin(), walk);
    }
    CHyperTreeItem* level = Root;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        CHyperTreeItem* found = nullptr;
        for (const auto& child : level->Children) {
            if (child->Data == chain[i]) {
                found = child.get();
                break;
            }
        }
        if (found == nullptr) {
            return false;
        }
        if (i + 1 == chain.size()) {
            Activate(*found, notify);
            SelectItem(found);
            EnsureVisible(found);
            return true;
        }
        // The next level has no items until this one is expanded. For the chain Files, Printing,
        // Paper the first two are expanded and only Paper is activated.
        Expand(*found);
        level = found;
    }
    return false;
}

// Walks down from the top-level items by text. For {"Printing", "Paper"} it opens Printing with
// the path {"Printing"} and then looks for Paper among the new children. An empty list, or a name
// that is not there, returns false, and levels opened on the way stay open.
bool CHelpTopicView::SelectNamePath(const std::vector<std::string>& names, bool notify) {
    const CHyperTreeItemList* level = &Items();
    for (std::size_t i = 0; i < names.size(); ++i) {
        CHyperTreeItem* item = nullptr;
        for (const auto& candidate : *level) {
            if (candidate->Text == Q(names[i])) {
                item = candidate.get();
                break;
            }
        }
        if (item == nullptr) {
            return false;
        }
        if (i + 1 == names.size()) {
            Activate(*item, notify);
            SelectItem(item);
            EnsureVisible(item);
            return true;
        }
        const std::vector<std::string> path(names.begin(),
                                            names.begin() + static_cast<std::ptrdiff_t>(i + 1));
        ExpandByName(*item, path, Document.FindTopics(path, SearchShown()));
        level = &item->Children;
    }
    return false;
}

void CHelpTopicView::SelectStored() {
    const CHelpViewState& state = Document.State();
    bool selected = false;
    if (state.ContentsMode) {
        selected = SelectInTree(state.Topics.empty() ? nullptr : state.Topics.front(),
                                state.RootSelected, false);
    } else if (!state.Names.empty()) {
        selected = SelectNamePath(state.Names, false);
    }
    // Nothing stored, or an item that cannot be reached, leaves the pane without a selection.
    if (!selected) {
        ResetSelection();
    }
    UpdateScrollSizes();
}

void CHelpTopicView::RestoreState() {
    // A copy, not a reference: scrolling while the items are rebuilt makes OnScrolled write to the
    // document's state, and the position needed for the last step would be lost.
    const CHelpViewState state = Document.State();
    const auto fallBack = [this] { Document.SetMode(nullptr, true, ' ', false); };
    if (state.Search) {
        ShowSearchResults();
        // Stored names that no longer lead to an item send the view back to the contents, and the
        // stored scroll position is not applied.
        if (!state.Names.empty() && !SelectNamePath(state.Names, false)) {
            fallBack();
            return;
        }
    } else if (state.ContentsMode) {
        BuildTree(true);
        if (!state.Topics.empty() || state.RootSelected) {
            if (!SelectInTree(state.Topics.empty() ? nullptr : state.Topics.front(),
                              state.RootSelected, false)) {
                fallBack();
                return;
            }
        }
    } else {
        BuildLetterList(state.Letter, true);
        if (!state.Names.empty() && !SelectNamePath(state.Names, false)) {
            fallBack();
            return;
        }
    }
    UpdateScrollSizes();
    ScrollTo(state.TreeScrollX, state.TreeScrollY);
}

void CHelpTopicView::Locate() {
    const CHelpViewState& state = Document.State();
    if (!state.ContentsMode) {
        const CHelpTopic* topic = nullptr;
        if (state.Topics.size() == 1) {
            topic = state.Topics.front();
        } else if (state.Topics.size() > 1) {
            // Several topics can stand behind one name, so the user picks one; cancelling leaves
            // mode and selection as they are.
            CSelectTopicDialog dialog(state.Topics, window());
            if (dialog.exec() != QDialog::Accepted || dialog.ChosenTopic() == nullptr) {
                return;
            }
            topic = dialog.ChosenTopic();
        }
        if (topic == nullptr) {
            return;
        }
        // SelectInTree needs the tree that is built on ModeChanged, so the mode is switched first.
        // That rebuild clears the document's topic selection, which is why the topic was taken
        // from the state before.
        Document.SetMode(nullptr, true, ' ', true);
        SelectInTree(topic, false, true);
        return;
    }
    const CHelpTopic* topic = TopicOf(FocusItem());
    if (topic == nullptr || topic->Title.empty()) {
        return;
    }
    // The path is taken before the mode changes, because the rebuild removes the focused item.
    const std::vector<std::string> path = Document.GetNamePath(*topic);
    if (path.empty()) {
        return;
    }
    Document.SetMode(nullptr, false, LetterOf(Document.Letters(), path.front()), true);
    SelectNamePath(path, true);
}

void CHelpTopicView::OnHelpUpdate(CHelpView*, EHelpHint hint) {
    const CHelpViewState& state = Document.State();
    switch (hint) {
    case EHelpHint::ModeChanged:
        if (state.ContentsMode) {
            BuildTree(false);
        } else {
            BuildLetterList(state.Letter, false);
        }
        break;
    case EHelpHint::SelectionChanged:
        SelectStored();
        break;
    case EHelpHint::SearchStarted:
        ShowSearchResults();
        break;
    case EHelpHint::StateRestored:
        RestoreState();
        break;
    case EHelpHint::Locate:
        Locate();
        break;
    }
}

void CHelpTopicView::OnScrolled() {
    // Keeps the position in the document, where RestoreState finds it again.
    const QPoint position = ScrollPosition();
    Document.MutableState().TreeScrollX = position.x();
    Document.MutableState().TreeScrollY = position.y();
}

} // namespace qv

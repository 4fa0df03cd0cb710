/*
 * Shows the bar with the Categories link, the links A to Z, the search field and its two links,
 * and turns clicks into mode changes, searches or a command to the host. Build lays out the
 * elements for the current Look, and FitToWidth tries the looks from roomiest to tightest until
 * one fits the window. A build deletes the old elements and sets Categories, Letters, Field,
 * Search and Options anew, so pointers to elements must not be kept across it. Highlight then has
 * to run again to mark the link for the document's selection.
 */
#include "ui/views/KeywordTabView.h"

#include "core/collection/StringTable.h"
#include "core/document/QuorvantileDoc.h"
#include "core/platform/Prompts.h"
#include "ui/hyperview/HyperEditElement.h"
#include "ui/hyperview/HyperFont.h"
#include "ui/hyperview/UiText.h"
#include "ui/views/CommandIds.h"
#include "ui/views/PaneHost.h"
#include "ui/views/ViewFormats.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace qv {

namespace {

constexpr ColorRef White = 0xFFFFFF;
constexpr ColorRef Separator = 0xD4D4D4;
constexpr ColorRef SelectedText = 0x20DEFF;
constexpr ColorRef Hover = 0x88E8FF;

// The 26 letters share LinkLetter; the link's target text tells them apart in OnLinkClicked.
enum ELink { LinkCategories = 0, LinkLetter = 1, LinkSearch = 2, LinkSearchOptions = 3 };

// The gaps and the field's width of each look, roomiest first.
struct CLookSizes {
    int LeftMargin;
    int PartGap; // around the separator and before the field
    int LetterGap;
    int FieldWidth;
    int LinkGap; // between the field and the links after it
};
// Indexed by ELook, so the order must match it. The letter gaps alone take 26 x 6 = 156 in the
// first look and 26 x 1 = 26 in the last.
constexpr CLookSizes LookSizes[] = {{13, 10, 6, 100, 8}, {8, 6, 3, 80, 6}, {4, 3, 1, 64, 4}};
// Room between the search field's frame and its text.
constexpr int FieldTextMargin = 3;

void ShowPlain(CPrompts& prompts, int id) {
    CMessage message;
    message.Text = std::string(LoadString(id));
    message.HelpId = id;
    prompts.ShowMessage(message);
}

} // namespace

CKeywordTabView::CKeywordTabView(CQuorvantileDoc& document, CPaneHost& host, QWidget* parent)
    : CHyperTextView(parent), Document(document), Host(host) {
    setObjectName(QStringLiteral("KeywordTabView"));
    SetBackgroundColor(BarColor);
    SetTopMargin(9);
    SetBottomMargin(0);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::ClickFocus);
    // From here on the document can call OnUpdate, even before OnFirstUpdate has built the
    // elements; until then OnUpdate and FitToWidth return early.
    Document.AddView(*this);
}

CKeywordTabView::~CKeywordTabView() {
    Document.RemoveView(*this);
    ForgetField();
}

void CKeywordTabView::ForgetField() {
    // The field's editor sends events while it is destroyed, after its element is gone: the
    // filter must not look at either then.
    if (Field != nullptr) {
        Field->Edit()->removeEventFilter(this);
        Field = nullptr;
    }
}

CHyperLinkElement* CKeywordTabView::LetterLink(char letter) const {
    // A character outside A to Z, such as a digit, has no link, and Highlight then makes no
    // element current. 'C' gives index 2.
    if (letter < 'A' || letter > 'Z') {
        return nullptr;
    }
    return Letters[letter - 'A'];
}

void CKeywordTabView::OnFirstUpdate() {
    Build();
    Highlight();
    FitToWidth();
}

void CKeywordTabView::Build() {
    // Typing goes on across a rebuild for a new width.
    const bool typing = Field != nullptr && Field->Edit()->hasFocus();
    // Read before ForgetField and DeleteAllItems, which take the old field away; SetText puts the
    // text into the new one.
    const QString typed = Field != nullptr ? Field->GetText() : QString();
    const CLookSizes& sizes = LookSizes[static_cast<int>(Look)];
    ForgetField();
    DeleteAllItems();
    SetLeftMargin(sizes.LeftMargin);
    SetBold(true);
    SetTextColor(White);
    SetBkColor(BarColor);
    SetSelBkColor(BarColor);
    SetSelTextColor(SelectedText);
    SetHoverColor(Hover);
    Categories = &AddLink(UiText(ids::Categories), LinkCategories, QString(), nullptr, 0);

    MoveBy(sizes.PartGap, 0);
    SetBold(false);
    SetTextColor(Separator);
    AddText(QStringLiteral("|"), 0);

    MoveBy(sizes.PartGap, 0);
    SetBold(true);
    SetTextColor(White);
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const QString text(QLatin1Char{letter});
        Letters[letter - 'A'] = &AddLink(text, LinkLetter, text, nullptr, 0);
        MoveBy(sizes.LetterGap, 0);
    }

    // The field is raised by 3 and the links after it are lowered by 3 again, which brings them
    // back to the letters' line.
    MoveBy(sizes.PartGap, -3);
    SetBold(false);
    Field = &AddEditField(sizes.FieldWidth, 20);
    Field->Edit()->setObjectName(QStringLiteral("SearchField"));
    Field->Edit()->setTextMargins(FieldTextMargin, 0, FieldTextMargin, 0);
    Field->Edit()->installEventFilter(this);
    connect(Field->Edit(), &QLineEdit::returnPressed, this, &CKeywordTabView::RunSearch);
    Field->SetText(typed);

    MoveBy(sizes.LinkGap, 3);
    SetBold(true);
    Search = &AddLink(UiText(ids::Search), LinkSearch, QString(), nullptr, 0);
    MoveBy(sizes.LinkGap, 0);
    Options = &AddLink(UiText(ids::SearchOptions), LinkSearchOptions, QString(), nullptr, 0);
    UpdateView();
    // The right end of the last link plus a margin as wide as the left one. FitToWidth uses it as
    // the known width of this look from now on.
    NeededWidth[static_cast<int>(Look)] = ContentRight() + sizes.LeftMargin;
    if (typing) {
        Field->Edit()->setFocus();
    }
}

int CKeywordTabView::ContentRight() const {
    return Options != nullptr ? Options->GetRect().Right : 0;
}

void CKeywordTabView::resizeEvent(QResizeEvent* event) {
    CHyperTextView::resizeEvent(event);
    FitToWidth();
}

void CKeywordTabView::FitToWidth() {
    if (Categories == nullptr) {
        return; // not built yet
    }
    const int width = viewport()->width();
    const ELook before = Look;
    for (const ELook look : {ELook::Roomy, ELook::Compact, ELook::Tight}) {
        // A width of 0 means the look has not been measured; Build then fills in the very array
        // entry that needed refers to. With Roomy at 900 and a window of 700, Compact is built and
        // measured, and at 680 it fits and ends the loop. Tight is taken without a test because
        // nothing narrower is left.
        int& needed = NeededWidth[static_cast<int>(look)];
        if (needed == 0 && look != ELook::Tight) {
            Look = look; // measured by building it once
            Build();
        }
        if (look == ELook::Tight || needed <= width) {
            // Build again when another look was built last, and also when this look is not the one
            // at the start: its elements may come from measuring, without a Highlight.
            if (look != Look || look != before) {
                Look = look;
                Build();
                Highlight();
            }
            break;
        }
    }
    UpdateScrollSizes();
}

void CKeywordTabView::UpdateScrollSizes() {
    // The bar scrolls only when even its tightest look is wider than the window, and then
    // shows its search end, the part that takes typing.
    const int overflow =
        Categories != nullptr ? NeededWidth[static_cast<int>(Look)] - viewport()->width() : 0;
    if (overflow <= 0) {
        SetScrollSizes(QSize(1, 1), QSize(1, 1), QSize(1, 1));
        ScrollTo(0, 0);
        return;
    }
    // A needed width of 520 in a window of 480 gives an overflow of 40: the scroll width becomes
    // 520, and scrolling by 40 brings the last 480 into sight.
    SetScrollSizes(QSize(viewport()->width() + overflow, 1), QSize(1, 1), QSize(1, 1));
    ScrollTo(overflow, 0);
}

void CKeywordTabView::OnDraw(QPainter& painter) {
    const int w = std::max(viewport()->width(), 1);
    const int h = viewport()->height();
    painter.fillRect(0, 0, w, 1, ToQColor(White));
    painter.fillRect(0, h - 1, w, 1, ToQColor(White));
    CHyperTextView::OnDraw(painter);
}

void CKeywordTabView::Highlight() {
    const CSelection& selection = Document.CurrentSelection();
    if (selection.Search) {
        SetCurrentElement(Search);
        // Only a search replaces the field's text here; in the other modes what the user has typed
        // stays.
        Field->SetText(QString::fromStdString(selection.SearchText));
    } else if (selection.Hierarchical) {
        SetCurrentElement(Categories);
    } else {
        SetCurrentElement(LetterLink(selection.Letter));
    }
}

void CKeywordTabView::OnUpdate(CDocumentView*, EHint hint, const CHintObject&) {
    if (Categories == nullptr) {
        return; // not built yet
    }
    switch (hint) {
    case EHint::ModeChanged:
    case EHint::ShowSelection:
        Highlight();
        break;
    case EHint::KeywordSelectionChanged:
        // A result was chosen: the search is no longer what is shown.
        if (CurrentElement() == Search) {
            SetCurrentElement(nullptr);
        }
        break;
    default:
        break;
    }
}

void CKeywordTabView::OnLinkClicked(int linkId, const QString& target, void*,
                                    CHyperElement* element) {
    switch (linkId) {
    case LinkCategories:
        SetCurrentElement(Categories);
        Document.SetMode(this, true, ' ', true);
        break;
    case LinkLetter:
        if (!target.isEmpty()) {
            SetCurrentElement(element);
            Document.SetMode(this, false, target.at(0).toLatin1(), true);
        }
        break;
    case LinkSearch:
        RunSearch();
        break;
    case LinkSearchOptions:
        Host.SendCommand(CommandId::SearchOptions);
        break;
    default:
        break;
    }
}

void CKeywordTabView::RunSearch() {
    const QString text = Field->GetText();
    // Counts code points, not UTF-16 units: a character outside the basic plane has size 2 in a
    // QString but counts as 1 here and is refused as too short.
    const qsizetype length = text.toUcs4().size();
    if (length == 0) {
        ShowPlain(Document.Prompts(), ids::EnterSearchTerm);
        return;
    }
    if (length == 1) {
        ShowPlain(Document.Prompts(), ids::SearchTermTooShort);
        return;
    }
    SetCurrentElement(Search);
    Document.StartSearch(this, text.toStdString(), true);
}

bool CKeywordTabView::CanDropOnItem(CHyperElement* element, unsigned format, int& effects) {
    if (format != ViewFormats::Hyperlinks || element == nullptr || !element->IsLink()) {
        return false;
    }
    // The cast relies on the IsLink test above. Of the links, only Categories and the letters take
    // a drop; the two search links refuse it.
    const int id = static_cast<const CHyperLinkElement*>(element)->GetLinkId();
    if (id != LinkCategories && id != LinkLetter) {
        return false;
    }
    effects = kEffectsActivate;
    return true;
}

bool CKeywordTabView::HandlesCommand(int id) const {
    return id == CommandId::OpenItem || id == CommandId::Delete;
}

bool CKeywordTabView::IsCommandEnabled(int) const {
    return true;
}

void CKeywordTabView::OnCommand(int id) {
    if (id == CommandId::OpenItem) {
        RunSearch();
    } else if (id == CommandId::Delete && Field != nullptr) {
        // The field is sent a Delete key press, so the line edit itself settles what goes: the
        // selected text, or else the character after the cursor.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(Field->Edit(), &press);
    }
}

void CKeywordTabView::OnEscape() {
    // While the pane or its viewport has grabbed the mouse, Escape leaves the clipboard alone.
    if (QWidget::mouseGrabber() != this && QWidget::mouseGrabber() != viewport()) {
        Document.CancelClipboard();
    }
}

void CKeywordTabView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        OnEscape();
    }
    CHyperTextView::keyPressEvent(event);
}

void CKeywordTabView::mousePressEvent(QMouseEvent* event) {
    Host.SetActivePane(this);
    CHyperTextView::mousePressEvent(event);
}

bool CKeywordTabView::eventFilter(QObject* watched, QEvent* event) {
    if (Field != nullptr && watched == Field->Edit()) {
        // A click in the field goes to the line edit and not to mousePressEvent, so gaining the
        // focus is what makes this pane the active one.
        if (event->type() == QEvent::FocusIn) {
            Host.SetActivePane(this);
        } else if (event->type() == QEvent::KeyPress &&
                   static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            OnEscape();
        }
    }
    return CHyperTextView::eventFilter(watched, event);
}

} // namespace qv

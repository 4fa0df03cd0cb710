/*
 * Lays out the help bar as a line of links with a search field, and keeps the highlighted link in
 * step with the document. A click highlights its link and then changes the document's mode or
 * starts a search; Search Options goes out through SendCommand instead. Changes from elsewhere,
 * such as a restored state, arrive in OnHelpUpdate. The view registers with the document on
 * construction, but its links exist only after the first update.
 */
#include "ui/help/HelpTabView.h"

#include "core/collection/StringTable.h"
#include "core/help/HelpDoc.h"
#include "core/platform/Prompts.h"
#include "ui/help/HelpCommands.h"
#include "ui/hyperview/HyperEditElement.h"

#include <QLineEdit>
#include <QPainter>

namespace qv {

namespace {

constexpr ColorRef White = 0xFFFFFF;
constexpr ColorRef Separator = 0xD4D4D4;
// Red is the lowest byte: 0x20DEFF splits into blue 0x20 = 32, green 0xDE = 222 and red 0xFF =
// 255.
constexpr ColorRef SelectedText = 0x20DEFF; // RGB 255, 222, 32
constexpr ColorRef Hover = 0x88E8FF;        // RGB 255, 232, 136

enum ELink { LinkTopics = 0, LinkLetter = 1, LinkSearch = 2, LinkSearchOptions = 3 };

QString Text(int id) {
    const std::string_view text = LoadString(id);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

CHelpTabView::CHelpTabView(CHelpDoc& document, std::function<void(int)> sendCommand,
                           QWidget* parent)
    : CHyperTextView(parent), Document(document), SendCommand(std::move(sendCommand)) {
    setObjectName(QStringLiteral("HelpTabView"));
    SetBackgroundColor(BarColor);
    SetLeftMargin(13);
    SetTopMargin(9);
    SetBottomMargin(0);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::ClickFocus);
    Document.AddView(this);
}

// The document must still exist here, so the view has to be deleted before it.
CHelpTabView::~CHelpTabView() {
    Document.RemoveView(this);
}

// 'C' gives index 2. Anything outside A to Z, such as the space used in contents mode, gives null.
CHyperLinkElement* CHelpTabView::LetterLink(char letter) const {
    if (letter < 'A' || letter > 'Z') {
        return nullptr;
    }
    return Letters[letter - 'A'];
}

void CHelpTabView::OnFirstUpdate() {
    Build();
    Highlight();
}

void CHelpTabView::Build() {
    // This ends the elements that the pointer members refer to, so each of those members is set
    // again below.
    DeleteAllItems();
    SetBold(true);
    SetTextColor(White);
    SetBkColor(BarColor);
    SetSelBkColor(BarColor);
    SetSelTextColor(SelectedText);
    SetHoverColor(Hover);
    Topics = &AddLink(Text(ids::HelpTopics), LinkTopics, QString(), nullptr, 0);

    MoveBy(10, 0);
    SetBold(false);
    SetTextColor(Separator);
    AddText(QStringLiteral("|"), 0);
    SetBold(true);
    MoveBy(10, 0);
    SetTextColor(White);
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const QString text(QLatin1Char{letter});
        // The letter is also the link's target, from which OnLinkClicked reads it back.
        Letters[letter - 'A'] = &AddLink(text, LinkLetter, text, nullptr, 0);
        MoveBy(6, 0);
    }

    // The field sits 3 pixels higher than the links; the move by +3 after it returns to their
    // line.
    MoveBy(10, -3);
    SetBold(false);
    Field = &AddEditField(100, 20);
    Field->Edit()->setObjectName(QStringLiteral("HelpSearchField"));
    connect(Field->Edit(), &QLineEdit::returnPressed, this, &CHelpTabView::RunSearch);

    MoveBy(8, 3);
    SetBold(true);
    Search = &AddLink(Text(ids::Search), LinkSearch, QString(), nullptr, 0);
    MoveBy(8, 0);
    Options = &AddLink(Text(ids::SearchOptions), LinkSearchOptions, QString(), nullptr, 0);
    UpdateView();
}

void CHelpTabView::UpdateScrollSizes() {
    // A fixed size of 1 by 1 is reported whatever the bar holds, so there is nothing to scroll.
    SetScrollSizes(QSize(1, 1), QSize(1, 1), QSize(1, 1));
}

void CHelpTabView::OnDraw(QPainter& painter) {
    const int w = std::max(viewport()->width(), 1);
    const int h = viewport()->height();
    // One white line runs along the top and one along the bottom: rows 0 and 31 in a viewport 32
    // high.
    painter.fillRect(0, 0, w, 1, ToQColor(White));
    painter.fillRect(0, h - 1, w, 1, ToQColor(White));
    CHyperTextView::OnDraw(painter);
}

void CHelpTabView::Highlight() {
    const CHelpViewState& state = Document.State();
    // A search goes before the other modes, and its term is put back into the field, so a restored
    // search shows what was looked for.
    if (state.Search) {
        SetCurrentElement(Search);
        Field->SetText(QString::fromStdString(state.SearchTerm));
    } else if (state.ContentsMode) {
        SetCurrentElement(Topics);
    } else {
        SetCurrentElement(LetterLink(state.Letter));
    }
}

void CHelpTabView::OnHelpUpdate(CHelpView*, EHelpHint hint) {
    if (Topics == nullptr) {
        return; // not built yet
    }
    switch (hint) {
    case EHelpHint::ModeChanged:
    case EHelpHint::StateRestored:
        Highlight();
        break;
    case EHelpHint::SelectionChanged:
        // Once another topic is selected the Search link loses its highlight; a highlighted letter
        // or Topics stays.
        if (CurrentElement() == Search) {
            SetCurrentElement(nullptr);
        }
        break;
    default:
        break;
    }
}

void CHelpTabView::OnLinkClicked(int linkId, const QString& target, void*, CHyperElement* element) {
    switch (linkId) {
    case LinkTopics:
        SetCurrentElement(Topics);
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
        SendCommand(helpcmd::SearchOptions);
        break;
    default:
        break;
    }
}

void CHelpTabView::RunSearch() {
    const QString text = Field->GetText();
    // Counts whole code points, not UTF-16 units: a single character stored as a surrogate pair
    // counts as 1 and is refused as too short.
    const qsizetype length = text.toUcs4().size();
    if (length < 2) {
        const int id = length == 0 ? ids::EnterSearchTerm : ids::SearchTermTooShort;
        CMessage message;
        message.Text = std::string(LoadString(id));
        message.Icon = EIcon::Warning;
        message.HelpId = id;
        (void)Document.MessagePrompts().ShowMessage(message);
        return;
    }
    SetCurrentElement(Search);
    Document.StartSearch(this, text.toStdString(), true);
}

} // namespace qv

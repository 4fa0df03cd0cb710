/*
 * Turns the selected topic's elements into laid-out text, pictures and links, and keeps that
 * layout in step with the document and the pane width. A document hint reaches OnHelpUpdate, which
 * has ShowContent walk the content and hand each element to AddElement together with the style
 * before it. Vertical spacing is shared through MovedDown, and the label column of two-column rows
 * through LabelWidth. Clicks and scroll positions go back to the document. Width changes only
 * re-flow what is there, and wait while a mouse button is down.
 */
#include "ui/help/HelpTextView.h"

#include "core/collection/StringTable.h"
#include "core/help/HelpDoc.h"
#include "core/help/HelpPictureElement.h"
#include "core/help/HelpStyles.h"
#include "core/help/HelpTextElement.h"
#include "core/help/HelpTopicLinkElement.h"
#include "core/help/HelpWebLinkElement.h"
#include "core/platform/Prompts.h"
#include "core/platform/Shell.h"
#include "ui/hyperview/HyperFont.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QTimerEvent>
#include <QUrl>

namespace qv {

namespace {

constexpr int RelayoutDelayMs = 100;
const QString Face = QStringLiteral("Verdana");
constexpr int Points = 10;

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Takes plain style numbers, so callers can test for a group of styles in one go.
bool IsTextStyle(std::uint8_t style, std::initializer_list<int> styles) {
    return std::find(styles.begin(), styles.end(), style) != styles.end();
}

// Nothing in a help file can open anything but a web page.
bool IsWebAddress(const QString& address) {
    // The host check turns away addresses that have the right scheme but name no site; a file or
    // mailto address fails on the scheme.
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

} // namespace

CHelpTextView::CHelpTextView(CHelpDoc& document, CShell& shell, QWidget* parent)
    : CHyperTextView(parent), Document(document), Shell(shell) {
    setObjectName(QStringLiteral("HelpTextView"));
    SetBackgroundColor(0xFFFFFF);
    SetLeftMargin(17);
    SetRightMargin(15);
    SetTopMargin(11);
    SetBottomMargin(25);
    setFrameShape(QFrame::NoFrame);
    // The document sends its hints to registered views, so the destructor has to take this one out
    // again.
    Document.AddView(this);
}

CHelpTextView::~CHelpTextView() {
    Document.RemoveView(this);
}

// Tops the distance up to n instead of adding n. With MovedDown at 6, Gap(10) moves 4 and a
// following Gap(3) moves nothing. This relies on MovedDown being set to 0 after each piece of
// text, picture or link is added.
void CHelpTextView::Gap(int n) {
    if (MovedDown < n) {
        MoveBy(0, n - MovedDown);
        MovedDown = n;
    }
}

void CHelpTextView::LineAt(int indent) {
    // The indent is set between two line breaks: the line starts there even when the indent
    // lies left of the last one, and no move is left pending that a re-flow would add again.
    NewLine();
    SetIndent(indent);
    NewLine();
}

// Moves by n whatever was moved before, but counts it, so a later Gap asks for less: after Gap(6)
// and Down(25) the count is 31, and Gap(30) adds nothing.
void CHelpTextView::Down(int n) {
    MoveBy(0, n);
    MovedDown += n;
}

// The black text colour is put back at the end, but the underlined font stays set, so whoever adds
// text next must call SetFont first.
void CHelpTextView::Link(const QString& text, int linkId, const QString& target, void* linkData,
                         bool bold) {
    SetFont(Points, Face, kFontUnderline | (bold ? kFontBold : 0));
    SetTextColor(LinkColor);
    SetHoverColor(LinkHover);
    SetSelTextColor(LinkColor);
    AddLink(text, linkId, target, linkData, kFlagWrap);
    SetTextColor(0);
}

// Looks ahead from the first label and stops at the first element that is neither label nor
// description. Labels 80 and 120 pixels wide with descriptions between them, then a paragraph,
// give 120. Each term is measured in the font it is drawn in, which leaves that font current.
int CHelpTextView::LabelColumnWidth(std::size_t index) {
    const CHelpContent& content = Document.Content();
    int widest = 0;
    for (std::size_t i = index; i < content.size(); ++i) {
        const CHelpElement& element = *content[i];
        if (element.Style == helpstyle::Description) {
            continue;
        }
        if (element.Kind() == EHelpElementKind::Text &&
            (element.Style == helpstyle::Term || element.Style == helpstyle::BoldTerm)) {
            SetFont(Points, Face, element.Style == helpstyle::BoldTerm ? kFontBold : 0);
            const auto& text = static_cast<const CHelpTextElement&>(element);
            widest = std::max(widest, CurrentFont().Metrics().horizontalAdvance(Q(text.Text)));
        } else if (element.Kind() == EHelpElementKind::Picture &&
                   element.Style == helpstyle::LabelPicture) {
            widest = std::max(widest, static_cast<const CHelpPictureElement&>(element).Width);
        } else {
            break;
        }
    }
    return widest;
}

// Places one element in two steps: first the extra space that depends on the pair of styles, then
// the element by its kind and, for text, by its style. The branches follow one pattern: start a
// line, Gap above, add, reset MovedDown, then break the line and Gap below.
void CHelpTextView::AddElement(const CHelpElement& element, int previousStyle) {
    const std::uint8_t style = element.Style;
    // Spacing from the element before.
    if (previousStyle == helpstyle::Description) {
        // Anything but another row or description ends the two-column block, so it gets a wider
        // space. Between rows the smaller gaps of the rows themselves are enough.
        if (!IsTextStyle(style, {8, 9, 10, 11})) {
            NewLine();
            Down(25);
        }
    } else if (IsTextStyle(style, {8, 9, 10})) {
        Down(10);
    } else if (style == helpstyle::Paragraph && previousStyle == helpstyle::Indented) {
        Down(18);
    }
    SetTextColor(0);
    SetBkColor(0xFFFFFF);
    // Labels start at 15, so the description column begins 30 pixels after the widest one: with a
    // width of 120 the label ends at 135 and the description starts at 165. From 300 pixels on too
    // little room would remain beside the label, and the description goes on a line of its own at
    // 45.
    const auto descriptionColumn = [this] {
        if (LabelWidth >= 300) {
            LineAt(45);
            Gap(3);
        } else {
            SetIndent(LabelWidth + 45);
        }
    };
    switch (element.Kind()) {
    case EHelpElementKind::Picture: {
        const auto& picture = static_cast<const CHelpPictureElement&>(element);
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(picture.Pixels.data());
        const std::span<const std::uint8_t> pixels(bytes, picture.Pixels.size());
        if (style == helpstyle::LabelPicture) {
            LineAt(15);
            Gap(15);
            AddDib(picture.Width, picture.Height, pixels);
            MovedDown = 0;
            SetIndent(LabelWidth + 45);
        } else {
            LineAt(45);
            Gap(25);
            AddDib(picture.Width, picture.Height, pixels);
            MovedDown = 0;
            NewLine();
            Gap(25);
        }
        return;
    }
    case EHelpElementKind::TopicLink: {
        const auto& link = static_cast<const CHelpTopicLinkElement&>(element);
        // The context number travels inside the pointer value and OnLinkClicked casts it back; it
        // is not an address and must not be dereferenced.
        void* context = reinterpret_cast<void*>(static_cast<std::intptr_t>(link.Context));
        LineAt(0);
        if (style == helpstyle::SeeAlso) {
            Gap(18);
            Link(Q(link.Text), LinkTopic, QString(), context, true);
            MovedDown = 0;
            NewLine();
            Gap(3);
        } else if (style == helpstyle::NextTopic) {
            Gap(30);
            Link(Q(link.Text), LinkTopic, QString(), context, true);
            MovedDown = 0;
            MoveBy(7, 0);
            AddBitmap(170);
            NewLine();
        } else {
            Gap(1);
            Link(Q(link.Text), LinkTopic, QString(), context, false);
            MovedDown = 0;
            NewLine();
        }
        return;
    }
    case EHelpElementKind::WebLink: {
        const auto& link = static_cast<const CHelpWebLinkElement&>(element);
        if (style == helpstyle::WebLine) {
            LineAt(0);
            Gap(1);
            Link(Q(link.Text), LinkWeb, Q(link.Address), nullptr, false);
            MovedDown = 0;
            NewLine();
        } else {
            LineAt(40);
            Gap(20);
            Link(Q(link.Text), LinkWeb, Q(link.Address), nullptr, false);
            MovedDown = 0;
            NewLine();
            Gap(25);
        }
        return;
    }
    case EHelpElementKind::Text:
        break;
    }
    const QString text = Q(static_cast<const CHelpTextElement&>(element).Text);
    switch (style) {
    case helpstyle::Banner:
        LineAt(0);
        // The banner starts 8 pixels left of where the text lines start.
        MoveBy(-8, 0);
        SetFont(Points, Face, kFontBold);
        SetBkColor(BannerColor);
        AddBanner(text, 0, 0);
        MovedDown = 0;
        LineAt(0);
        Gap(12);
        break;
    case helpstyle::Heading:
        LineAt(0);
        Gap(18);
        SetFont(Points, Face, kFontBold);
        // The bitmap is set 5 pixels lower than the heading text. The two moves cancel out, so
        // they bypass Down and leave MovedDown alone.
        MoveBy(0, 5);
        AddBitmap(285);
        MoveBy(0, -5);
        SetIndent(15);
        AddText(text, kFlagWrap);
        MovedDown = 0;
        NewLine();
        Gap(3);
        break;
    case helpstyle::Indented:
        LineAt(15);
        SetFont(Points, Face, 0);
        AddText(text, kFlagWrap);
        MovedDown = 0;
        NewLine();
        Gap(6);
        break;
    case helpstyle::BoldParagraph:
        LineAt(0);
        Gap(30);
        SetFont(Points, Face, kFontBold);
        AddText(text, kFlagWrap);
        MovedDown = 0;
        NewLine();
        break;
    case helpstyle::Term:
    case helpstyle::BoldTerm:
        LineAt(15);
        Gap(10);
        SetFont(Points, Face, style == helpstyle::BoldTerm ? kFontBold : 0);
        // The label is added without the wrap flag, and no line break follows it, so that the
        // description can stand beside it.
        AddText(text, 0);
        MovedDown = 0;
        descriptionColumn();
        break;
    case helpstyle::Description:
        // There is no LineAt here: the label before has already set the line and the indent, and a
        // new line at another indent would break the column.
        SetFont(Points, Face, 0);
        AddText(text, kFlagWrap);
        MovedDown = 0;
        NewLine();
        Gap(6);
        break;
    default:
        LineAt(0);
        SetFont(Points, Face, 0);
        AddText(text, kFlagWrap);
        MovedDown = 0;
        NewLine();
        Gap(8);
        break;
    }
}

void CHelpTextView::ShowContent() {
    DeleteAllItems();
    SetLayoutWidth(ClientSize().width());
    // Until this is set it holds -1, which tells resizeEvent that nothing has been laid out yet.
    LaidOutWidth = ClientSize().width();
    SetUnderlineHover(true);
    LabelWidth = 0;
    MovedDown = 0;
    int previous = -1;
    const CHelpContent& content = Document.Content();
    for (std::size_t i = 0; i < content.size(); ++i) {
        const std::uint8_t style = content[i]->Style;
        if (IsTextStyle(style, {8, 9, 10})) {
            // The width is measured once, at the first label of a run, and kept until an element
            // that is neither label nor description resets it. All rows of a run therefore share
            // one column, while the next run gets its own.
            if (LabelWidth == 0) {
                LabelWidth = LabelColumnWidth(i);
            }
        } else if (style != helpstyle::Description) {
            LabelWidth = 0;
        }
        AddElement(*content[i], previous);
        previous = style;
    }
    UpdateView();
}

void CHelpTextView::ShowNoTopicsFound() {
    DeleteAllItems();
    SetLayoutWidth(ClientSize().width());
    SetFont(Points, Face, 0);
    SetTextColor(0);
    SetBkColor(0xFFFFFF);
    AddText(Q(LoadString(ids::NoHelpTopicsFound)), 0);
    UpdateView();
}

void CHelpTextView::OnHelpUpdate(CHelpView*, EHelpHint hint) {
    if (hint != EHelpHint::SelectionChanged && hint != EHelpHint::SearchStarted &&
        hint != EHelpHint::StateRestored) {
        return;
    }
    // Laying the text out scrolls to its top, which the state hears of (OnScrolled): the place
    // a restored state was left at is taken first.
    const QPoint restored(Document.State().TextScrollX, Document.State().TextScrollY);
    ShowContent();
    const CHelpViewState& state = Document.State();
    // The notice replaces the text only when a search is on, no name is selected and nothing was
    // found. A plain change of selection keeps the content just laid out.
    if (hint != EHelpHint::SelectionChanged && state.Search && state.Names.empty() &&
        Document.SearchResults().empty()) {
        ShowNoTopicsFound();
    }
    if (hint == EHelpHint::StateRestored) {
        ScrollTo(restored.x(), restored.y());
    }
}

void CHelpTextView::OnLinkClicked(int linkId, const QString& target, void* linkData,
                                  CHyperElement*) {
    // A topic link carries its context in linkData, a web link its address in target.
    if (linkId != LinkWeb) {
        Document.SelectContext(static_cast<int>(reinterpret_cast<std::intptr_t>(linkData)), true);
        return;
    }
    // The check comes first, so an address that fails it never reaches the shell. A refused
    // address and a browser that could not be opened end in the same warning.
    if (IsWebAddress(target) && Shell.OpenAddress(target.toStdString())) {
        return;
    }
    CMessage message;
    message.Text = std::string(LoadString(ids::SiteCannotBeOpened));
    message.Icon = EIcon::Warning;
    message.HelpId = ids::SiteCannotBeOpened;
    (void)Document.MessagePrompts().ShowMessage(message);
}

// Keeps the position in the document's state, from which OnHelpUpdate takes it when a state is
// restored.
void CHelpTextView::OnScrolled() {
    const QPoint position = ScrollPosition();
    Document.MutableState().TextScrollX = position.x();
    Document.MutableState().TextScrollY = position.y();
}

void CHelpTextView::resizeEvent(QResizeEvent* event) {
    CHyperTextView::resizeEvent(event);
    // Line breaks depend on the width alone, so a change of height needs no new layout.
    if (event->size().width() == event->oldSize().width() || LaidOutWidth < 0) {
        return;
    }
    // While the splitter bar is dragged the text waits until the drag is over.
    if (QWidget::mouseGrabber() != nullptr || QGuiApplication::mouseButtons() != Qt::NoButton) {
        // Starting a running timer restarts it, so each further resize during the drag puts the
        // layout off again.
        RelayoutTimer.start(RelayoutDelayMs, this);
        return;
    }
    SetLayoutWidth(ClientSize().width());
    // Reflow breaks the existing items anew; ShowContent would rebuild them and scroll back to the
    // top.
    Reflow();
    UpdateScrollSizes();
}

void CHelpTextView::timerEvent(QTimerEvent* event) {
    if (event->timerId() != RelayoutTimer.timerId()) {
        CHyperTextView::timerEvent(event);
        return;
    }
    if (QWidget::mouseGrabber() != nullptr || QGuiApplication::mouseButtons() != Qt::NoButton) {
        return; // still dragging: the timer fires again
    }
    // The timer repeats until stopped, and LayoutPending reports true for as long as it runs.
    RelayoutTimer.stop();
    SetLayoutWidth(ClientSize().width());
    Reflow();
    UpdateScrollSizes();
}

} // namespace qv

/*
 * Draws links as rows of pictures and text in a hyper list control. ShowLinks keeps its own copy
 * of the display settings, empties the list and adds a row per link. Each row's item data is a
 * bare pointer to its link, which CompareItems uses for ordering and ShownLinks hands back, so the
 * links must outlive the rows. A resize fits the width again and lays the rows out anew.
 */
#include "ui/views/LinkListControl.h"

#include "core/collection/Keyword.h"
#include "core/collection/LinkDates.h"
#include "core/collection/StringTable.h"
#include "core/document/RecordOrder.h"
#include "ui/hyperview/HyperFont.h"
#include "ui/hyperview/HyperTextElement.h"
#include "ui/hyperview/UiText.h"
#include "ui/views/DialogColors.h"

#include <QResizeEvent>

namespace qv {

namespace {

constexpr ColorRef Black = 0x000000;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Item data is untyped; the rows only ever read the link they show.
void* AsItemData(const CHyperlink& link) {
    return const_cast<CHyperlink*>(&link);
}

} // namespace

CLinkListControl::CLinkListControl(QWidget* parent) : CHyperListControl(parent) {
    setObjectName(QStringLiteral("LinkListControl"));
    SetLeftMargin(6);
    SetTopMargin(6);
    SetBackgroundColor(ButtonFaceColor());
    SetBkColor(ButtonFaceColor());
    SetTextColor(Black);
    setFrameShape(QFrame::StyledPanel);
}

// The magnitude less one indexes the table of its sign: 3 gives Positive[2], which is 194, and -2
// gives Negative[1], which is 238. The ids do not follow the rating's order, so they cannot be
// computed from it. Zero and values beyond five either way give 0.
int CLinkListControl::RatingBitmap(int rating) {
    static constexpr int Positive[] = {195, 193, 194, 192, 191};
    static constexpr int Negative[] = {241, 238, 239, 240, 237};
    if (rating >= 1 && rating <= 5)
        return Positive[rating - 1];
    if (rating <= -1 && rating >= -5)
        return Negative[-rating - 1];
    return 0;
}

// The new link goes in as the first argument, so true means that it sorts before the existing one.
// An item without data on either side gives false.
bool CLinkListControl::CompareItems(void* existingData, void* newData) {
    if (existingData == nullptr || newData == nullptr)
        return false;
    return HyperlinkBefore(*static_cast<const CHyperlink*>(newData),
                           *static_cast<const CHyperlink*>(existingData), Display.SortOrder);
}

void CLinkListControl::ShowLinks(const CHyperlinkList& links, const CDisplaySettings& display) {
    // The forced flags go into the copy and leave the caller's settings alone. The copy has to be
    // ready before rows are added, since AddLinkRow reads it and CompareItems sorts by it.
    Display = display;
    Display.DisplayURL = true;
    Display.DisplayKeywords = true;
    Display.SelectableKeywords = false;
    DeleteAllItems();
    FitToWidth();
    for (const CHyperlink* link : links)
        AddLinkRow(*link);
    UpdateView();
}

void CLinkListControl::ShowLink(const CHyperlink& link, const CDisplaySettings& display) {
    CHyperlinkList one;
    // The list may vanish on return because the row keeps the link's own address, not the list's.
    one.AddTail(const_cast<CHyperlink*>(&link));
    ShowLinks(one, display);
}

// The order of the calls is the layout of the row. Moves are relative, so each vertical shift made
// for a picture is undone after it; otherwise the text that follows would sit off its line.
void CLinkListControl::AddLinkRow(const CHyperlink& link) {
    AddItem(AsItemData(link));
    SetFont(8, CHyperSettings::kDefaultFace, 0);
    SetTextColor(Black);

    // Name line: the link's picture, the name, the rating.
    if (link.InRecycleBin) {
        MoveBy(-2, 1);
        AddMaskedBitmap(kDeletedLinkBitmap, 0);
        MoveBy(2, -1);
    } else {
        MoveBy(0, 4);
        AddMaskedBitmap(kLinkBitmap, 0);
        MoveBy(0, -4);
    }
    SetIndent(11);
    SetBold(true);
    SetTextColor(kNameColor);
    AddText(Q(link.Name), kFlagWrap);
    SetTextColor(Black);
    MoveBy(4, -1);
    // The moves around this test run with or without a picture, so an unrated link keeps the same
    // line position.
    if (const int bitmap = RatingBitmap(link.Rating); Display.DisplayRating && bitmap != 0)
        AddMaskedBitmap(bitmap, 0);
    MoveBy(0, 1);
    NewLine();
    MoveBy(0, 1);
    SetBold(false);

    if (Display.DisplayDescription && !link.Description.empty()) {
        AddText(Q(link.Description), kFlagWrap);
        NewLine();
    }
    AddText(Q(link.Address), kFlagWrap);
    NewLine();
    if (const std::optional<std::string> dates = LinkDatesLine(link, Display)) {
        AddText(Q(*dates), kFlagWrap);
        NewLine();
    }
    AddCategoriesLine(link);
}

// Draws the recycle bin entry, if any, and then the category path, with a picture before each
// name. The flag named first drops the gap before the leading entry: a deleted link with path A, B
// gives bin, gap, A, gap, B. A link with no category and not in the bin adds no entry.
void CLinkListControl::AddCategoriesLine(const CHyperlink& link) {
    SetIndent(12);
    bool first = true;
    const auto picture = [this] {
        MoveBy(0, 4);
        AddMaskedBitmap(kCategoryBitmap, 0);
        MoveBy(2, -4);
    };
    if (link.InRecycleBin) {
        picture();
        SetBold(true);
        AddText(UiText(ids::RecycleBin), 0);
        SetBold(false);
        first = false;
    }
    const std::vector<const CKeyword*> path =
        link.Keyword != nullptr ? link.Keyword->PathFromTop() : std::vector<const CKeyword*>{};
    for (const CKeyword* keyword : path) {
        if (!first)
            MoveBy(4, 0);
        picture();
        AddText(Q(keyword->Name), 0);
        first = false;
    }
}

std::vector<const CHyperlink*> CLinkListControl::ShownLinks() const {
    std::vector<const CHyperlink*> links;
    for (const auto& item : Items()) {
        if (item->Data != nullptr)
            links.push_back(static_cast<const CHyperlink*>(item->Data));
    }
    return links;
}

// Pictures are elements too, so the cast picks out the texts alone. A row past the end gives an
// empty list.
QStringList CLinkListControl::RowTexts(std::size_t row) const {
    QStringList texts;
    if (row >= Items().size())
        return texts;
    for (const auto& element : Items()[row]->Elements) {
        if (const auto* text = dynamic_cast<const CHyperTextElement*>(element.get()))
            texts << text->Text();
    }
    return texts;
}

void CLinkListControl::FitToWidth() {
    FitLayoutToClient();
    SetMinLayoutWidth(0);
}

void CLinkListControl::resizeEvent(QResizeEvent* event) {
    // The base class takes in the new size first, then the width is fitted, and only then can
    // Reflow break the wrapped texts to it.
    CHyperListControl::resizeEvent(event);
    FitToWidth();
    Reflow();
    UpdateView();
}

} // namespace qv

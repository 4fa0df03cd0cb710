/*
 * Lays out one link as a row of the list: name line, then description, address, dates and
 * categories as the display settings ask. Fill issues the drawing calls in reading order, with
 * AddDatesLine and AddCategoriesLine doing the last two parts. The list keeps font, colours,
 * indent and position between calls, so each step has to set or restore what the next one depends
 * on.
 */
#include "ui/views/HyperlinkRow.h"

#include "core/collection/DisplaySettings.h"
#include "core/collection/Hyperlink.h"
#include "core/collection/Keyword.h"
#include "core/collection/LinkDates.h"
#include "core/collection/StringTable.h"
#include "ui/hyperview/HyperListBaseView.h"
#include "ui/hyperview/UiText.h"

namespace qv {

namespace {

constexpr ColorRef Black = 0x000000;
constexpr ColorRef White = 0xFFFFFF;
constexpr ColorRef CutText = 0xC0C0C0;
constexpr ColorRef SelectedName = 0x14A0C8;
constexpr ColorRef CategoryHover = 0x600000;

constexpr SHyperStripCells TwoCells{0, 0, 0, 1, 1, 1};

// Gives the bitmap for a rating from -5 to 5; 0 stands for no mark and covers both an unrated link
// and a value out of range.
int RatingBitmap(int rating) {
    switch (rating) {
    case 1:
        return 188;
    case 2:
        return 186;
    case 3:
        return 187;
    case 4:
        return 185;
    case 5:
        return 180;
    case -1:
        return 236;
    case -2:
        return 233;
    case -3:
        return 234;
    case -4:
        return 235;
    case -5:
        return 232;
    default:
        return 0;
    }
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

CHyperlinkRow::CHyperlinkRow(CHyperListBaseView& list, const CDisplaySettings& display)
    : List(list), Display(display) {}

void CHyperlinkRow::Fill(CHyperlink& link) {
    List.SetFont(8, CHyperSettings::kDefaultFace, 0);
    List.SetCutColor(CutText);
    List.SetBkColor(White);

    // Name line: the link's picture, its name as the link that opens it, its rating.
    if (link.InRecycleBin) {
        // The shift applies to the picture alone: the opposite move after it brings the text back
        // to its own line. The other branch and the category pictures do the same.
        List.MoveBy(-2, 1);
        List.AddImageStrip(246, 2, TwoCells, 0);
        List.MoveBy(2, -1);
    } else {
        List.MoveBy(0, 4);
        List.AddImageStrip(189, 3, SHyperStripCells{0, 1, 0, 2, 2, 2}, 0);
        List.MoveBy(0, -4);
    }
    List.SetIndent(11);
    List.SetBold(true);
    List.SetUnderlineHover(true);
    List.SetTextColor(Black);
    // Hovering keeps the text colour, so only the underline set above shows that the name is a
    // link.
    List.SetHoverColor(Black);
    List.SetSelTextColor(SelectedName);
    // In the recycle bin the name differs only by the added passive flag; it still wraps and takes
    // the focus.
    const int nameFlags =
        link.InRecycleBin ? (kFlagPassiveLink | kFlagWrap | kFlagFocus) : (kFlagWrap | kFlagFocus);
    // The address is the name's target and, below, a line of its own: one copy serves both.
    const QString address = Q(link.Address);
    List.AddLink(Q(link.Name), LinkName, address, nullptr, nameFlags);
    List.MoveBy(4, -1);
    // The placeholder branch runs for an unrated link and also when ratings are switched off. It
    // uses the bitmap of rating 1, so it takes the height of a real mark.
    if (const int bitmap = RatingBitmap(link.Rating); Display.DisplayRating && bitmap != 0) {
        List.AddImageStrip(bitmap, 2, TwoCells, 0);
    } else {
        // Keeps the line as high as a line with a rating.
        List.MoveBy(-100, 0);
        List.AddImageStrip(188, 2, TwoCells, kFlagPlaceholder);
    }
    // Takes back the upward step made before the rating; the same move after NewLine adds a small
    // gap below the name line.
    List.MoveBy(0, 1);
    List.NewLine();
    List.MoveBy(0, 1);
    // Bold and the hover underline belong to the name alone and would otherwise carry over to the
    // lines below.
    List.SetBold(false);
    List.SetUnderlineHover(false);

    if (Display.DisplayDescription && !link.Description.empty()) {
        List.SetTextColor(Black);
        List.AddText(Q(link.Description), kFlagWrap);
        List.NewLine();
    }
    if (Display.DisplayURL) {
        List.SetTextColor(Black);
        List.AddText(address, kFlagWrap);
        List.NewLine();
    }
    AddDatesLine(link);
    if (Display.DisplayKeywords) {
        AddCategoriesLine(link);
    }
}

void CHyperlinkRow::AddDatesLine(const CHyperlink& link) {
    // No value means there is no dates line to show; returning before NewLine avoids leaving an
    // empty line in the row.
    const std::optional<std::string> line = LinkDatesLine(link, Display);
    if (!line) {
        return;
    }
    List.SetTextColor(Black);
    List.AddText(Q(*line), kFlagWrap);
    List.NewLine();
}

void CHyperlinkRow::AddCategory(CKeyword& keyword, bool selectable) {
    List.MoveBy(0, 4);
    List.AddImageStrip(201, 2, TwoCells, 0);
    List.MoveBy(2, -4);
    // A selectable category is a link that carries the keyword itself and an empty address;
    // otherwise the name is plain text that cannot be clicked.
    if (selectable) {
        List.AddLink(Q(keyword.Name), LinkCategory, QString(), &keyword, 0);
    } else {
        List.AddText(Q(keyword.Name), 0);
    }
}

void CHyperlinkRow::AddCategoriesLine(CHyperlink& link) {
    const bool selectable = Display.SelectableKeywords;
    // Replaces the selection colour that Fill set for the name, so that a selected row shows its
    // categories in black.
    List.SetTextColor(Black);
    List.SetSelTextColor(Black);
    List.SetHoverColor(CategoryHover);
    List.SetIndent(12);
    CKeywordList path;
    // A link without a category leaves the path empty, and then nothing is drawn unless the link
    // is in the recycle bin.
    if (link.Keyword != nullptr) {
        link.Keyword->GetPath(path);
    }
    bool first = true;
    // The recycle bin stands in front of the path like a first category, in bold. Clearing first
    // makes the loop put a gap after it.
    if (link.InRecycleBin) {
        List.MoveBy(0, 4);
        List.AddImageStrip(201, 2, TwoCells, 0);
        List.MoveBy(2, -4);
        List.SetBold(true);
        if (selectable) {
            List.AddLink(UiText(ids::RecycleBin), LinkRecycleBin, QString(), nullptr, 0);
        } else {
            List.AddText(UiText(ids::RecycleBin), 0);
        }
        List.SetBold(false);
        first = false;
    }
    for (CKeyword* keyword : path) {
        // The gap goes between entries only: a path of A and B gives A, gap, B, and in the recycle
        // bin the bin, gap, A, gap, B.
        if (!first) {
            List.MoveBy(4, 0);
        }
        AddCategory(*keyword, selectable);
        first = false;
    }
}

} // namespace qv

/*
 * Shows a category's path as picture and name items on the base text control. ShowCategory
 * rebuilds everything: it empties the control, appends items while moving the insertion point, and
 * ends with UpdateView, even when nothing is shown. ShownTexts reads the names back from those
 * same items, so no second copy of the path is kept.
 */
#include "ui/views/CategoryPathControl.h"

#include "core/collection/Keyword.h"
#include "core/collection/StringTable.h"
#include "ui/hyperview/HyperFont.h"
#include "ui/hyperview/HyperTextElement.h"
#include "ui/views/DialogColors.h"

#include <QFontMetrics>

namespace qv {

namespace {

constexpr ColorRef Black = 0x000000;
constexpr int BitmapDrop = 4;  // the picture sits this much lower than the names
constexpr int CategoryGap = 3; // between one category's name and the next picture

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

CCategoryPathControl::CCategoryPathControl(QWidget* parent) : CHyperTextControl(parent) {
    setObjectName(QStringLiteral("CategoryPathControl"));
    SetLeftMargin(3);
    SetRightMargin(2);
    SetTopMargin(2);
    SetBottomMargin(1);
    SetMinLayoutWidth(kLayoutWidth);
    SetLayoutWidth(kLayoutWidth);
    SetAutomaticScrollBars(false);
    SetBackgroundColor(ButtonFaceColor());
    SetBkColor(ButtonFaceColor());
    SetTextColor(Black);
    // One line: as high as its content, however the layout around it stretches.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    DeleteAllItems();
}

void CCategoryPathControl::ShowCategory(const CKeyword* keyword) {
    DeleteAllItems();
    if (keyword != nullptr) {
        bool first = true;
        if (keyword->InRecycleBin) {
            SetBold(true);
            AddTextFromResource(ids::RecycleBin, 0);
            SetBold(false);
            first = false;
        }
        // The gap goes between entries, not before the leading one; behind the bold Recycle Bin
        // text even the top category gets it.
        for (const CKeyword* step : keyword->PathFromTop()) {
            if (!first)
                MoveBy(CategoryGap, 0);
            // Down 4 for the picture, then up 4 again, so the names keep one height.
            MoveBy(0, BitmapDrop);
            AddMaskedBitmap(kCategoryBitmap, 0);
            MoveBy(0, -BitmapDrop);
            AddText(Q(step->Name), 0);
            first = false;
        }
    }
    UpdateView();
}

QStringList CCategoryPathControl::ShownTexts() const {
    QStringList texts;
    for (const auto& element : Elements()) {
        // Pictures fail this cast and are skipped.
        if (const auto* text = dynamic_cast<const CHyperTextElement*>(element.get()))
            texts << text->Text();
    }
    return texts;
}

QSize CCategoryPathControl::sizeHint() const {
    const QFontMetrics metrics(font());
    // With margins of 2 and 1 the extras sum to 4 + 2 + 1 + 4 = 11: a font 16 high asks for 27,
    // and one lower than 9 gets the floor of 20.
    return {200, std::max(20, metrics.height() + BitmapDrop + TopMargin() + BottomMargin() + 4)};
}

} // namespace qv

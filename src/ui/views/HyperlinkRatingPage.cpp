/*
 * Offers a link's rating as eleven radio buttons and keeps Entry.Rating in step with the checked
 * one. Buttons, their marks and the button group share one index from 0 to 10, and IndexOfRating
 * and RatingOfIndex translate between it and the signed rating. The constructor builds everything
 * from that index; later toggles and OnKillActive write the rating back.
 */
#include "ui/views/HyperlinkRatingPage.h"

#include "core/document/LinkEntryCheck.h"
#include "ui/hyperview/ProgramImages.h"
#include "ui/views/LinkListControl.h"
#include "ui/views/SheetHelp.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>

namespace qv {

namespace {} // namespace

// Negative ratings follow the positive ones: -3 gives 5 + 3 = 8. Ratings out of range land on the
// nearest end, so 9 gives 5, and -8 gives 13, cut to 10.
int CHyperlinkRatingPage::IndexOfRating(int rating) {
    return rating < 0 ? std::min(5 - rating, 10) : std::min(rating, 5);
}

// Undoes IndexOfRating for 0 to 10: 8 gives 5 - 8 = -3, and 4 stays 4. It does not clamp, so the
// index must already be in range.
int CHyperlinkRatingPage::RatingOfIndex(int index) {
    return index > 5 ? 5 - index : index;
}

CHyperlinkRatingPage::CHyperlinkRatingPage(CLinkEntry& entry, QWidget* parent)
    : CHelpPropertyPage(LinkSheetHelp, QStringLiteral("Rating"), parent), Entry(entry),
      Group(new QButtonGroup(this)) {
    // Creates the button for one index and records it under that index in Buttons, Marks and the
    // group. The text shows the rating without its sign, which the title of the surrounding box
    // supplies. A mark of 0 means no picture.
    const auto add = [this](int index, QGridLayout& grid, int row) {
        const int rating = RatingOfIndex(index);
        const QString text =
            index == 0 ? QStringLiteral("&normal") : QString::number(std::abs(rating));
        auto* button = new QRadioButton(text, this);
        button->setObjectName(QStringLiteral("rating%1").arg(index));
        Buttons[static_cast<std::size_t>(index)] = button;
        // The group is what makes the buttons exclude each other across both boxes and "normal";
        // by themselves, radio buttons do so only among those with the same parent.
        Group->addButton(button, index);
        grid.addWidget(button, row, 0);
        Marks[static_cast<std::size_t>(index)] = CLinkListControl::RatingBitmap(rating);
        if (const int mark = Marks[static_cast<std::size_t>(index)]; mark != 0) {
            auto* picture = new QLabel(this);
            picture->setPixmap(LoadProgramBitmap(mark));
            grid.addWidget(picture, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
        }
    };
    auto* layout = new QVBoxLayout(this);
    auto* normal = new QGridLayout;
    add(0, *normal, 0);
    layout->addLayout(normal);
    auto* columns = new QHBoxLayout;
    for (const bool positive : {true, false}) {
        auto* box =
            new QGroupBox(positive ? QStringLiteral("Positive") : QStringLiteral("Negative"), this);
        auto* grid = new QGridLayout(box);
        // Both boxes use rows 0 to 4. For i = 3 the positive box gets index 3 and the negative one
        // index 8, each in row 2.
        for (int i = 1; i <= 5; ++i)
            add(positive ? i : 5 + i, *grid, i - 1);
        grid->setColumnStretch(1, 1);
        columns->addWidget(box);
    }
    layout->addLayout(columns);
    layout->addStretch(1);
    // Done before the connection below, so that showing the rating does not itself write to Entry.
    Button(IndexOfRating(Entry.Rating)).setChecked(true);
    // The rating is taken at once, so that it counts however the sheet is closed.
    connect(Group, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        // A change signals twice, once for the button going off and once for the one going on;
        // only the latter holds the new rating.
        if (checked)
            Entry.Rating = RatingOfIndex(index);
    });
}

QRadioButton& CHyperlinkRatingPage::Button(int index) const {
    return *Buttons.at(static_cast<std::size_t>(std::clamp(index, 0, 10)));
}

// The group reports -1 when no button is checked; this turns it into 0, "normal".
int CHyperlinkRatingPage::CheckedIndex() const {
    return std::max(0, Group->checkedId());
}

int CHyperlinkRatingPage::MarkOf(int index) const {
    return Marks.at(static_cast<std::size_t>(std::clamp(index, 0, 10)));
}

bool CHyperlinkRatingPage::OnKillActive() {
    Entry.Rating = RatingOfIndex(CheckedIndex());
    return true;
}

} // namespace qv

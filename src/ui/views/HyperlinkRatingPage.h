#pragma once

#include "ui/help/HelpPropertyPage.h"

#include <array>

class QButtonGroup;
class QLabel;
class QRadioButton;

namespace qv {

struct CLinkEntry;

// The link sheet's "Rating" page: "normal", five positive and five negative ratings, each with
// its mark beside the button.
class CHyperlinkRatingPage : public CHelpPropertyPage {
    Q_OBJECT
public:
    explicit CHyperlinkRatingPage(CLinkEntry& entry, QWidget* parent = nullptr);

    // Radio index 0 is "normal", 1 to 5 the ratings 1 to 5, 6 to 10 the ratings -1 to -5.
    [[nodiscard]] static int IndexOfRating(int rating);
    [[nodiscard]] static int RatingOfIndex(int index);

    [[nodiscard]] QRadioButton& Button(int index) const;
    [[nodiscard]] int CheckedIndex() const;
    // The mark shown beside a button, by its bitmap id (0 for "normal").
    [[nodiscard]] int MarkOf(int index) const;

    bool OnKillActive() override;

private:
    CLinkEntry& Entry;
    QButtonGroup* Group;
    std::array<QRadioButton*, 11> Buttons{};
    std::array<int, 11> Marks{};
};

} // namespace qv

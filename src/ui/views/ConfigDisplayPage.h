#pragma once

#include "core/collection/DisplaySettings.h"
#include "ui/help/HelpPropertyPage.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QRadioButton;

namespace qv {

// "Display": what the link list shows of each link, and the order it lists them in.
// "Selectable categories" only means something while "Categories" is shown.
class CConfigDisplayPage : public CHelpPropertyPage {
    Q_OBJECT
public:
    explicit CConfigDisplayPage(const CDisplaySettings& settings, QWidget* parent = nullptr);

    // The settings as the page stands.
    [[nodiscard]] CDisplaySettings Settings() const;

    QCheckBox* Address;
    QCheckBox* Comment;
    QCheckBox* Categories;
    QCheckBox* SelectableCategories;
    QCheckBox* Rating;
    QCheckBox* CreationDate;
    QCheckBox* ModificationDate;
    QCheckBox* LastCallDate;
    QCheckBox* NumberOfCalls;
    QCheckBox* DeletionDate;
    // Name, rating, creation date, modification date, date of last call, number of calls.
    std::array<QRadioButton*, 6> SortOrder{};

private:
    void OnCategoriesClicked();

    QButtonGroup* SortGroup;
    int StoredSortOrder; // kept when it is none of the six (it orders by name)
};

} // namespace qv

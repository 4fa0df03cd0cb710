/*
 * Maps a CDisplaySettings value onto check boxes and radio buttons and back. The constructor
 * copies the settings into the widgets, the user changes these, and Settings builds a new value
 * from their state; the value passed in is not modified. The sort order travels as a number from 0
 * to 5 that is at once the index into SortOrder and the button's id in SortGroup. A field added to
 * the page needs a line in both the constructor and Settings.
 */
#include "ui/views/ConfigDisplayPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qv {

namespace {

constexpr unsigned SettingsHelpContext = 17;

// The box is created without a parent and gets one when the layout of its group box takes it in.
// The name becomes the object name, by which the box can be found.
QCheckBox* Box(const char* text, const char* name) {
    auto* box = new QCheckBox(QString::fromUtf8(text));
    box->setObjectName(QString::fromUtf8(name));
    return box;
}

} // namespace

CConfigDisplayPage::CConfigDisplayPage(const CDisplaySettings& settings, QWidget* parent)
    : CHelpPropertyPage(SettingsHelpContext, QStringLiteral("Display"), parent),
      Address(Box("&Address", "address")), Comment(Box("C&omment", "comment")),
      Categories(Box("&Categories", "categories")),
      SelectableCategories(Box("&Selectable categories", "selectableCategories")),
      Rating(Box("&Rating", "rating")), CreationDate(Box("Cr&eation date", "creationDate")),
      ModificationDate(Box("&Modification date", "modificationDate")),
      LastCallDate(Box("Date of &last call", "lastCallDate")),
      NumberOfCalls(Box("&Number of calls", "numberOfCalls")),
      DeletionDate(Box("&Deletion date", "deletionDate")), SortGroup(new QButtonGroup(this)),
      StoredSortOrder(settings.SortOrder) {
    auto* display = new QGroupBox(QStringLiteral("Link Display"));
    auto* displayLayout = new QVBoxLayout(display);
    for (QCheckBox* box : {Address, Comment, Categories}) {
        displayLayout->addWidget(box);
    }
    // The 20 pixel indent marks this box as dependent on Categories directly above it.
    auto* indented = new QHBoxLayout;
    indented->setContentsMargins(20, 0, 0, 0);
    indented->addWidget(SelectableCategories);
    displayLayout->addLayout(indented);
    for (QCheckBox* box :
         {Rating, CreationDate, ModificationDate, LastCallDate, NumberOfCalls, DeletionDate}) {
        displayLayout->addWidget(box);
    }

    auto* order = new QGroupBox(QStringLiteral("Sort Order"));
    auto* orderLayout = new QVBoxLayout(order);
    // Distinct from the link fields' keys; the rest are reached with the arrow keys.
    const char* names[] = {
        "Name",           "Ra&ting", "Creat&ion date", "Modi&fication date", "Date of last call",
        "Number of calls"};
    // The position in names is the stored sort number, so reordering the texts would change what
    // saved settings mean: i = 1 is the rating button, named sort1, with id 1 and slot 1.
    for (int i = 0; i < 6; ++i) {
        auto* button = new QRadioButton(QString::fromUtf8(names[i]));
        button->setObjectName(QStringLiteral("sort%1").arg(i));
        SortGroup->addButton(button, i);
        orderLayout->addWidget(button);
        SortOrder[static_cast<std::size_t>(i)] = button;
    }
    orderLayout->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(display, 1);
    layout->addWidget(order, 1);

    Address->setChecked(settings.DisplayURL);
    Comment->setChecked(settings.DisplayDescription);
    Categories->setChecked(settings.DisplayKeywords);
    SelectableCategories->setChecked(settings.SelectableKeywords);
    SelectableCategories->setEnabled(settings.DisplayKeywords);
    Rating->setChecked(settings.DisplayRating);
    CreationDate->setChecked(settings.DisplayCreationDate);
    ModificationDate->setChecked(settings.DisplayModificationDate);
    LastCallDate->setChecked(settings.DisplayLastCalledDate);
    NumberOfCalls->setChecked(settings.DisplayNumberOfCalls);
    DeletionDate->setChecked(settings.DisplayDeletedDate);
    // A stored number outside 0 to 5 has no button; none is checked then, and the array is not
    // indexed with it.
    if (settings.SortOrder >= 0 && settings.SortOrder < 6) {
        SortOrder[static_cast<std::size_t>(settings.SortOrder)]->setChecked(true);
    }
    // The clicked signal comes from the user and not from setChecked, so filling the page from the
    // settings does not run the handler.
    connect(Categories, &QCheckBox::clicked, this, &CConfigDisplayPage::OnCategoriesClicked);
}

// Keeps the dependent box in step with Categories. Switching Categories off also clears it, and
// switching Categories on again enables it but leaves it unchecked.
void CConfigDisplayPage::OnCategoriesClicked() {
    if (!Categories->isChecked()) {
        SelectableCategories->setChecked(false);
    }
    SelectableCategories->setEnabled(Categories->isChecked());
}

CDisplaySettings CConfigDisplayPage::Settings() const {
    CDisplaySettings settings;
    settings.DisplayURL = Address->isChecked();
    settings.DisplayDescription = Comment->isChecked();
    settings.DisplayKeywords = Categories->isChecked();
    settings.SelectableKeywords = SelectableCategories->isChecked();
    settings.DisplayRating = Rating->isChecked();
    settings.DisplayCreationDate = CreationDate->isChecked();
    settings.DisplayModificationDate = ModificationDate->isChecked();
    settings.DisplayLastCalledDate = LastCallDate->isChecked();
    settings.DisplayNumberOfCalls = NumberOfCalls->isChecked();
    settings.DisplayDeletedDate = DeletionDate->isChecked();
    // checkedId is -1 while no button is checked. A stored order of 7 thus comes back as 7 if the
    // user leaves the group alone, and becomes 1 once the rating button is chosen.
    const int checked = SortGroup->checkedId();
    settings.SortOrder = checked >= 0 ? checked : StoredSortOrder;
    return settings;
}

} // namespace qv

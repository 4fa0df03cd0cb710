#pragma once

#include "ui/help/HelpPropertyPage.h"

class QPushButton;
class QRadioButton;

namespace qv {

class CCategoryPathControl;
class CQuorvantileDoc;
class CSelection;

// "Startup": start with what was selected before the program closed, or with a stored
// selection, which the page shows and which "Set current selection" replaces by what the main
// window shows now (taken over only on OK).
class CConfigStartupPage : public CHelpPropertyPage {
    Q_OBJECT
public:
    CConfigStartupPage(const CQuorvantileDoc& document, QWidget* parent = nullptr);

    // Start mode 1: with the stored selection.
    [[nodiscard]] bool StartWithFixedSelection() const;
    // "Set current selection" was pressed.
    [[nodiscard]] bool UseCurrentSelection() const { return UseCurrent; }

    QRadioButton* BeforeExit;
    QRadioButton* StartWith;
    CCategoryPathControl* Selection;
    QPushButton* SetCurrent;

private:
    void OnSetCurrentSelection();
    void DrawSelection();
    void DrawDescription(const CSelection& selection);
    void AddCategoryPicture(int shift);

    const CQuorvantileDoc& Document;
    bool UseCurrent = false;
};

} // namespace qv

#pragma once

#include "ui/help/HelpDialog.h"

class QCheckBox;

namespace qv {

class CHyperTextControl;

// Shown at start until switched off: what the program is for, how it works, and the offer to
// read the help. "Read Help" and "Close" take the check box over; Escape and the close box
// leave it as it was before the dialog opened.
class CWelcomeDialog : public CHelpDialog {
    Q_OBJECT
public:
    static constexpr int ReadHelp = 1120; // the result of "Read Help"

    explicit CWelcomeDialog(QWidget* parent = nullptr);

    // "Do not show this message again", as taken over when the dialog ended.
    [[nodiscard]] bool DoNotShowAgain() const { return DoNotShow; }
    [[nodiscard]] CHyperTextControl& Text() const { return *Content; }
    [[nodiscard]] QCheckBox& CheckBox() const { return *DoNotShowBox; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Fill();

    CHyperTextControl* Content;
    QCheckBox* DoNotShowBox;
    bool DoNotShow = false;
    bool Filled = false;
};

} // namespace qv

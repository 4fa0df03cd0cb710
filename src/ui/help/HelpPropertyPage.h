#pragma once

#include <QString>
#include <QWidget>

namespace qv {

// One page of a CHelpPropertySheet. A page with context 0 has no topic of its own: the sheet
// hides its Help button while such a page is shown.
class CHelpPropertyPage : public QWidget {
    Q_OBJECT
public:
    CHelpPropertyPage(unsigned helpContext, QString caption, QWidget* parent = nullptr);

    [[nodiscard]] unsigned HelpContext() const { return Context; }
    [[nodiscard]] bool HasHelp() const { return Context != 0; }
    [[nodiscard]] const QString& Caption() const { return Title; }

    // The sheet shows this page.
    virtual void OnSetActive() {}
    // The user leaves the page or presses OK while it is shown; false keeps the page up (the
    // page has told the user why).
    [[nodiscard]] virtual bool OnKillActive() { return true; }
    // OK is pressed and every page let go: the last word before the sheet closes; false keeps
    // the sheet open (the page has told the user why).
    [[nodiscard]] virtual bool OnApply() { return true; }
    // OK was accepted: take the values over.
    virtual void OnOK() {}
    // The sheet's Help button or F1 while this page is shown.
    virtual void OnHelpRequest();

private:
    unsigned Context;
    QString Title;
};

} // namespace qv

#pragma once

#include <QDialog>

namespace qv {

// A modal dialog that knows its help topic: the Help button (when a derived dialog has one)
// and F1 open the help at the dialog's context, or at the context of a message box shown on
// top of it. Context 0 opens the start topic.
class CHelpDialog : public QDialog {
    Q_OBJECT
public:
    explicit CHelpDialog(unsigned helpContext, QWidget* parent = nullptr);

    [[nodiscard]] unsigned HelpContext() const { return Context; }

public Q_SLOTS:
    // The Help button's slot; F1 comes here too.
    void OnHelp();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    unsigned Context;
};

// Whether a message box (or any modal window) of dialog's own stands over it. A modal window
// of another window, such as a dialog of the help window that was opened later, does not: the
// dialog keeps its own topic then.
[[nodiscard]] bool HasOwnModalOnTop(const QWidget& dialog);

// The modal window on top of window's own (its dialog, or a box over that dialog), or null.
// The main window and the help window each block only themselves, so the modal window on top
// of the application can belong to the other one: what the main window asks stands over the
// main window's dialog all the same.
[[nodiscard]] QWidget* TopModalOf(QWidget& window);

} // namespace qv

#pragma once

#include "ui/help/HelpDialog.h"

class QLabel;
class QPushButton;
class QVBoxLayout;
class QHBoxLayout;

namespace qv {

// The frame every question of the editing commands shares: the desktop's question or
// exclamation icon at the left, the question beside it, the records it is about below, and a
// row of buttons, each of which ends the dialog with its own result. The dialog's id is its
// help context.
class CEditQuestionDialog : public CHelpDialog {
    Q_OBJECT
public:
    // The results the buttons end the dialog with.
    enum EResult : int {
        ResultOk = 1,
        ResultCancel = 2,
        ResultYes = 6,
        ResultNo = 7,
        ResultAll = 8
    };
    enum class EIcon { Question, Exclamation };

    // context: the dialog's id, which is also its help context.
    CEditQuestionDialog(int context, const QString& title, EIcon icon, const QString& text,
                        QWidget* parent);

    [[nodiscard]] int Id() const { return DialogId; }
    [[nodiscard]] QString Text() const;
    // The button that ends the dialog with result, or null.
    [[nodiscard]] QPushButton* Button(int result) const;

protected:
    // Below the question: a caption (none when empty) and what it names.
    void AddSection(const QString& caption, QWidget* content);
    void AddWidget(QWidget* content);
    // Buttons appear left to right in the order added; the first is the default one.
    QPushButton* AddButton(const QString& text, int result);
    // Escape and the title bar's close button end the dialog as Cancel would; a dialog
    // without Cancel ends with No then, which refuses just the same.
    void reject() override;

private:
    int DialogId;
    QLabel* Question;
    QVBoxLayout* Body;
    QHBoxLayout* ButtonRow;
    int EscapeResult = ResultCancel;
};

} // namespace qv

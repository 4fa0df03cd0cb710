#pragma once

#include "ui/views/EditQuestionDialog.h"
#include "ui/views/ExistingLinkDialog.h"
#include "ui/views/SelectCategoryDialog.h"

#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <deque>

namespace qv::test {

// One scripted answer: the result of the button to press (CEditQuestionDialog::EResult), or
// for "Select Category" the row to choose (-1 cancels), for any other dialog ResultOk to
// accept it; in the existing-link questions with a choice, the radio button to check first
// (-1 leaves the preset).
struct CAnswer {
    CAnswer(int result, int choice = -1) : Result(result), Choice(choice) {}
    int Result;
    int Choice;
};

// Answers the program's editing dialogs as they come up, one scripted answer each, and
// records their names in order ("dialog214"). Dialogs beyond the script are cancelled and
// recorded with a trailing '!'.
class CDialogAnswerer : public QObject {
public:
    explicit CDialogAnswerer(std::deque<CAnswer> answers = {}) : Answers(std::move(answers)) {
        Timer.setInterval(0);
        QObject::connect(&Timer, &QTimer::timeout, this, [this] { Poll(); });
        Timer.start();
    }

    void Script(std::deque<CAnswer> answers) { Answers = std::move(answers); }
    [[nodiscard]] bool ScriptUsedUp() const { return Answers.empty(); }

    QStringList Seen;

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == Last) {
            return;
        }
        Last = modal;
        const bool scripted = !Answers.empty();
        const CAnswer answer = scripted ? Answers.front() : CAnswer(-1);
        if (scripted) {
            Answers.pop_front();
        }
        Seen << modal->objectName() + (scripted ? QString() : QStringLiteral("!"));
        if (auto* existing = qobject_cast<CExistingLinkDialog*>(modal);
            existing != nullptr && answer.Choice >= 0 && existing->ChoiceButton(answer.Choice)) {
            existing->ChoiceButton(answer.Choice)->setChecked(true);
        }
        if (auto* question = qobject_cast<CEditQuestionDialog*>(modal)) {
            QPushButton* button = scripted ? question->Button(answer.Result) : nullptr;
            if (button != nullptr) {
                button->click();
            } else {
                static_cast<QDialog*>(question)->reject();
            }
        } else if (auto* select = qobject_cast<CSelectCategoryDialog*>(modal)) {
            if (answer.Result >= 0 && answer.Result < select->List().count()) {
                select->List().setCurrentRow(answer.Result);
                select->accept();
            } else {
                select->reject();
            }
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            // Any other dialog (a property sheet): OK accepts it as it was filled in.
            if (scripted && answer.Result == CEditQuestionDialog::ResultOk) {
                dialog->accept();
            } else {
                dialog->reject();
            }
        }
    }

    std::deque<CAnswer> Answers;
    QPointer<QWidget> Last;
    QTimer Timer;
};

} // namespace qv::test

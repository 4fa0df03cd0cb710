/*
 * Provides the frame for question dialogs: icon and text on top, a body that derived dialogs fill,
 * and a row of buttons below. Each button carries its result code as a property and ends the
 * dialog with it. AddButton also works out which result Escape stands for, and reject uses that,
 * so the buttons have to be added before the dialog is shown.
 */
#include "ui/views/EditQuestionDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace qv {

CEditQuestionDialog::CEditQuestionDialog(int context, const QString& title, EIcon icon,
                                         const QString& text, QWidget* parent)
    : CHelpDialog(context, parent), DialogId(context), Question(new QLabel(text, this)),
      Body(new QVBoxLayout), ButtonRow(new QHBoxLayout) {
    setObjectName(QStringLiteral("dialog%1").arg(context));
    setWindowTitle(title);
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("icon1129"));
    const QStyle::StandardPixmap standard =
        icon == EIcon::Question ? QStyle::SP_MessageBoxQuestion : QStyle::SP_MessageBoxWarning;
    picture->setPixmap(style()->standardIcon(standard).pixmap(32, 32));
    picture->setProperty("standardIcon", icon == EIcon::Question ? "question" : "exclamation");
    Question->setObjectName(QStringLiteral("text"));
    Question->setWordWrap(true);
    // Plain text keeps characters such as < in the question from being read as markup.
    Question->setTextFormat(Qt::PlainText);
    Question->setMinimumWidth(340);

    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addSpacing(8);
    top->addWidget(Question, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(Body, 1);
    // Pushes the buttons to the right and is item 0 of the row, which AddButton counts on.
    ButtonRow->addStretch(1);
    layout->addLayout(ButtonRow);
}

QString CEditQuestionDialog::Text() const {
    return Question->text();
}

void CEditQuestionDialog::AddSection(const QString& caption, QWidget* content) {
    if (!caption.isEmpty()) {
        auto* label = new QLabel(caption, this);
        label->setTextFormat(Qt::PlainText);
        Body->addWidget(label);
    }
    AddWidget(content);
}

void CEditQuestionDialog::AddWidget(QWidget* content) {
    // The dialog takes ownership of the widget, whatever parent it had before.
    content->setParent(this);
    Body->addWidget(content, 1);
}

QPushButton* CEditQuestionDialog::AddButton(const QString& text, int result) {
    auto* button = new QPushButton(text, this);
    button->setProperty("result", result);
    // The first button added becomes the default one that Enter presses.
    const bool first = ButtonRow->count() == 1; // only the stretch so far
    button->setDefault(first);
    button->setAutoDefault(first);
    ButtonRow->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
    // Cancel takes precedence over No in whichever order they are added: Yes and No give No, while
    // Yes, No and Cancel give Cancel. With neither, EscapeResult keeps its initial value.
    if (result == ResultNo && Button(ResultCancel) == nullptr) {
        EscapeResult = ResultNo;
    }
    if (result == ResultCancel) {
        EscapeResult = ResultCancel;
    }
    return button;
}

// Searches nested widgets too. A push button without the property reads as 0, so it would match a
// search for 0.
QPushButton* CEditQuestionDialog::Button(int result) const {
    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (button->property("result").toInt() == result) {
            return button;
        }
    }
    return nullptr;
}

// QDialog calls this for Escape and for closing the window, so both end with the result chosen in
// AddButton.
void CEditQuestionDialog::reject() {
    done(EscapeResult);
}

} // namespace qv

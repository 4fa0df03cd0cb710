/*
 * Builds a row of picture and radio button for every entry of ExchangeFormats() and tracks the
 * checked one. Buttons and Pictures run parallel to that table, so one index serves all three,
 * while callers name a format by its Number. Checking a button sets Current, which Selected reads.
 * Hide and Disable do not move the selection, so Select has to follow them to land on an enabled
 * format.
 */
#include "ui/exchange/ExchangeFormatChoice.h"

#include "core/exchange/ExchangeFormat.h"
#include "ui/hyperview/ProgramImages.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace qv {

CExchangeFormatChoice::CExchangeFormatChoice(const QString& title, QWidget* parent)
    : QGroupBox(title, parent) {
    auto* layout = new QGridLayout(this);
    // The group keeps the buttons exclusive even after Disable has moved one into another parent
    // widget, where Qt's exclusivity among siblings would not reach.
    auto* group = new QButtonGroup(this);
    int row = 0;
    for (const CExchangeFormat& format : ExchangeFormats()) {
        auto* picture = new QLabel;
        picture->setPixmap(LoadProgramIcon(format.Picture).pixmap(32, 32));
        auto* button = new QRadioButton(QString::fromUtf8(format.Name));
        button->setObjectName(QStringLiteral("format_") + QString::fromUtf8(format.Key));
        group->addButton(button, format.Number);
        layout->addWidget(picture, row, 0);
        layout->addWidget(button, row, 1);
        const std::size_t index = Buttons.size();
        Buttons.push_back(button);
        Pictures.push_back(picture);
        ++row;
        // A switch toggles the old button off and the new one on; only the latter counts, so
        // Changed is emitted once, after Current is set.
        connect(button, &QRadioButton::toggled, this, [this, index](bool checked) {
            if (checked) {
                Current = index;
                Q_EMIT Changed();
            }
        });
    }
    layout->setColumnStretch(1, 1);
}

const CExchangeFormat& CExchangeFormatChoice::Selected() const {
    return ExchangeFormats()[Current];
}

QRadioButton* CExchangeFormatChoice::Button(int number) const {
    const auto formats = ExchangeFormats();
    for (std::size_t i = 0; i < Buttons.size(); ++i) {
        if (formats[i].Number == number) {
            return Buttons[i];
        }
    }
    return nullptr;
}

void CExchangeFormatChoice::Select(int number) {
    QRadioButton* button = Button(number);
    if (button == nullptr || !button->isEnabled()) {
        // The search restarts from the top of the table; if no format is enabled, button stays
        // null and the selection is kept.
        button = nullptr;
        for (QRadioButton* candidate : Buttons) {
            if (candidate->isEnabled()) {
                button = candidate;
                break;
            }
        }
    }
    if (button != nullptr) {
        button->setChecked(true);
    }
}

void CExchangeFormatChoice::Hide(int number) {
    const auto formats = ExchangeFormats();
    for (std::size_t i = 0; i < Buttons.size(); ++i) {
        if (formats[i].Number == number) {
            // Disabled as well as hidden, because Select passes over a format by isEnabled.
            Buttons[i]->setEnabled(false);
            Buttons[i]->hide();
            Pictures[i]->hide();
        }
    }
}

void CExchangeFormatChoice::Disable(int number, const QString& reason) {
    QRadioButton* button = Button(number);
    if (button == nullptr) {
        return;
    }
    button->setEnabled(false);
    button->setToolTip(reason);
    if (reason.isEmpty()) {
        return;
    }
    // The reason stands beside the button too: a tip is only seen by those who point at it.
    auto* layout = qobject_cast<QGridLayout*>(this->layout());
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    // The position has to be read while the button is still in the grid. The third format, for
    // instance, gives row 2 and column 1, where the new cell then goes.
    layout->getItemPosition(layout->indexOf(button), &row, &column, &rowSpan, &columnSpan);
    auto* cell = new QWidget;
    auto* line = new QHBoxLayout(cell);
    line->setContentsMargins(0, 0, 0, 0);
    layout->removeWidget(button);
    line->addWidget(button);
    auto* label = new QLabel(QStringLiteral("(") + reason + QStringLiteral(")"));
    label->setObjectName(button->objectName() + QStringLiteral("_reason"));
    label->setEnabled(false);
    line->addWidget(label);
    line->addStretch(1);
    layout->addWidget(cell, row, column);
}

} // namespace qv

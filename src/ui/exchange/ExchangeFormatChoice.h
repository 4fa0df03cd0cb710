#pragma once

#include <QGroupBox>

#include <vector>

class QLabel;
class QRadioButton;

namespace qv {

struct CExchangeFormat;

// The formats of the exchange table as radio buttons, each beside its picture, in the order of
// the table. A format can be disabled with the reason, which then stands beside its button
// and is its tip.
class CExchangeFormatChoice : public QGroupBox {
    Q_OBJECT
public:
    explicit CExchangeFormatChoice(const QString& title, QWidget* parent = nullptr);

    [[nodiscard]] const CExchangeFormat& Selected() const;
    // Selects the format of the number, or the first enabled one when it is unknown or
    // disabled.
    void Select(int number);
    void Disable(int number, const QString& reason);
    // Leaves a format out altogether (one the dialog's direction cannot do).
    void Hide(int number);
    [[nodiscard]] QRadioButton* Button(int number) const;

Q_SIGNALS:
    void Changed();

private:
    std::vector<QRadioButton*> Buttons;
    std::vector<QLabel*> Pictures;
    std::size_t Current = 0; // the checked button
};

} // namespace qv

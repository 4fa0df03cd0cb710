#pragma once

#include <QComboBox>
#include <QFont>

#include <functional>
#include <utility>
#include <vector>

namespace qv {

// The name field of the link sheet: an edit field with a list of the pages open in the running
// browsers, each item two lines, the page title in bold over its address. Choosing an item
// hands its title and address on (Chosen). Opening the list reads the browsers again and keeps
// what the user typed.
class CBrowserComboBox : public QComboBox {
    Q_OBJECT
public:
    using CPage = std::pair<QString, QString>; // title, address
    using CPageReader = std::function<std::vector<CPage>()>;

    explicit CBrowserComboBox(QWidget* parent = nullptr);

    // Where the pages come from; read at once and on every drop-down.
    void SetPageReader(CPageReader reader);
    void Refill();

    [[nodiscard]] CPage PageAt(int index) const;
    // H: the height of the text "0" in the list's font; list items are 2H + 8 high.
    [[nodiscard]] int TextHeight() const { return LineHeight; }
    [[nodiscard]] const QFont& RegularFont() const { return Regular; }
    [[nodiscard]] const QFont& BoldFont() const { return Bold; }
    // The height the drop-down list is given: 30 H with items, 5 H without.
    [[nodiscard]] int DropDownHeight() const;

    void showPopup() override;

    static constexpr int kTitleRole = Qt::UserRole + 1;
    static constexpr int kAddressRole = Qt::UserRole + 2;

Q_SIGNALS:
    void Chosen(const QString& title, const QString& address);

private:
    void Fill();

    CPageReader Reader;
    QFont Regular;
    QFont Bold;
    int LineHeight = 0;
};

} // namespace qv

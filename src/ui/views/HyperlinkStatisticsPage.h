#pragma once

#include "ui/help/HelpPropertyPage.h"

class QLabel;

namespace qv {

class CHyperlink;

// The link sheet's "Statistics" page: when the link was created (or imported), last changed
// and last called, and how often it was called. "-" for a date that was never set.
class CHyperlinkStatisticsPage : public CHelpPropertyPage {
    Q_OBJECT
public:
    explicit CHyperlinkStatisticsPage(const CHyperlink& link, QWidget* parent = nullptr);

    [[nodiscard]] QString CreationLabel() const;
    [[nodiscard]] QString CreationValue() const;
    [[nodiscard]] QString ModificationValue() const;
    [[nodiscard]] QString LastCallValue() const;
    [[nodiscard]] QString CallsValue() const;

private:
    QLabel* Creation;
    QLabel* CreationTime;
    QLabel* ModificationTime;
    QLabel* LastCallTime;
    QLabel* Calls;
};

} // namespace qv

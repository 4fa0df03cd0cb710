#pragma once

#include "ui/help/HelpPropertyPage.h"

class QLineEdit;

namespace qv {

class CPrompts;

// "Recycle Bin": after how many days (1 to 999) deleted entries are purged. Anything else
// keeps the page up with a message saying what is allowed.
class CConfigDataPage : public CHelpPropertyPage {
    Q_OBJECT
public:
    CConfigDataPage(int lifespan, CPrompts& prompts, QWidget* parent = nullptr);

    // The entered number of days; only valid after OnKillActive said yes.
    [[nodiscard]] int Lifespan() const;
    [[nodiscard]] bool OnKillActive() override;

    static constexpr int MinimumLifespan = 1;
    static constexpr int MaximumLifespan = 999;

    QLineEdit* Days;

private:
    CPrompts& Prompts;
};

} // namespace qv

#pragma once

#include "core/platform/Prompts.h"

#include <QPointer>
#include <QWidget>

namespace qv {

// The core's questions as message boxes over the main window. While a box is up its help
// context is the one F1 opens, and F1 over the box itself opens it too.
class CQtPrompts : public CPrompts {
public:
    explicit CQtPrompts(QWidget* parent = nullptr) : Parent(parent) {}

    void SetParent(QWidget* parent) { Parent = parent; }
    EAnswer ShowMessage(const CMessage& message) override;
    // The wait cursor over every window of the program while busy.
    void SetBusy(bool busy) override;

private:
    QPointer<QWidget> Parent;
    bool Busy = false;
};

} // namespace qv

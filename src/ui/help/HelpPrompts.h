#pragma once

#include "core/platform/Prompts.h"

#include <QPointer>
#include <QWidget>

namespace qv {

// The help window's message box: titled "Quorvantile Help", modal to the help window only, so
// the main window stays usable while it is up.
class CHelpPrompts : public CPrompts {
public:
    void SetParent(QWidget* parent) { Parent = parent; }
    EAnswer ShowMessage(const CMessage& message) override;

private:
    QPointer<QWidget> Parent;
};

} // namespace qv

#pragma once

#include "ui/views/EditQuestionDialog.h"

namespace qv {

class CHyperlink;
struct CDisplaySettings;
class CLinkListControl;

// "Move Link" / "Move Links": the link already belongs to the target category, so it cannot be
// moved. For one link (211) only OK; among several (212) OK, All (skip further such links
// without asking) or Cancel.
class CLinkInCategoryDialog : public CEditQuestionDialog {
    Q_OBJECT
public:
    CLinkInCategoryDialog(int id, const CHyperlink& link, const CDisplaySettings& display,
                          QWidget* parent);

    [[nodiscard]] const CLinkListControl& LinkShown() const { return *Link; }

private:
    CLinkListControl* Link;
};

} // namespace qv

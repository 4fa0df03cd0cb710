#pragma once

#include "core/collection/Hyperlink.h"
#include "ui/views/EditQuestionDialog.h"

namespace qv {

struct CDisplaySettings;
class CLinkListControl;

// "Delete Link" / "Delete Links": whether to send the links to the Recycle Bin (205 for one,
// 199 for several) or to delete Recycle Bin links for good (246, 247). Yes or No.
class CDeleteLinksDialog : public CEditQuestionDialog {
    Q_OBJECT
public:
    CDeleteLinksDialog(int id, const CHyperlinkList& links, const CDisplaySettings& display,
                       QWidget* parent);

    [[nodiscard]] const CLinkListControl& Links() const { return *List; }

private:
    CLinkListControl* List;
};

} // namespace qv

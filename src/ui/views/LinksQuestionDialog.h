#pragma once

#include "core/collection/Hyperlink.h"
#include "ui/help/HelpDialog.h"

namespace qv {

class CLinkListControl;
struct CDisplaySettings;

// The link sheet's questions before OK, with the links they are about: a link of the same name
// in the category (216 inserting, 217 updating, under "Existing link:") and similar links in
// the collection (181 inserting, 215 updating). Yes lets the sheet close, No keeps it open.
class CLinksQuestionDialog : public CHelpDialog {
    Q_OBJECT
public:
    CLinksQuestionDialog(int dialogId, const CHyperlinkList& links, const CDisplaySettings& display,
                         QWidget* parent = nullptr);

    // True for Yes.
    [[nodiscard]] static bool Ask(int dialogId, const CHyperlinkList& links,
                                  const CDisplaySettings& display, QWidget* parent);

    [[nodiscard]] QString Question() const { return Text; }
    [[nodiscard]] CLinkListControl& Links() const { return *List; }

private:
    QString Text;
    CLinkListControl* List;
};

} // namespace qv

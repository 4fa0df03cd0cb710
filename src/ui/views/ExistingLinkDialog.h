#pragma once

#include "core/collection/Hyperlink.h"
#include "ui/views/EditQuestionDialog.h"

class QRadioButton;

namespace qv {

struct CDisplaySettings;
class CLinkListControl;

// "Existing Link": the target category already holds a link of the moved or copied link's
// name. For one link, Yes or No (209 move, 208 copy); for several, OK, All or Cancel with the
// choice to leave the link or to go on all the same (185 move, 197 copy).
class CExistingLinkDialog : public CEditQuestionDialog {
    Q_OBJECT
public:
    CExistingLinkDialog(int id, const CHyperlink& link, const CHyperlinkList& existing,
                        const CDisplaySettings& display, int initialChoice, QWidget* parent);

    // 0 leaves the link, 1 moves or copies it all the same; always 1 for one link.
    [[nodiscard]] int Choice() const;
    [[nodiscard]] QRadioButton* ChoiceButton(int choice) const;
    [[nodiscard]] const CLinkListControl& LinkShown() const { return *Link; }
    [[nodiscard]] const CLinkListControl& ExistingShown() const { return *Existing; }

private:
    CLinkListControl* Link;
    CLinkListControl* Existing;
    QRadioButton* Leave = nullptr;
    QRadioButton* AllTheSame = nullptr;
};

} // namespace qv

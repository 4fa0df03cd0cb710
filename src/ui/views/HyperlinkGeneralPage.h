#pragma once

#include "ui/help/HelpPropertyPage.h"

class QLineEdit;

namespace qv {

class CBrowserComboBox;
class CCategoryPathControl;
class CDescriptionEditField;
class CHyperlink;
class CLinkEntryCheck;
class CPrompts;
struct CLinkEntry;

// The link sheet's "General" page: the name (with the pages open in the browsers to choose
// from), the address, the category the link is filed under and the comment. Leaving the page
// takes the trimmed fields over, refusing an empty name or address; OK runs the check for
// links of the same name and similar links.
class CHyperlinkGeneralPage : public CHelpPropertyPage {
    Q_OBJECT
public:
    CHyperlinkGeneralPage(CLinkEntry& entry, const CHyperlink& link, bool isNew, CPrompts& prompts,
                          CLinkEntryCheck& check, QWidget* parent = nullptr);

    // For a new link: the first page open in a browser, unless something was proposed.
    void ProposeFirstBrowserPage();
    void Propose(const QString& title, const QString& address);

    bool OnKillActive() override;
    bool OnApply() override;

    [[nodiscard]] CBrowserComboBox& NameField() const { return *Name; }
    [[nodiscard]] QLineEdit& AddressField() const { return *Address; }
    [[nodiscard]] CDescriptionEditField& CommentField() const { return *Comment; }
    [[nodiscard]] CCategoryPathControl& CategoryField() const { return *Category; }

private:
    bool Refuse(int stringId, QWidget& field);

    CLinkEntry& Entry;
    const CHyperlink& Link;
    bool IsNew;
    CPrompts& Prompts;
    CLinkEntryCheck& Check;
    CBrowserComboBox* Name;
    QLineEdit* Address;
    CCategoryPathControl* Category;
    CDescriptionEditField* Comment;
};

} // namespace qv

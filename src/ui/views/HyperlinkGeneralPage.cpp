/*
 * Lets the user edit a link's name, address and comment, and shows its category for information.
 * The constructor fills the fields from Entry; a page chosen in the name box, or one handed to
 * Propose, overwrites name and address together. Nothing typed reaches Entry until OnKillActive
 * has checked and trimmed it. OnApply then works on Entry and not on the fields, so OnKillActive
 * has to succeed before it.
 */
#include "ui/views/HyperlinkGeneralPage.h"

#include "core/capture/BrowserWindowList.h"
#include "core/collection/Hyperlink.h"
#include "core/collection/StringTable.h"
#include "core/document/LinkEntryCheck.h"
#include "core/platform/Prompts.h"
#include "ui/hyperview/ProgramImages.h"
#include "ui/views/BrowserComboBox.h"
#include "ui/views/CategoryPathControl.h"
#include "ui/views/DescriptionEditField.h"
#include "ui/views/SheetHelp.h"
#include "ui/views/StringMessage.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace qv {

namespace {

constexpr int LinkIcon = 182;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Scans afresh on each call, so the list reflects the windows open at that moment. Entries for
// which GetEntry returns false are left out, so the result can be shorter than GetCount, or empty.
std::vector<CBrowserComboBox::CPage> ReadBrowserPages() {
    CBrowserWindowList list;
    list.Scan();
    std::vector<CBrowserComboBox::CPage> pages;
    for (int i = 0; i < list.GetCount(); ++i) {
        std::string title;
        std::string address;
        if (list.GetEntry(i, title, address))
            pages.emplace_back(Q(title), Q(address));
    }
    return pages;
}

} // namespace

CHyperlinkGeneralPage::CHyperlinkGeneralPage(CLinkEntry& entry, const CHyperlink& link, bool isNew,
                                             CPrompts& prompts, CLinkEntryCheck& check,
                                             QWidget* parent)
    : CHelpPropertyPage(LinkSheetHelp, QStringLiteral("General"), parent), Entry(entry), Link(link),
      IsNew(isNew), Prompts(prompts), Check(check), Name(new CBrowserComboBox(this)),
      Address(new QLineEdit(this)), Category(new CCategoryPathControl(this)),
      Comment(new CDescriptionEditField(this)) {
    auto* icon = new QLabel(this);
    icon->setPixmap(LoadProgramIcon(LinkIcon).pixmap(32, 32));
    Address->setObjectName(QStringLiteral("address"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    // The buddy makes the letter after the ampersand in the label's text move the focus to that
    // field, Alt+A to the address for example. "Category:" is a plain label without one, as it has
    // no such letter.
    const auto label = [this](const QString& text, QWidget* buddy) {
        auto* shown = new QLabel(text, this);
        shown->setBuddy(buddy);
        return shown;
    };
    layout->addWidget(label(QStringLiteral("&Name:"), Name), 0, 1);
    layout->addWidget(Name, 0, 2);
    layout->addWidget(label(QStringLiteral("&Address:"), Address), 1, 1);
    layout->addWidget(Address, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("Category:"), this), 2, 1);
    Category->setFixedHeight(Category->sizeHint().height());
    layout->addWidget(Category, 2, 2);
    layout->addWidget(label(QStringLiteral("&Comment:"), Comment), 3, 1, Qt::AlignTop);
    layout->addWidget(Comment, 3, 2);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(3, 1);

    // Handed over as a function, so the box can read the browser pages itself when it needs them.
    Name->SetPageReader(ReadBrowserPages);
    Name->setEditText(Q(Entry.Name));
    Address->setText(Q(Entry.Address));
    Comment->setPlainText(Q(Entry.Description));
    Category->ShowCategory(Link.Keyword);
    // Typing starts in the name field.
    setFocusProxy(Name);
    Name->setFocus();
    // Picking a page replaces the address as well as the name, so the two fields keep describing
    // the same page.
    connect(Name, &CBrowserComboBox::Chosen, this,
            [this](const QString& title, const QString& address) {
                Name->setEditText(title);
                Address->setText(address);
            });
}

// Does nothing for an existing link, whose stored name and address must not be overwritten, or
// when the box has no pages. A later Propose replaces what is filled in here.
void CHyperlinkGeneralPage::ProposeFirstBrowserPage() {
    if (IsNew && Name->count() > 0) {
        const CBrowserComboBox::CPage first = Name->PageAt(0);
        Propose(first.first, first.second);
    }
}

void CHyperlinkGeneralPage::Propose(const QString& title, const QString& address) {
    Name->setEditText(title);
    Address->setText(address);
}

// Returns false in every case, so that OnKillActive can report the problem, put the focus on the
// field at fault and refuse in one statement.
bool CHyperlinkGeneralPage::Refuse(int stringId, QWidget& field) {
    ShowStringMessage(Prompts, stringId, EIcon::Warning);
    field.setFocus();
    return false;
}

// All checks come before the first assignment, so a refusal leaves Entry as it was. Trimming comes
// before the tests: a name of three blanks counts as empty and is refused, while " News " is
// stored as "News". The comment may be empty.
bool CHyperlinkGeneralPage::OnKillActive() {
    const QString name = Name->currentText().trimmed();
    const QString address = Address->text().trimmed();
    if (name.isEmpty())
        return Refuse(ids::EntryRequired, *Name);
    if (address.isEmpty())
        return Refuse(ids::EntryRequired, *Address);
    const std::string addressText = address.toStdString();
    if (CheckAddressText(addressText) != EAddressProblem::None)
        return Refuse(ids::AddressOnOneLine, *Address);
    Entry.Name = name.toStdString();
    Entry.Address = addressText;
    Entry.Description = Comment->toPlainText().trimmed().toStdString();
    return true;
}

bool CHyperlinkGeneralPage::OnApply() {
    return Check.Confirm(Link, IsNew, Entry.Name, Entry.Address);
}

} // namespace qv

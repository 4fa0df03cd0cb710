/*
 * Runs a tabbed dialog in which the shown page may veto being left and any page may veto OK. Tab
 * changes reach OnCurrentChanged, which compares the new index with Shown, the last page that was
 * let in, and sends OnKillActive, then OnSetActive. OK goes through accept in three passes, and
 * the Help button or F1 ends in OnHelp. Pages must keep the order of the tabs, because a tab index
 * is used directly as an index into it.
 */
#include "ui/help/HelpPropertySheet.h"

#include "ui/help/HelpDialog.h"
#include "ui/help/HelpPropertyPage.h"
#include "ui/help/HelpRouter.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qv {

CHelpPropertySheet::CHelpPropertySheet(const QString& caption, QWidget* parent)
    : QDialog(parent), Tabs(new QTabWidget(this)),
      Buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)),
      HelpButton(Buttons->addButton(QDialogButtonBox::Help)) {
    setWindowTitle(caption);
    // Modal to its own window only: the help window stays usable while a sheet is open.
    if (parent != nullptr) {
        setWindowModality(Qt::WindowModal);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Tabs);
    layout->addWidget(Buttons);
    HelpButton->setVisible(false);
    connect(Buttons, &QDialogButtonBox::accepted, this, &CHelpPropertySheet::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &CHelpPropertySheet::reject);
    connect(HelpButton, &QPushButton::clicked, this, &CHelpPropertySheet::OnHelp);
    connect(Tabs, &QTabWidget::currentChanged, this, &CHelpPropertySheet::OnCurrentChanged);
}

// The page goes into Pages and WithHelp is worked out before addTab, because the first tab added
// emits currentChanged at once, and the slot then looks the page up. The closing call refreshes
// the Help button when the index did not change.
void CHelpPropertySheet::AddPage(CHelpPropertyPage* page) {
    Pages.push_back(page);
    WithHelp = false;
    for (const CHelpPropertyPage* each : Pages) {
        WithHelp = WithHelp || each->HasHelp();
    }
    Tabs->addTab(page, page->Caption());
    OnCurrentChanged(Tabs->currentIndex());
}

void CHelpPropertySheet::SetActivePage(int index) {
    Tabs->setCurrentIndex(index);
}

CHelpPropertyPage* CHelpPropertySheet::ActivePage() const {
    const int index = Tabs->currentIndex();
    return index >= 0 && index < PageCount() ? Pages[static_cast<std::size_t>(index)] : nullptr;
}

bool CHelpPropertySheet::HelpButtonShown() const {
    const CHelpPropertyPage* page = ActivePage();
    return WithHelp && page != nullptr && page->HasHelp();
}

void CHelpPropertySheet::OnCurrentChanged(int index) {
    if (index == Shown) {
        HelpButton->setVisible(HelpButtonShown());
        return;
    }
    // A page that refuses to be left keeps the sheet on it.
    if (Shown >= 0 && Shown < PageCount() && index != Shown) {
        // The tab widget has already switched, so ActivePage would give the new page; Shown still
        // names the one being left.
        CHelpPropertyPage* leaving = Pages[static_cast<std::size_t>(Shown)];
        if (!leaving->OnKillActive()) {
            // Without the blocker, going back would enter this slot again.
            const QSignalBlocker block(Tabs);
            Tabs->setCurrentIndex(Shown);
            return;
        }
    }
    Shown = index;
    if (CHelpPropertyPage* page = ActivePage()) {
        page->OnSetActive();
    }
    HelpButton->setVisible(HelpButtonShown());
}

void CHelpPropertySheet::OnHelp() {
    if (HasOwnModalOnTop(*this)) {
        CHelpRouter::Instance().ShowHelp(CHelpRouter::Instance().MessageContext());
        return;
    }
    if (CHelpPropertyPage* page = ActivePage()) {
        page->OnHelpRequest();
    }
}

void CHelpPropertySheet::accept() {
    if (CHelpPropertyPage* page = ActivePage(); page != nullptr && !page->OnKillActive()) {
        return;
    }
    // Every page must agree before the first OnOK runs, so a refusal never leaves some pages taken
    // over and others not.
    for (CHelpPropertyPage* page : Pages) {
        if (!page->OnApply()) {
            return;
        }
    }
    for (CHelpPropertyPage* page : Pages) {
        page->OnOK();
    }
    QDialog::accept();
}

void CHelpPropertySheet::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        OnHelp();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CHelpPropertySheet::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The tab bar is first in the focus chain; a page that names its own field for typing
    // (its focus proxy) gets the keyboard instead, so the sheet is ready to type into.
    if (CHelpPropertyPage* page = ActivePage(); page != nullptr && page->focusProxy() != nullptr) {
        page->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace qv

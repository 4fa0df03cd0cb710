/*
 * Lists the backups it is given and lets the user pick one that loads; it replaces nothing itself.
 * The caller runs the dialog and, once it is accepted, reads SelectedPath, which is empty when no
 * usable row is selected. That same emptiness test drives the Restore button and the double click,
 * so the three agree on what can be chosen.
 */
#include "ui/shell/RestoreBackupDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qv {

CRestoreBackupDialog::CRestoreBackupDialog(std::vector<CBackupInfo> backups,
                                           const std::string& folder, QWidget* parent)
    : QDialog(parent), Backups(std::move(backups)), Rows(new QTreeWidget(this)) {
    setWindowTitle(QStringLiteral("Restore from Backup"));
    auto* layout = new QVBoxLayout(this);
    // The text and the rows read the member Backups, since the parameter of the same content has
    // been moved from by now.
    auto* text = new QLabel(
        Backups.empty()
            ? QStringLiteral("There are no backups yet in '%1'. The first save of each day "
                             "keeps one.")
                  .arg(QString::fromStdString(folder))
            : QStringLiteral(
                  "The first save of each day keeps a copy of the collection as "
                  "the day found it in '%1'. Choose the backup that replaces the collection; the "
                  "collection as it is now is kept as a backup first.")
                  .arg(QString::fromStdString(folder)),
        this);
    text->setWordWrap(true);
    layout->addWidget(text);

    Rows->setRootIsDecorated(false);
    Rows->setHeaderLabels(
        {QStringLiteral("Date"), QStringLiteral("Links"), QStringLiteral("Categories"), QString()});
    // The counts stand right-aligned under headings aligned with them.
    Rows->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    Rows->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    // Rows are appended in the order of Backups, so row i shows Backups[i]. SelectedPath and the
    // preselection below depend on that match; sorting or filtering the rows would make them pick
    // the wrong backup.
    for (const CBackupInfo& backup : Backups) {
        auto* row = new QTreeWidgetItem(Rows);
        row->setText(0, QString::fromStdString(backup.Date));
        row->setToolTip(0, QString::fromStdString(backup.Path));
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        if (backup.Loads) {
            row->setText(1, QString::number(backup.Links));
            row->setText(2, QString::number(backup.Categories));
        } else {
            row->setText(1, QStringLiteral("-"));
            row->setText(2, QStringLiteral("-"));
            row->setText(3, QStringLiteral("does not load"));
            row->setToolTip(3, QString::fromStdString(backup.Error));
            // The row stays visible with its reason in the tool tip, but cannot be selected.
            row->setFlags(row->flags() & ~Qt::ItemIsEnabled & ~Qt::ItemIsSelectable);
        }
    }
    Rows->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(Rows);

    auto* buttons = new QDialogButtonBox(this);
    Restore = buttons->addButton(QStringLiteral("&Restore"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(Rows, &QTreeWidget::itemSelectionChanged, this, &CRestoreBackupDialog::UpdateButton);
    connect(Rows, &QTreeWidget::itemDoubleClicked, this, [this] {
        // A double click bypasses the Restore button, so it needs the same check before accepting.
        if (!SelectedPath().empty()) {
            accept();
        }
    });
    // The newest backup that loads is the likely choice.
    for (int i = 0; i < Rows->topLevelItemCount(); ++i) {
        if (Backups[static_cast<std::size_t>(i)].Loads) {
            Rows->setCurrentItem(Rows->topLevelItem(i));
            break;
        }
    }
    // Selecting a row above has already updated the button through the signal. With an empty list,
    // or one where no backup loads, nothing was selected and no signal came, so this call is what
    // disables Restore.
    UpdateButton();
    resize(520, 360);
}

std::string CRestoreBackupDialog::SelectedPath() const {
    const QList<QTreeWidgetItem*> selected = Rows->selectedItems();
    if (selected.isEmpty()) {
        return {};
    }
    // The tree keeps its default single selection, so the first selected item is the only one.
    const int index = Rows->indexOfTopLevelItem(selected.front());
    const CBackupInfo& backup = Backups[static_cast<std::size_t>(index)];
    // Checked here as well as through the row's flags, so a path returned from here belongs to a
    // backup marked as loading.
    return backup.Loads ? backup.Path : std::string();
}

void CRestoreBackupDialog::UpdateButton() {
    Restore->setEnabled(!SelectedPath().empty());
}

} // namespace qv

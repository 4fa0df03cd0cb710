#pragma once

#include "core/document/CollectionBackups.h"

#include <QDialog>

#include <string>
#include <vector>

class QPushButton;
class QTreeWidget;

namespace qv {

// Lists the backups of the collection with their dates and counts and lets the user pick one
// to restore; a backup that does not load is shown with the reason and cannot be picked. What
// a restore does is the document's (CQuorvantileDoc::RestoreBackup).
class CRestoreBackupDialog : public QDialog {
    Q_OBJECT
public:
    CRestoreBackupDialog(std::vector<CBackupInfo> backups, const std::string& folder,
                         QWidget* parent = nullptr);

    // The backup picked, once the dialog was ended with "Restore".
    [[nodiscard]] std::string SelectedPath() const;
    [[nodiscard]] QTreeWidget& List() const { return *Rows; }
    [[nodiscard]] QPushButton& RestoreButton() const { return *Restore; }

private:
    void UpdateButton();

    std::vector<CBackupInfo> Backups;
    QTreeWidget* Rows;
    QPushButton* Restore;
};

} // namespace qv

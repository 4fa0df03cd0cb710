/*
 * Gives the dialog hand-made backup lists and checks what a user could then do, reading back the
 * list rows, the Restore button and the selected path. The selection ties these together: changing
 * it in the list must change both the path returned and whether the button is enabled.
 */
#include "ui/shell/RestoreBackupDialog.h"

#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using namespace qv;

class RestoreBackupDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each backup shows its date and counts; one that does not load cannot be picked, and the
    // newest that loads is picked to begin with.
    void listsTheBackupsAndOffersOnlyThoseThatLoad() {
        std::vector<CBackupInfo> backups(3);
        // The newest entry is the damaged one, so a dialog that simply took row 0 would fail the
        // SelectedPath check below, which expects row 1.
        backups[0] = {"/b/L-2026-12-18.qvd", "2026-12-18", false, 0, 0, "damaged: short"};
        backups[1] = {"/b/L-2026-12-17.qvd", "2026-12-17", true, 12, 10, {}};
        backups[2] = {"/b/L-2026-12-16.qvd", "2026-12-16", true, 7, 6, {}};
        CRestoreBackupDialog dialog(backups, "/b");
        QTreeWidget& list = dialog.List();
        QCOMPARE(list.topLevelItemCount(), 3);
        QCOMPARE(list.topLevelItem(1)->text(0), QStringLiteral("2026-12-17"));
        QCOMPARE(list.topLevelItem(1)->text(1), QStringLiteral("12"));
        QCOMPARE(list.topLevelItem(1)->text(2), QStringLiteral("10"));
        QCOMPARE(list.topLevelItem(0)->text(3), QStringLiteral("does not load"));
        QVERIFY(!(list.topLevelItem(0)->flags() & Qt::ItemIsSelectable));
        QCOMPARE(dialog.SelectedPath(), std::string("/b/L-2026-12-17.qvd"));
        QVERIFY(dialog.RestoreButton().isEnabled());

        // With no row selected the button must go off; selecting row 2 must bring it back and move
        // the path along.
        list.clearSelection();
        QVERIFY(!dialog.RestoreButton().isEnabled());
        list.topLevelItem(2)->setSelected(true);
        QCOMPARE(dialog.SelectedPath(), std::string("/b/L-2026-12-16.qvd"));
        QVERIFY(dialog.RestoreButton().isEnabled());
    }

    void saysSoWhenThereAreNoBackups() {
        CRestoreBackupDialog dialog({}, "/b");
        QCOMPARE(dialog.List().topLevelItemCount(), 0);
        QVERIFY(!dialog.RestoreButton().isEnabled());
        QVERIFY(dialog.SelectedPath().empty());
    }
};

QTEST_MAIN(RestoreBackupDialogTest)
#include "RestoreBackupDialogTest.moc"

/*
 * Checks how help contexts reach the help router from dialogs, property sheets and message boxes,
 * and how message boxes choose their parent, block windows and report answers. Before each test a
 * handler is put into the shared router that appends requested contexts to one list, so a test
 * triggers F1 or a Help button and then compares the list in order. Dialogs are shown with open(),
 * which returns at once. ShowMessage instead holds the caller until the box is answered, so those
 * tests queue a zero timer first, and its callback inspects and closes the box from inside the
 * nested event loop.
 */
#include "ui/help/HelpDialog.h"
#include "ui/help/HelpPropertyPage.h"
#include "ui/help/HelpPropertySheet.h"
#include "ui/help/HelpRouter.h"
#include "ui/shell/QtPrompts.h"

#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <vector>

using namespace qv;

namespace {

// Whether a window was blocked by a modal window while it was watched.
class CBlockedRecorder : public QObject {
public:
    // Qt drops the filter by itself when the recorder is destroyed, so nothing has to be removed
    // by hand.
    explicit CBlockedRecorder(QWidget& window) { window.installEventFilter(this); }
    bool Blocked = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt sends WindowBlocked when a modal window starts to block this one. The flag is not
        // reset on unblocking, so it can still be read after the box has closed.
        if (event->type() == QEvent::WindowBlocked)
            Blocked = true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class HelpBasesTest : public QObject {
    Q_OBJECT

private:
    std::vector<unsigned> Opened; // the contexts the help was asked for, in order

private Q_SLOTS:
    // Test mode points the standard paths at separate test locations, which keeps the user's own
    // settings and data out of the run.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Runs before every test and every data row, so contexts from an earlier row cannot leak into
    // the next comparison.
    void init() {
        Opened.clear();
        CHelpRouter::Instance().SetHandler([this](unsigned context) { Opened.push_back(context); });
    }
    // The router outlives a single test, so the handler that captures this object is replaced by
    // an empty one.
    void cleanup() { CHelpRouter::Instance().SetHandler({}); }

    void dialogOpensItsTopic() {
        CHelpDialog import(15);
        import.open();
        QTest::keyClick(&import, Qt::Key_F1);
        import.OnHelp(); // the Help button
        QCOMPARE(Opened, (std::vector<unsigned>{15, 15}));
    }

    void messageOverADialogWins() {
        CHelpDialog import(15);
        import.open();
        // The scope has to stay alive through OnHelp(): while it exists its context 1681 takes
        // precedence over the dialog's own 15.
        const CHelpRouter::CMessageScope message(1681);
        QDialog box(&import);
        box.open();
        QCOMPARE(QApplication::activeModalWidget(), &box);
        import.OnHelp();
        QCOMPARE(Opened, (std::vector<unsigned>{1681}));
    }

    // The help window's own dialogs are modal to the help window only: one opened after a
    // dialog of the main window does not take that dialog's topic away.
    void aDialogOfTheOtherWindowLeavesTheTopic() {
        QWidget helpWindow;
        helpWindow.show();
        CHelpDialog import(15);
        import.open();
        CHelpPropertySheet settings(QStringLiteral("Settings"));
        settings.AddPage(new CHelpPropertyPage(17, QStringLiteral("Display")));
        settings.open();
        QDialog options(&helpWindow);
        options.open();
        // Confirms the premise: the dialog on top is one without a topic. A lookup that simply
        // took the active modal window would miss 15 and 17 below.
        QCOMPARE(QApplication::activeModalWidget(), &options);
        import.OnHelp();
        QTest::keyClick(&import, Qt::Key_F1);
        // The sheet is constructed without a context, so the 17 comes from its page.
        settings.OnHelp();
        QCOMPARE(Opened, (std::vector<unsigned>{15, 15, 17}));
    }

    void messageScopesNest() {
        QCOMPARE(CHelpRouter::Instance().MessageContext(), 0U);
        {
            const CHelpRouter::CMessageScope outer(1681);
            {
                // Leaving the inner scope must bring back 1681, the value it covered, and not 0.
                // Scopes therefore have to end in the reverse order of their creation.
                const CHelpRouter::CMessageScope inner(8032);
                QCOMPARE(CHelpRouter::Instance().MessageContext(), 8032U);
            }
            QCOMPARE(CHelpRouter::Instance().MessageContext(), 1681U);
        }
        QCOMPARE(CHelpRouter::Instance().MessageContext(), 0U);
    }

    void sheetHelpButton_data() {
        QTest::addColumn<QList<int>>("contexts");
        QTest::addColumn<bool>("hasHelp");
        QTest::addColumn<QList<bool>>("shownPerPage");
        // Context 0 stands for a page without a topic. One page with a topic is enough for the
        // sheet to have the button, which is then shown or hidden page by page: {0, 17} gives
        // hidden, then shown.
        QTest::newRow("no page has a topic")
            << QList<int>{0, 0} << false << QList<bool>{false, false};
        QTest::newRow("settings") << QList<int>{17, 17, 17} << true
                                  << QList<bool>{true, true, true};
        QTest::newRow("mixed") << QList<int>{0, 17} << true << QList<bool>{false, true};
    }

    void sheetHelpButton() {
        QFETCH(QList<int>, contexts);
        QFETCH(bool, hasHelp);
        QFETCH(QList<bool>, shownPerPage);
        CHelpPropertySheet sheet(QStringLiteral("Settings"));
        for (const int context : contexts) {
            sheet.AddPage(
                new CHelpPropertyPage(static_cast<unsigned>(context), QStringLiteral("Page")));
        }
        QCOMPARE(sheet.HasHelpButton(), hasHelp);
        sheet.open();
        for (int page = 0; page < contexts.size(); ++page) {
            sheet.SetActivePage(page);
            QCOMPARE(sheet.HelpButtonShown(), shownPerPage[page]);
            // F1 is reported even where the button is hidden, so the "mixed" row records 0 for its
            // first page and 17 for its second.
            QTest::keyClick(&sheet, Qt::Key_F1);
        }
        std::vector<unsigned> expected;
        for (const int context : contexts) {
            expected.push_back(static_cast<unsigned>(context));
        }
        QCOMPARE(Opened, expected);
    }

    void pageThatRefusesKeepsTheSheet() {
        class CRefusingPage : public CHelpPropertyPage {
        public:
            CRefusingPage() : CHelpPropertyPage(0, QStringLiteral("First")) {}
            // Returning false vetoes leaving the page, both for a switch to another page and for
            // accept().
            bool OnKillActive() override { return Allow; }
            void OnOK() override { ++Taken; }
            bool Allow = false;
            int Taken = 0;
        };
        CHelpPropertySheet sheet(QStringLiteral("Link"));
        auto* first = new CRefusingPage;
        sheet.AddPage(first);
        sheet.AddPage(new CHelpPropertyPage(0, QStringLiteral("Second")));
        sheet.open();
        // The refused switch leaves the first page active, so the accept() that follows asks the
        // same page again.
        sheet.SetActivePage(1);
        QCOMPARE(sheet.ActivePage(), first);
        sheet.accept();
        QVERIFY(sheet.isVisible());
        // The refusal has to come before OnOK(), otherwise a page could apply its values while the
        // sheet stays open.
        QCOMPARE(first->Taken, 0);
        first->Allow = true;
        sheet.accept();
        QCOMPARE(sheet.result(), int(QDialog::Accepted));
        QCOMPARE(first->Taken, 1);
    }

    // F1 over a message box opens the topic of the message, and the box records its context
    // only while it is up.
    void messageBoxRecordsItsContext() {
        CQtPrompts prompts;
        unsigned whileShown = 0;
        // Has to be queued before ShowMessage(), which does not return until the box is answered.
        // The captured locals outlive the callback because it runs during that call.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            whileShown = CHelpRouter::Instance().MessageContext();
            QTest::keyClick(box, Qt::Key_F1);
            // Clicking Ok ends the nested event loop and lets ShowMessage() return EAnswer::Ok.
            box->button(QMessageBox::Ok)->click();
        });
        CMessage message;
        message.Text = "The Recycle Bin is already empty.";
        message.HelpId = 1656;
        QCOMPARE(prompts.ShowMessage(message), EAnswer::Ok);
        QCOMPARE(whileShown, 1656U);
        QCOMPARE(CHelpRouter::Instance().MessageContext(), 0U);
        QCOMPARE(Opened, (std::vector<unsigned>{1656}));
    }

    // A message box of the main window blocks that window only: the help window stays usable,
    // as it does while one of the program's dialogs is up, so the topic F1 shows over the box
    // can be read and clicked through before the box is answered.
    void messageBoxLeavesTheHelpWindowUsable() {
        QWidget mainWindow;
        mainWindow.show();
        QWidget helpWindow;
        helpWindow.show();
        CBlockedRecorder mainRecorder(mainWindow);
        CBlockedRecorder helpRecorder(helpWindow);
        CQtPrompts prompts;
        // The parent decides which window is blocked; the help window has no tie to it and must
        // receive no WindowBlocked event.
        prompts.SetParent(&mainWindow);
        QTimer::singleShot(0, this, [] {
            if (QWidget* box = QApplication::activeModalWidget())
                box->close();
        });
        CMessage message;
        message.Text = "An entry is required.";
        message.HelpId = 9600;
        (void)prompts.ShowMessage(message);
        QVERIFY(mainRecorder.Blocked);
        QVERIFY(!helpRecorder.Blocked);
    }

    // A question of the main window stands over the main window's dialog, even when a dialog
    // of the help window was opened after it and is the modal window on top.
    void aMessageOfTheMainWindowStandsOverItsOwnDialog() {
        QWidget mainWindow;
        mainWindow.show();
        QDialog import(&mainWindow);
        import.open();
        QWidget helpWindow;
        helpWindow.show();
        QDialog options(&helpWindow);
        options.open();
        QCOMPARE(QApplication::activeModalWidget(), &options);
        // The answer depends on the window asked about: import blocks the main window, although
        // options is the active modal widget.
        QCOMPARE(TopModalOf(mainWindow), &import);
        QCOMPARE(TopModalOf(helpWindow), &options);
        {
            // A window modal to the whole program stands over both.
            QDialog everything;
            // The modality is set before show(), since a change on a visible window does not take
            // effect until it is hidden and shown again. The enclosing block destroys this dialog
            // before the prompt is tested, so that it cannot become the parent of the box.
            everything.setWindowModality(Qt::ApplicationModal);
            everything.show();
            QCOMPARE(TopModalOf(mainWindow), &everything);
            QCOMPARE(TopModalOf(helpWindow), &everything);
        }
        CQtPrompts prompts;
        prompts.SetParent(&mainWindow);
        const QWidget* over = nullptr;
        QTimer::singleShot(0, this, [&over] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                // The parent is noted while the box is up, and only its address is compared
                // afterwards.
                over = box->parentWidget();
                box->close();
            }
        });
        CMessage message;
        message.Text = "The entered category already exists.";
        (void)prompts.ShowMessage(message);
        // SetParent() named the main window, yet the box must hang on the dialog that already
        // blocks it, not on the main window itself or on options.
        QCOMPARE(over, &import);
    }

    void messageBoxAnswers_data() {
        // The enums travel as int, a type the data table handles without registration, and are
        // cast back in the test.
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<int>("answer");
        QTest::newRow("ok") << int(EButtons::Ok) << int(QMessageBox::Ok) << int(EAnswer::Ok);
        QTest::newRow("cancel") << int(EButtons::OkCancel) << int(QMessageBox::Cancel)
                                << int(EAnswer::Cancel);
        QTest::newRow("yes") << int(EButtons::YesNo) << int(QMessageBox::Yes) << int(EAnswer::Yes);
        QTest::newRow("no") << int(EButtons::YesNoCancel) << int(QMessageBox::No)
                            << int(EAnswer::No);
    }

    void messageBoxAnswers() {
        QFETCH(int, buttons);
        QFETCH(int, clicked);
        QFETCH(int, answer);
        CQtPrompts prompts;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            // button() returns null for a button the box does not have, so each row must click one
            // that belongs to its button set, such as No with YesNoCancel.
            box->button(static_cast<QMessageBox::StandardButton>(clicked))->click();
        });
        CMessage message;
        message.Text = "Question?";
        message.Buttons = static_cast<EButtons>(buttons);
        QCOMPARE(int(prompts.ShowMessage(message)), answer);
    }

    // Busy work shows the wait cursor over the program's windows; its end takes it away
    // however often either was said.
    void busyShowsTheWaitCursor() {
        CQtPrompts prompts;
        // Override cursors form a stack in Qt, and one left over from elsewhere would spoil the
        // final check for null.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        prompts.SetBusy(true);
        prompts.SetBusy(true);
        QVERIFY(QApplication::overrideCursor() != nullptr);
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        prompts.SetBusy(false);
        // After two starts and two ends the stack must be empty again; the surplus calls may
        // neither leave a wait cursor behind nor fail.
        prompts.SetBusy(false);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }
};

// Supplies a main() that creates the QApplication the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp and not in a header.
QTEST_MAIN(HelpBasesTest)
#include "HelpBasesTest.moc"

/*
 * Puts the editing questions to a real window and checks both what the user would see and what the
 * caller gets back. A question is modal and blocks its caller, so the answer has to be queued
 * before the question is asked; it then runs inside the dialog's own event loop, records what is
 * shown and presses a button, which lets the blocked call return. A table drives most of this:
 * each row gives a dialog number, the button to press and the expected texts, counts and answer,
 * and a switch turns the number into the matching call. The category chooser is shown without
 * blocking instead, and driven step by step with mouse and keys.
 */
#include "ViewFixture.h"

#include "core/platform/EditPrompts.h"
#include "ui/views/CategoryPathControl.h"
#include "ui/views/EditQuestionDialog.h"
#include "ui/views/ExistingLinkDialog.h"
#include "ui/views/LinkListControl.h"
#include "ui/views/QtEditPrompts.h"
#include "ui/views/SelectCategoryDialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <clocale>
#include <functional>

using namespace qv;
using qv::test::CWindowFixture;

namespace {

// What the user saw of a question dialog, and the button pressed to answer it.
struct CSeen {
    // The dialog's object name, which carries its number, as in "dialog214".
    QString Name;
    QString Title;
    QString Text;
    // The name of the standard icon as the icon widget reports it, such as "question", so no
    // pictures need comparing.
    QString Icon;
    QStringList Buttons;
    QStringList Paths; // the texts of each category path shown, joined by '/'
    int Links = 0;     // rows of the link lists shown
};

using FPrepare = std::function<void(CEditQuestionDialog&)>;

// Answers the next modal dialog with the button that ends it with result, after prepare.
void AnswerNext(CSeen& seen, int result, FPrepare prepare = {}) {
    // The zero timer can fire only once an event loop runs, which is the loop of the dialog the
    // caller opens next. By then AnswerNext has returned, so result and prepare are captured by
    // copy, while seen is captured by reference and must live until the question has been
    // answered.
    QTimer::singleShot(0, [&seen, result, prepare] {
        auto* dialog = qobject_cast<CEditQuestionDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        seen.Name = dialog->objectName();
        seen.Title = dialog->windowTitle();
        seen.Text = dialog->Text();
        seen.Icon = dialog->findChild<QWidget*>(QStringLiteral("icon1129"))
                        ->property("standardIcon")
                        .toString();
        // Buttons are collected in the order of the child widgets, and the expected lists are
        // compared in that same order.
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            seen.Buttons << button->text();
        }
        for (const CCategoryPathControl* path : dialog->findChildren<CCategoryPathControl*>()) {
            seen.Paths << path->ShownTexts().join(QLatin1Char('/'));
        }
        // Counts are added up over all lists: a dialog showing one link in each of two lists gives
        // 2, just like one list with two rows.
        for (const CLinkListControl* list : dialog->findChildren<CLinkListControl*>()) {
            seen.Links += static_cast<int>(list->ShownLinks().size());
        }
        // Runs after everything has been recorded, so seen describes the dialog as it came up, and
        // before the press, so the changes made here count in the answer.
        if (prepare) {
            prepare(*dialog);
        }
        // Buttons are found by the result they end the dialog with, not by label, because the same
        // label has different results in different dialogs.
        QPushButton* button = dialog->Button(result);
        QVERIFY(button != nullptr);
        button->click();
    });
}

// The ampersand marks the access key and is part of what text() returns, so it belongs in the
// expected labels.
const QStringList YesNo{QStringLiteral("&Yes"), QStringLiteral("&No")};
const QStringList OkAllCancel{QStringLiteral("OK"), QStringLiteral("&All"),
                              QStringLiteral("Cancel")};

} // namespace

class EditDialogsTest : public QObject {
    Q_OBJECT

    // One fixture per test: a tree and a few links to show.
    struct CRecords {
        // Members are built in the order they stand in: the fixture first, then Garden, which
        // Tools needs as its parent, then the links in Tools. Prompts uses the fixture's document
        // and window, so it comes last and is destroyed first.
        CWindowFixture Fixture;
        CKeyword* Garden = Fixture.Keyword("Garden");
        CKeyword* Tools = Fixture.Keyword("Tools", Garden);
        CHyperlink* Spade = Fixture.Link("Spade", Tools, 2);
        CHyperlink* Rake = Fixture.Link("Rake", Tools);
        CQtEditPrompts Prompts{Fixture.Doc, Fixture.Window()};
    };

private Q_SLOTS:
    // On Unix the application object has already taken the locale from the environment. This
    // replaces it with UTF-8 free of any language's rules, so results don't depend on the machine.
    void initTestCase() { std::setlocale(LC_ALL, "C.UTF-8"); }

    void questionsShowTheirTextIconButtonsAndRecords_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QStringList>("buttons");
        // The result of the button to press. In these rows 6 is Yes and 7 is No for the plain
        // questions, 1 is OK, 2 is Cancel and 8 is All; dialogs 208 and 209 are the exception.
        QTest::addColumn<int>("pressed");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("paths");
        QTest::addColumn<int>("links");
        const QString q = QStringLiteral("question");
        const QString x = QStringLiteral("exclamation");
        QTest::newRow("214") << 214 << "Delete Category"
                             << "Are you sure you want to send the following category and all "
                                "its links to the Recycle Bin?"
                             << q << YesNo << 6 << "yes" << 1 << 0;
        QTest::newRow("245") << 245 << "Delete Category"
                             << "Are you sure you want to delete the following category and all "
                                "its links permanently?"
                             << q << YesNo << 7 << "no" << 1 << 0;
        QTest::newRow("205") << 205 << "Delete Link"
                             << "Are you sure you want to send the following link to the "
                                "Recycle Bin?"
                             << q << YesNo << 6 << "yes" << 0 << 1;
        QTest::newRow("199") << 199 << "Delete Links"
                             << "Are you sure you want to send the following links to the "
                                "Recycle Bin?"
                             << q << YesNo << 6 << "yes" << 0 << 2;
        QTest::newRow("246") << 246 << "Delete Link"
                             << "Are you sure you want to delete the following link permanently?"
                             << q << YesNo << 7 << "no" << 0 << 1;
        QTest::newRow("247") << 247 << "Delete Links"
                             << "Are you sure you want to delete the following links "
                                "permanently?"
                             << q << YesNo << 6 << "yes" << 0 << 2;
        // The questions about an existing category show two paths, the category being moved or
        // copied and the one already there, and no links.
        QTest::newRow("190") << 190 << "Existing Category"
                             << "A category with the same name already exists. Do you want to "
                                "move the links to the existing category?"
                             << q << YesNo << 6 << "yes" << 2 << 0;
        QTest::newRow("220") << 220 << "Existing Category"
                             << "A toplevel category with the same name already exists. Do you "
                                "want to move the links to the existing toplevel category?"
                             << q << YesNo << 7 << "no" << 2 << 0;
        QTest::newRow("221") << 221 << "Existing Category"
                             << "A category with the same name already exists. Do you want to "
                                "copy the links to the existing category?"
                             << q << YesNo << 6 << "yes" << 2 << 0;
        // The comparison is exact, down to the two spaces after "Do you".
        QTest::newRow("222") << 222 << "Existing Category"
                             << "A toplevel category with the same name already exists. Do you  "
                                "want to copy the links of the category to the existing toplevel "
                                "category?"
                             << q << YesNo << 6 << "yes" << 2 << 0;
        // The buttons read Yes and No here too, but they end the dialog with 1 and 2 instead of 6
        // and 7.
        QTest::newRow("209 yes") << 209 << "Existing Link"
                                 << "A link with the same name already exists in the category. "
                                    "Do you still want to move the link?"
                                 << x << YesNo << 1 << "yes" << 0 << 2;
        QTest::newRow("208 no") << 208 << "Existing Link"
                                << "A link with the same name already exists in the category. "
                                   "Do you still want to copy the link?"
                                << x << YesNo << 2 << "no" << 0 << 2;
        // OK and All return the same choice and differ only in the flag beside it: "choice 0"
        // against "choice 0 all".
        QTest::newRow("185 ok") << 185 << "Existing Link"
                                << "A link with the same name already exists in the category." << x
                                << OkAllCancel << 1 << "choice 0" << 0 << 2;
        QTest::newRow("185 all") << 185 << "Existing Link"
                                 << "A link with the same name already exists in the category." << x
                                 << OkAllCancel << 8 << "choice 0 all" << 0 << 2;
        // Cancel returns no answer at all, so the radio button checked beforehand has no effect.
        QTest::newRow("197 cancel") << 197 << "Existing Link"
                                    << "A link with the same name already exists in the "
                                       "category."
                                    << x << OkAllCancel << 2 << "cancel" << 0 << 2;
        // A notice with a single button and nothing to return; "shown" only records that the call
        // came back.
        QTest::newRow("211") << 211 << "Move Link"
                             << "The link already belongs to this category. That's why it cannot "
                                "be moved."
                             << x << QStringList{QStringLiteral("OK")} << 1 << "shown" << 0 << 1;
        // Three outcomes travel in an optional bool: OK gives false, All gives true and Cancel
        // gives no value.
        QTest::newRow("212 ok") << 212 << "Move Links"
                                << "The following link already belongs to this category. That's "
                                   "why it cannot be moved."
                                << x << OkAllCancel << 1 << "ok" << 0 << 1;
        QTest::newRow("212 all") << 212 << "Move Links"
                                 << "The following link already belongs to this category. "
                                    "That's why it cannot be moved."
                                 << x << OkAllCancel << 8 << "all" << 0 << 1;
        QTest::newRow("212 cancel") << 212 << "Move Links"
                                    << "The following link already belongs to this category. "
                                       "That's why it cannot be moved."
                                    << x << OkAllCancel << 2 << "cancel" << 0 << 1;
    }

    void questionsShowTheirTextIconButtonsAndRecords() {
        QFETCH(int, which);
        QFETCH(int, pressed);
        CRecords r;
        // The calls go through the base class, so the overrides are reached by way of the
        // interface.
        CEditPrompts& ask = r.Prompts;
        const CHyperlinkList both{r.Spade, r.Rake};
        const auto yesNo = [](bool yes) { return QString::fromLatin1(yes ? "yes" : "no"); };
        // Turns the answer into a text the table can hold. No value becomes "cancel"; Choice 0
        // with All set becomes "choice 0 all".
        const auto choice = [](const std::optional<CExistingLinkAnswer>& a) {
            return !a ? QStringLiteral("cancel")
                      : QStringLiteral("choice %1%2").arg(a->Choice).arg(a->All ? " all" : "");
        };
        CSeen seen;
        // The several-links questions come preset to what was answered before: 1 here, and
        // the test turns it to 0 before pressing.
        AnswerNext(seen, pressed, [](CEditQuestionDialog& dialog) {
            // Touches only dialogs that offer a choice. For a question such as 214 the cast gives
            // null, and the step does nothing.
            if (auto* existing = qobject_cast<CExistingLinkDialog*>(&dialog);
                existing != nullptr && existing->ChoiceButton(ExistingLinkLeave) != nullptr) {
                QVERIFY(existing->ChoiceButton(ExistingLinkAllTheSame)->isChecked());
                // Checking one radio button unchecks the other. The calls below pass 1 as the
                // preset, so an answer of 0 proves that it was read from the dialog and not handed
                // back from the argument.
                existing->ChoiceButton(ExistingLinkLeave)->setChecked(true);
            }
        });
        QString answer;
        // Each call blocks until the queued step has pressed a button, so seen is complete once
        // the switch is left.
        switch (which) {
        case 214:
            answer = yesNo(ask.AskDeleteKeyword214(*r.Tools));
            break;
        case 245:
            answer = yesNo(ask.AskDeleteDeletedKeyword245(*r.Tools));
            break;
        case 205:
            answer = yesNo(ask.AskDeleteHyperlink205(*r.Spade));
            break;
        case 199:
            answer = yesNo(ask.AskDeleteHyperlinks199(both));
            break;
        case 246:
            answer = yesNo(ask.AskDeleteDeletedHyperlink246(*r.Spade));
            break;
        case 247:
            answer = yesNo(ask.AskDeleteDeletedHyperlinks247(both));
            break;
        case 190:
            answer = yesNo(ask.AskMoveIntoExistingKeyword190(*r.Tools, *r.Garden));
            break;
        case 220:
            answer = yesNo(ask.AskMoveIntoExistingToplevel220(*r.Tools, *r.Garden));
            break;
        case 221:
            answer = yesNo(ask.AskCopyIntoExistingKeyword221(*r.Tools, *r.Garden));
            break;
        case 222:
            answer = yesNo(ask.AskCopyIntoExistingToplevel222(*r.Tools, *r.Garden));
            break;
        case 209:
            // The link being moved and the list of links already in the category are passed
            // separately; together they make the two rows the table expects.
            answer = yesNo(ask.AskMoveExistingLink209(*r.Spade, CHyperlinkList{r.Rake}));
            break;
        case 208:
            answer = yesNo(ask.AskCopyExistingLink208(*r.Spade, CHyperlinkList{r.Rake}));
            break;
        case 185:
            answer = choice(ask.AskMoveExistingLinks185(*r.Spade, CHyperlinkList{r.Rake}, 1));
            break;
        case 197:
            answer = choice(ask.AskCopyExistingLinks197(*r.Spade, CHyperlinkList{r.Rake}, 1));
            break;
        case 211:
            ask.ShowLinkInKeyword211(*r.Spade);
            answer = QStringLiteral("shown");
            break;
        case 212: {
            const std::optional<bool> all = ask.AskLinksInKeyword212(*r.Spade);
            // An absent value and false mean different things, so presence is tested first and the
            // value read only afterwards.
            answer = !all ? QStringLiteral("cancel")
                          : (*all ? QStringLiteral("all") : QStringLiteral("ok"));
            break;
        }
        default:
            QFAIL("no such dialog");
        }
        // Checked first, so a call that opened the wrong dialog is reported by its number before
        // any text differs.
        QCOMPARE(seen.Name, QStringLiteral("dialog%1").arg(which));
        // QTEST takes the expected value from the current row by column name, so these columns
        // need no QFETCH.
        QTEST(seen.Title, "title");
        QTEST(seen.Text, "text");
        QTEST(seen.Icon, "icon");
        QTEST(seen.Buttons, "buttons");
        QTEST(answer, "answer");
        QTEST(static_cast<int>(seen.Paths.size()), "paths");
        QTEST(seen.Links, "links");
        // In 190 both Tools and Garden are shown; the front path is that of Tools, the category
        // being moved.
        if (which == 190 || which == 214) {
            // A category shows as its path from the top level down.
            QCOMPARE(seen.Paths.front(), QStringLiteral("Garden/Tools"));
        }
    }

    void escapeRefusesAsNoOrCancel() {
        CRecords r;
        // Each key press is queued just before its own question. Queued together, both would fire
        // while the first dialog was open, and the second question would wait with nobody to
        // answer it.
        QTimer::singleShot(
            0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
        QVERIFY(!r.Prompts.AskDeleteKeyword214(*r.Tools));
        QTimer::singleShot(
            0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
        // An answer with choice 0 would still hold a value, so this tells cancelling apart from
        // accepting the preset of 0.
        QVERIFY(!r.Prompts.AskMoveExistingLinks185(*r.Spade, CHyperlinkList{r.Rake}, 0));
    }

    void selectCategoryOffersOkOnlyForAChosenRow() {
        CRecords r;
        // Three categories share the name Tools, so only their paths tell them apart. They are
        // passed in as Shed's, the top-level one and Garden's, an order the dialog has to sort.
        CKeyword* shed = r.Fixture.Keyword("Shed");
        CKeyword* shedTools = r.Fixture.Keyword("Tools", shed);
        CKeyword* tools = r.Fixture.Keyword("Tools");
        CSelectCategoryDialog dialog(CKeywordList{shedTools, tools, r.Tools});
        // show() returns at once, unlike a modal run, so the test can act on the dialog and look
        // at it between steps.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Category"));
        CCategoryListBox& list = dialog.List();
        // Sorted by the names along the path; each row shows every category of its path.
        QStringList rows;
        for (int row = 0; row < list.count(); ++row) {
            rows << list.item(row)->text();
        }
        QCOMPARE(rows, (QStringList{"Garden › Tools", "Shed › Tools", "Tools"}));
        const int rowHeight = list.visualItemRect(list.item(0)).height();
        // One line of text plus 2 pixels: a long path must not make its row taller.
        QCOMPARE(rowHeight, list.fontMetrics().height() + 2);
        // The list taking the focus marks a current row, which is not a choice yet.
        QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        list.setFocus();
        // Ctrl+Space toggles the current row, and clearing the selection afterwards gives the same
        // state whichever way the toggle went: a current row with nothing selected.
        QTest::keyClick(&list, Qt::Key_Space, Qt::ControlModifier); // toggles: still nothing
        list.clearSelection();
        QVERIFY(!ok->isEnabled());
        // With no row selected, Chosen() returns null even though the list has a current row.
        QCOMPARE(dialog.Chosen(), nullptr);
        // Row 1 is Shed › Tools after sorting, though it was passed in first. The rectangle is in
        // viewport coordinates, so the clicks go to the viewport and not to the list.
        const QRect second = list.visualItemRect(list.item(1));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second.center());
        QVERIFY(ok->isEnabled());
        QCOMPARE(dialog.Chosen(), shedTools);
        // The chosen row is white on dark blue.
        const QImage image = list.viewport()->grab().toImage();
        // Samples one pixel in from the row's left edge at mid height, to meet the background and
        // not a letter.
        QCOMPARE(image.pixelColor(second.left() + 1, second.center().y()),
                 QColor(0x0A, 0x24, 0x6A));
        // A double click chooses and accepts in one go, without the OK button. Chosen() has to
        // keep its value after the dialog has closed, since that is when a caller reads it.
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.Chosen(), shedTools);
    }
};

QTEST_MAIN(EditDialogsTest)
#include "EditDialogsTest.moc"

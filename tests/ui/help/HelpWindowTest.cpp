/*
 * Drives the help window as the program would: a small help file is written to a temporary folder,
 * a host opens it by context number, and the tests click links, trigger actions and read back the
 * document state and the laid out elements. Each test starts with a new profile, main window and
 * host, so history and selection do not carry over. Web addresses end in a recording shell instead
 * of a browser. A step that opens a modal box blocks until it is answered, so the code that
 * answers it is queued on a timer beforehand.
 */
#include "core/collection/ProfileKeys.h"
#include "core/help/HelpDoc.h"
#include "core/help/HelpFileReader.h"
#include "core/help/HelpPictureElement.h"
#include "core/help/HelpStyles.h"
#include "core/help/HelpTextElement.h"
#include "core/help/HelpTopicLinkElement.h"
#include "core/help/HelpWebLinkElement.h"
#include "core/platform/MemoryProfile.h"
#include "core/platform/Prompts.h"
#include "core/platform/Shell.h"
#include "ui/help/HelpCommands.h"
#include "ui/help/HelpFrame.h"
#include "ui/help/HelpRouter.h"
#include "ui/help/HelpSearchOptionsDialog.h"
#include "ui/help/HelpTabView.h"
#include "ui/help/HelpTextView.h"
#include "ui/help/HelpTopicView.h"
#include "ui/help/HelpWindowHost.h"
#include "ui/help/SelectTopicDialog.h"
#include "ui/hyperview/HyperDibElement.h"
#include "ui/hyperview/HyperEditElement.h"
#include "ui/hyperview/HyperTextElement.h"
#include "ui/hyperview/HyperTreeItem.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>
#include <fstream>

using namespace qv;

namespace {

// Keeps the addresses it is asked to open and reports success, so a test can tell an address that
// was passed on from one refused earlier.
class CRecordingShell : public CShell {
public:
    bool OpenAddress(const std::string& address) override {
        Opened.push_back(address);
        return true;
    }
    std::vector<std::string> Opened;
};

// Appends a new element of type T and returns it for filling in. The object lives on the heap and
// the content owns it, so the reference stays good when the content grows.
template <class T> T& Add(CHelpContent& content, std::uint8_t style) {
    auto element = std::make_unique<T>();
    element->Style = style;
    // Taken before the move, because the pointer is empty afterwards.
    T& result = *element;
    content.push_back(std::move(element));
    return result;
}

// The parent is given by its reference number, not by position or context: Topic(3, 15, "Import",
// 2) hangs below "Dialogs", whose reference is 2. Topics at the top pass 0.
CHelpTopicSource Topic(int reference, int context, std::string title, int parent) {
    CHelpTopicSource source;
    source.Topic.Reference = reference;
    source.Topic.Context = context;
    source.Topic.Title = std::move(title);
    source.Topic.ParentReference = parent;
    return source;
}

void Text(CHelpTopicSource& topic, std::uint8_t style, std::string text) {
    Add<CHelpTextElement>(topic.Content, style).Text = std::move(text);
}

// A small help file: a start topic with links, two chapters each with a topic "Import", a
// topic with a two-column list and a picture.
std::string FixtureBytes(const std::string& wideTerm) {
    // References count from 1 and the vector from 0, so topics[2] is the topic with reference 3.
    std::vector<CHelpTopicSource> topics;
    topics.push_back(Topic(1, 0, "Welcome", 0));
    Text(topics[0], helpstyle::Banner, "Welcome");
    Text(topics[0], helpstyle::Paragraph, "Quorvantile keeps your links.");
    Text(topics[0], helpstyle::Heading, "Where to start");
    // Leads to context 15, the "Import" below "Dialogs". Its text "Importing" is also the one
    // place where a search for "import" finds the start topic.
    auto& link = Add<CHelpTopicLinkElement>(topics[0].Content, helpstyle::SeeAlso);
    link.Context = 15;
    link.Text = "Importing";
    auto& web = Add<CHelpWebLinkElement>(topics[0].Content, helpstyle::WebLine);
    web.Address = "https://example.org/";
    web.Text = "Home page";
    auto& bad = Add<CHelpWebLinkElement>(topics[0].Content, helpstyle::WebLine);
    bad.Address = "file:///etc/passwd";
    bad.Text = "A file";
    topics.push_back(Topic(2, 0, "Dialogs", 0));
    topics.push_back(Topic(3, 15, "Import", 2));
    // Puts a name under B in the index, where no title begins with that letter. The plural matters
    // too: a whole word search for "bookmark" has to match the text below, not this keyword.
    topics[2].Topic.Keywords = {"bookmarks"};
    Text(topics[2], helpstyle::Paragraph, "Read a bookmark file.");
    topics.push_back(Topic(4, 0, "Commands", 0));
    // Same title as reference 3 but another parent and context, which gives the index and Locate
    // two topics to choose between.
    topics.push_back(Topic(5, 32771, "Import", 4));
    Text(topics[4], helpstyle::Paragraph, "The Import command.");
    topics.push_back(Topic(6, 40, "Rows", 0));
    Text(topics[5], helpstyle::Term, "Short");
    Text(topics[5], helpstyle::Description, "first description");
    // The one part of the fixture that varies. Its width decides whether descriptions stand beside
    // the terms or below them.
    Text(topics[5], helpstyle::Term, wideTerm);
    Text(topics[5], helpstyle::Description, "second description");
    auto& picture = Add<CHelpPictureElement>(topics[5].Content, helpstyle::Centered);
    picture.Width = 3;
    picture.Height = 2;
    picture.Pixels = std::string(24, '\x40');
    return WriteHelpFile(topics);
}

// Closes the message box that the next step opens, and keeps its text.
struct CMessageCatcher {
    QString Text;
    // Has to be called before the step that opens the box. The zero timer fires in the next event
    // loop to run, which is the box's own, while the caller is still blocked. One call answers one
    // box, and the catcher must still exist when the timer fires.
    void Arm() {
        QTimer::singleShot(0, [this] {
            // With no modal widget, or one that is not a message box, the cast gives null and Text
            // keeps its former value.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                Text = box->text();
                box->accept();
            }
        });
    }
};

// Finds the first text or link element whose whole text is equal; part of a text does not match.
// Gives null when there is none. The pointer is borrowed from the view, which owns the element.
const CHyperElement* ElementWithText(const CHelpTextView& view, const QString& text) {
    for (const auto& element : view.Elements()) {
        // The type test comes first because the static cast below is valid just for these two
        // kinds; a picture element must not reach it.
        if ((element->Type() == kElementText || element->Type() == kElementLink) &&
            static_cast<const CHyperTextElement&>(*element).Text() == text) {
            return element.get();
        }
    }
    return nullptr;
}

// Lists one level only. Children are not visited, so a test that wants them passes the Children
// list of an item.
QStringList ItemTexts(const CHyperTreeItemList& items) {
    QStringList texts;
    for (const auto& item : items) {
        texts << item->Text;
    }
    return texts;
}

} // namespace

// Qt Test runs the private slots as tests, with init and cleanup around each test and each data
// row. A slot ending in _data supplies the rows for the slot of the same name.
class HelpWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir Folder;
    std::string Path;
    CMemoryProfile Profile;
    CRecordingShell Shell;
    // Declared before Host, so that even without cleanup the host is destroyed first; it was given
    // a raw pointer to this window.
    std::unique_ptr<QWidget> MainWindow;
    std::unique_ptr<CHelpWindowHost> Host;

    // Replaces the whole file. Binary mode keeps the bytes unchanged, and the temporary stream
    // closes at the end of the statement, so the file is complete before a help window reads it.
    void Write(const std::string& wideTerm = "Long") {
        std::ofstream(Path, std::ios::binary | std::ios::trunc) << FixtureBytes(wideTerm);
    }
    // Only valid while a help window is open. After a close or a failed start Host->Frame() is
    // null and must be tested directly.
    CHelpFrame& Frame() { return *Host->Frame(); }
    CHelpDoc& Doc() { return Frame().Document(); }
    // Null unless exactly one topic is selected; an index name shared by two topics gives null as
    // well. Callers that dereference the result rely on a single selection.
    const CHelpTopic* SelectedTopic() {
        const auto& topics = Doc().State().Topics;
        return topics.size() == 1 ? topics.front() : nullptr;
    }

private Q_SLOTS:
    void initTestCase() {
        std::setlocale(LC_ALL, "C.UTF-8");
        // Sends Qt's standard locations to test folders, so the user's own settings stay
        // untouched.
        QStandardPaths::setTestModeEnabled(true);
        Path = Folder.filePath(QStringLiteral("QuorvantileHelp.qvh")).toStdString();
    }

    // The file is written again each time because some tests replace, damage or delete it. Profile
    // and Shell are reset before the host that works with them is created.
    void init() {
        Write();
        Profile = CMemoryProfile();
        // Starts the window unmaximized, so that the placement test can set and compare an
        // ordinary size.
        Profile.SetInt(profile::SectionSettings, profile::HelpMaximized, 0);
        Shell.Opened.clear();
        MainWindow = std::make_unique<QWidget>();
        MainWindow->show();
        Host = std::make_unique<CHelpWindowHost>(Profile, Shell, MainWindow.get(), Path);
        // The router is one shared instance, and the handler uses this fixture's Host. That is why
        // cleanup has to take it out again.
        CHelpRouter::Instance().SetHandler([this](unsigned context) { Host->ShowHelp(context); });
    }

    // The order matters: the handler goes first because it dereferences Host, then the host, and
    // last the window the host points to.
    void cleanup() {
        CHelpRouter::Instance().SetHandler({});
        Host.reset();
        MainWindow.reset();
    }

    void opensAtTheContextAndComesForwardWithTheNext() {
        Host->ShowHelp(15);
        QVERIFY(Host->Frame() != nullptr);
        QCOMPARE(SelectedTopic()->Title, std::string("Import"));
        // The title alone does not tell the two "Import" topics apart; this sentence stands only
        // in the one with context 15.
        QVERIFY(ElementWithText(*Frame().TextView(), QStringLiteral("Read a bookmark file.")));
        QCOMPARE(Frame().TopicView()->FocusItem()->Text, QStringLiteral("Import"));
        CHelpFrame* first = Host->Frame();

        Host->ShowHelp(40);
        // The same pointer shows that the open window was reused and no second one created.
        QCOMPARE(Host->Frame(), first);
        QCOMPARE(SelectedTopic()->Title, std::string("Rows"));
        QVERIFY(Frame().Action(helpcmd::Back)->isEnabled());
        Frame().Action(helpcmd::Back)->trigger();
        QCOMPARE(SelectedTopic()->Context, 15);
        // One step back from 40 reaches 15 and the history ends there, so opening at a context
        // leaves no start topic before it.
        QVERIFY(!Frame().Action(helpcmd::Back)->isEnabled());
        QVERIFY(Frame().Action(helpcmd::Forward)->isEnabled());
        Frame().Action(helpcmd::Forward)->trigger();
        QCOMPARE(SelectedTopic()->Context, 40);
    }

    void unknownContextShowsTheStartTopic() {
        // The fixture uses the contexts 0, 15, 40 and 32771, so 1681 matches no topic.
        Host->ShowHelp(1681);
        QCOMPARE(SelectedTopic()->Title, std::string("Welcome"));
    }

    void topicLinksSelectTopicsAndOnlyWebAddressesOpen() {
        Host->ShowHelp(0);
        CHelpTextView& text = *Frame().TextView();
        // A link after an indented heading starts at the margin again.
        QCOMPARE(ElementWithText(text, QStringLiteral("Importing"))->GetRect().Left,
                 text.LeftMargin());
        // Calls the handler directly without mouse events. A web link hands over its address as
        // the target string.
        text.OnLinkClicked(CHelpTextView::LinkWeb, QStringLiteral("https://example.org/"), nullptr,
                           nullptr);
        QCOMPARE(Shell.Opened, std::vector<std::string>{"https://example.org/"});
        CMessageCatcher catcher;
        // Two schemes that are not web addresses, and a web scheme without a host. Each must give
        // the message and leave the shell alone.
        for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "http://"}) {
            // Armed in each round, since the timer fires once.
            catcher.Arm();
            text.OnLinkClicked(CHelpTextView::LinkWeb, QString::fromLatin1(address), nullptr,
                               nullptr);
            QVERIFY2(catcher.Text.startsWith(QStringLiteral("The Internet site cannot be openend")),
                     address);
            // Emptied so that the text of one round cannot satisfy the check of the next.
            catcher.Text.clear();
        }
        // Still the single entry from the valid address above.
        QCOMPARE(Shell.Opened.size(), 1u);
        // A topic link carries its context number in the pointer argument and leaves the target
        // string empty. The cast through intptr_t makes the integer as wide as a pointer.
        text.OnLinkClicked(CHelpTextView::LinkTopic, QString(),
                           reinterpret_cast<void*>(static_cast<std::intptr_t>(15)), nullptr);
        QCOMPARE(SelectedTopic()->Context, 15);
        QVERIFY(Doc().CanGoBack());
    }

    void indexListsNamesAndTellsEqualTitlesApart() {
        Host->ShowHelp(0);
        CHelpTabView& tabs = *Frame().TabView();
        tabs.OnLinkClicked(1, QStringLiteral("I"), nullptr, tabs.LetterLink('I'));
        CHelpTopicView& topics = *Frame().TopicView();
        // Two topics have this title, yet the index shows the name once.
        QCOMPARE(ItemTexts(topics.Items()), QStringList{QStringLiteral("Import")});
        QCOMPARE(tabs.CurrentElement(), tabs.LetterLink('I'));
        topics.ClickItem(topics.Items().front().get());
        // SelectedTopic() would be null here, so the count is checked in the state itself.
        QCOMPARE(Doc().State().Topics.size(), 2u);
        // Below a shared name the choices are labelled by their parents and sorted: "Commands"
        // comes first although "Dialogs" stands earlier in the file.
        QCOMPARE(ItemTexts(topics.Items().front()->Children),
                 (QStringList{QStringLiteral("Commands"), QStringLiteral("Dialogs")}));
        // A name of two topics shows no text until one of them is chosen.
        QVERIFY(Frame().TextView()->Elements().empty());
        // The last child is "Dialogs", which leads to context 15 and not 32771.
        topics.ClickItem(topics.Items().front()->Children.back().get());
        QCOMPARE(SelectedTopic()->Context, 15);
        QVERIFY(ElementWithText(*Frame().TextView(), QStringLiteral("Read a bookmark file.")));
        // Keywords are names of the index too.
        tabs.OnLinkClicked(1, QStringLiteral("B"), nullptr, tabs.LetterLink('B'));
        QCOMPARE(ItemTexts(topics.Items()), QStringList{QStringLiteral("bookmarks")});
        // Locate shows the topic in the contents.
        topics.ClickItem(topics.Items().front().get());
        // One topic is selected, so Locate needs no dialog. With several it opens one, as
        // locateAmongSeveralTopicsAsksWhichOne shows.
        Frame().Action(helpcmd::Locate)->trigger();
        QVERIFY(Doc().State().ContentsMode);
        QCOMPARE(SelectedTopic()->Context, 15);
        QCOMPARE(topics.FocusItem()->Text, QStringLiteral("Import"));
        QCOMPARE(topics.FocusItem()->Parent->Text, QStringLiteral("Dialogs"));
    }

    // Column names and types must agree with the QFETCH lines of the test, which look them up by
    // name.
    void searchWithEachOption_data() {
        QTest::addColumn<QString>("term");
        QTest::addColumn<bool>("inTopics");
        QTest::addColumn<bool>("inText");
        QTest::addColumn<bool>("wholeWords");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<QStringList>("names");
        // Both "Import" topics match by title and appear as one name. "Welcome" matches through
        // its link text "Importing", as case is ignored and parts of words count.
        QTest::newRow("topics and text")
            << "import" << true << true << false << false
            << QStringList{QStringLiteral("Import"), QStringLiteral("Welcome")};
        // Without the text search "Welcome" drops out, because its title does not contain the
        // term.
        QTest::newRow("topics only")
            << "import" << true << false << false << false << QStringList{QStringLiteral("Import")};
        QTest::newRow("text only") << "bookmark" << false << true << false << false
                                   << QStringList{QStringLiteral("Import")};
        // "bookmark" is a whole word in "Read a bookmark file.", so "Import" is found even though
        // the keyword "bookmarks" no longer counts.
        QTest::newRow("whole words")
            << "bookmark" << true << true << true << false << QStringList{QStringLiteral("Import")};
        // The fixture has "Import" and "Importing" but nothing in capitals, so this row covers the
        // empty result.
        QTest::newRow("match case") << "IMPORT" << true << true << false << true << QStringList{};
    }

    void searchWithEachOption() {
        QFETCH(QString, term);
        QFETCH(bool, inTopics);
        QFETCH(bool, inText);
        QFETCH(bool, wholeWords);
        QFETCH(bool, matchCase);
        QFETCH(QStringList, names);
        Host->ShowHelp(0);
        // Set before the search runs, in the order topics, text, whole words, match case.
        Doc().SetSearchOptions({inTopics, inText, wholeWords, matchCase});
        CHelpTabView& tabs = *Frame().TabView();
        tabs.SearchField()->SetText(term);
        tabs.RunSearch();
        QCOMPARE(ItemTexts(Frame().TopicView()->Items()), names);
        QCOMPARE(tabs.CurrentElement(), tabs.SearchLink());
        const bool none = names.isEmpty();
        // Checks both directions: the notice must appear when nothing was found and must be absent
        // when there are results.
        QCOMPARE(ElementWithText(*Frame().TextView(), QStringLiteral("no help topics found")) !=
                     nullptr,
                 none);
        if (none) {
            // HELP TOPICS brings the tree back.
            tabs.OnLinkClicked(0, QString(), nullptr, tabs.TopicsLink());
            QVERIFY(Frame().TopicView()->RootItem() != nullptr);
        }
    }

    void shortSearchTermsAreRefused() {
        Host->ShowHelp(0);
        CHelpTabView& tabs = *Frame().TabView();
        CMessageCatcher catcher;
        tabs.SearchField()->SetText(QStringLiteral("a"));
        // RunSearch does not return until the message box is closed, so the catcher has to be
        // waiting already.
        catcher.Arm();
        tabs.RunSearch();
        QCOMPARE(catcher.Text,
                 QStringLiteral("Please enter at least 2 characters as a search term."));
        // The refused term leaves no search in the state.
        QVERIFY(!Doc().State().Search);
    }

    void searchOptionsDialogNeedsAPlaceToSearch() {
        CMemoryProfile profile;
        CHelpSearchOptions options;
        CMessageCatcher catcher;
        class CCount : public CPrompts {
        public:
            // Answers at once in place of a modal box, so accept() below returns without a timer.
            EAnswer ShowMessage(const CMessage& message) override {
                Texts.push_back(message.Text);
                return EAnswer::Ok;
            }
            std::vector<std::string> Texts;
        } prompts;
        CHelpSearchOptionsDialog dialog(options, prompts);
        // Both places to search are switched off, the one combination the dialog must refuse.
        dialog.Topics->setChecked(false);
        dialog.Text->setChecked(false);
        dialog.accept();
        QCOMPARE(prompts.Texts,
                 std::vector<std::string>{"Please select at least one option for 'Search in'."});
        // The dialog is never executed, so its result is still the initial 0. A refused accept()
        // must not change that.
        QCOMPARE(dialog.result(), 0);
        dialog.Text->setChecked(true);
        dialog.MatchCase->setChecked(true);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Topics off, text on, whole words off, match case on: the two boxes ticked since the
        // refusal and nothing else.
        QCOMPARE(dialog.Options(), (CHelpSearchOptions{false, true, false, true}));
    }

    void twoColumnRows_data() {
        QTest::addColumn<QString>("wideTerm");
        QTest::addColumn<bool>("below");
        QTest::newRow("narrow terms share a column") << "Long" << false;
        // Sixty wide letters take the term past the 300 pixels at which the layout changes.
        QTest::newRow("a wide term puts descriptions below")
            << QString(60, QLatin1Char('W')) << true;
    }

    void twoColumnRows() {
        QFETCH(QString, wideTerm);
        QFETCH(bool, below);
        // Replaces the file init wrote. This works because the host reads it when the help is
        // shown, not when it is created.
        Write(wideTerm.toStdString());
        Host->ShowHelp(40);
        const CHelpTextView& text = *Frame().TextView();
        const CHyperElement* shortTerm = ElementWithText(text, QStringLiteral("Short"));
        const CHyperElement* longTerm = ElementWithText(text, wideTerm);
        const CHyperElement* first = ElementWithText(text, QStringLiteral("first description"));
        const CHyperElement* second = ElementWithText(text, QStringLiteral("second description"));
        // The checks below dereference these four, so a missing element has to end the test here.
        QVERIFY(shortTerm && longTerm && first && second);
        const int widest = std::max(shortTerm->GetRect().Width(), longTerm->GetRect().Width());
        // Checks the fixture before the positions: if a font made the narrow term 300 pixels wide,
        // or the wide one narrower, the expectations below would belong to the wrong layout.
        QCOMPARE(widest >= 300, below);
        const int left = text.LeftMargin();
        // Every term starts 15 pixels in, whatever stood before it.
        QCOMPARE(shortTerm->GetRect().Left, left + 15);
        QCOMPARE(longTerm->GetRect().Left, left + 15);
        if (below) {
            // Below the term the description has a fixed indent, whatever the width of the terms.
            QCOMPARE(first->GetRect().Left, left + 45);
            QVERIFY(first->GetRect().Top >= shortTerm->GetRect().Bottom);
        } else {
            // The widest term sets the column for both rows: 15 pixels of indent, the term, and 30
            // more. If the widest were 40, both descriptions would start 85 pixels from the
            // margin.
            QCOMPARE(first->GetRect().Left, left + widest + 45);
            QCOMPARE(second->GetRect().Left, left + widest + 45);
            QCOMPARE(first->GetRect().Top, shortTerm->GetRect().Top);
        }
        // The picture after the rows stands on its own, 45 pixels in.
        const auto picture = std::find_if(text.Elements().begin(), text.Elements().end(),
                                          [](const auto& e) { return e->Type() == kElementDib; });
        QVERIFY(picture != text.Elements().end());
        QCOMPARE((*picture)->GetRect().Left, left + 45);
        QCOMPARE((*picture)->GetRect().Width(), 3);
    }

    void placementIsKeptAcrossStarts() {
        Host->ShowHelp(0);
        Frame().setGeometry(40, 50, 700, 500);
        Frame().close();
        // The window goes away through the event loop, so the test keeps processing events until
        // the host has let go of it.
        QTRY_VERIFY(Host->Frame() == nullptr);
        // The keys are spelled out here and not taken from the constants, so a changed name shows
        // up as a failure. The default 0 makes a missing entry fail too.
        QCOMPARE(Profile.GetInt("Settings", "Help Width", 0), 700);
        QCOMPARE(Profile.GetInt("Settings", "Help Height", 0), 500);
        QCOMPARE(Profile.GetInt("Settings", "Help Maximized", -1), 0);
        QVERIFY(Profile.GetInt("Settings", "Topic View Width", 0) > 0);
        // Closed, F1 opens a new help window at the start topic.
        Host->ShowHelp(0);
        QVERIFY(Host->Frame() != nullptr);
        // Only the size is compared, as a window system may place the window elsewhere.
        QCOMPARE(Frame().geometry().size(), QSize(700, 500));
        QCOMPARE(SelectedTopic()->Title, std::string("Welcome"));
    }

    // Back returns to the place in the text where the reader left it.
    void backRestoresWhereTheTextWasScrolled() {
        std::vector<CHelpTopicSource> topics;
        topics.push_back(Topic(1, 0, "Long", 0));
        // Eighty paragraphs make the text more than 100 pixels taller than the view, so position
        // 100 is inside the scroll range and is not cut back.
        for (int line = 0; line < 80; ++line) {
            Text(topics[0], helpstyle::Paragraph, "Line " + std::to_string(line));
        }
        topics.push_back(Topic(2, 2, "Short", 0));
        Text(topics[1], helpstyle::Paragraph, "Nothing to scroll.");
        std::ofstream(Path, std::ios::binary | std::ios::trunc) << WriteHelpFile(topics);
        Host->ShowHelp(0);
        // Before the window is on screen its size, and with it the scroll range, may still change.
        QVERIFY(QTest::qWaitForWindowExposed(&Frame()));
        CHelpTextView& text = *Frame().TextView();
        QVERIFY(text.verticalScrollBar()->maximum() > 100);
        text.verticalScrollBar()->setValue(100);
        // The state follows the scroll bar at once, which is what lets Back find the position
        // later.
        QCOMPARE(Doc().State().TextScrollY, 100);
        Doc().SelectContext(2, true);
        // The short topic starts at the top and does not take over the 100 of the one before.
        QCOMPARE(text.ScrollPosition().y(), 0);
        Frame().Action(helpcmd::Back)->trigger();
        QCOMPARE(SelectedTopic()->Title, std::string("Long"));
        QCOMPARE(text.ScrollPosition().y(), 100);
        QCOMPARE(Doc().State().TextScrollY, 100);
    }

    void statusBarShowsTheLockKeys() {
        Host->ShowHelp(0);
        QStringList panes;
        // Looks for the captions only; whether a key is switched on does not matter.
        for (const QLabel* label : Frame().statusBar()->findChildren<QLabel*>()) {
            panes << label->text();
        }
        QVERIFY(panes.contains(QStringLiteral("CAP")));
        QVERIFY(panes.contains(QStringLiteral("NUM")));
        QVERIFY(panes.contains(QStringLiteral("SCRL")));
    }

    void closingTheMainWindowClosesTheHelp() {
        Host->ShowHelp(0);
        // A QPointer turns null when the window is destroyed, so it can be asked safely after the
        // close.
        QPointer<CHelpFrame> frame = Host->Frame();
        MainWindow->close();
        QTRY_VERIFY(frame.isNull());
    }

    void aHelpDialogKeepsTheMainWindowOpenAndComesToTheFront() {
        Host->ShowHelp(0);
        QPointer<CHelpFrame> frame = Host->Frame();
        bool refused = false;
        bool dialogInFront = false;
        // Runs inside the dialog's own event loop, while trigger() below is still waiting. The
        // findings go into two flags that are checked once the dialog has closed.
        QTimer::singleShot(0, [&] {
            QDialog* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // Both flags stay false then, and the checks after the dialog fail.
            if (dialog == nullptr)
                return;
            // The user goes back to the main window and closes it.
            MainWindow->activateWindow();
            // Activation comes from the window system with a delay, hence the waiting. If it never
            // comes the flags stay false, but the dialog is still closed below.
            if (QTest::qWaitFor([&] { return MainWindow->isActiveWindow(); })) {
                // close() returns false when the window refuses to close.
                refused = !MainWindow->close();
                dialogInFront = QTest::qWaitFor([&] { return dialog->isActiveWindow(); });
            }
            dialog->reject();
        });
        Frame().Action(helpcmd::SearchOptions)->trigger();
        QVERIFY(refused);
        QVERIFY(dialogInFront);
        QVERIFY(!frame.isNull());
        QVERIFY(MainWindow->isVisible());
    }

    void locateAmongSeveralTopicsAsksWhichOne() {
        Host->ShowHelp(0);
        CHelpTabView& tabs = *Frame().TabView();
        tabs.OnLinkClicked(1, QStringLiteral("I"), nullptr, tabs.LetterLink('I'));
        CHelpTopicView& topics = *Frame().TopicView();
        topics.ClickItem(topics.Items().front().get());
        QCOMPARE(Doc().State().Topics.size(), 2u);
        // The dialog lists both by their paths; the one chosen is shown in the contents.
        QString listed;
        QTimer::singleShot(0, [&listed] {
            auto* dialog = qobject_cast<CSelectTopicDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            QListWidget* list = dialog->List();
            // Joined with a bar after each entry, so the check below can tell where the first path
            // ends.
            for (int i = 0; i < list->count(); ++i) {
                listed += list->item(i)->text() + QLatin1Char('|');
            }
            // Row 1 is the path through "Dialogs", so context 15 must be selected afterwards.
            list->setCurrentRow(1);
            dialog->accept();
        });
        Frame().Action(helpcmd::Locate)->trigger();
        // Sorted by the titles from the top: "Commands" before "Dialogs".
        QVERIFY(listed.startsWith(QStringLiteral("CommandsImport|")));
        QVERIFY(listed.contains(QStringLiteral("Dialogs")));
        QVERIFY(Doc().State().ContentsMode);
        QCOMPARE(SelectedTopic()->Context, 15);
        QCOMPARE(topics.FocusItem()->Parent->Text, QStringLiteral("Dialogs"));
    }

    // The paths sort as the topics do elsewhere: by collation with case ignored.
    void topicChoiceIsSortedByCollation() {
        // The dialog gets plain pointers and follows Parent, so the topics are declared before it
        // and outlive it.
        CHelpTopic apple;
        apple.Title = "apple";
        CHelpTopic banana;
        banana.Title = "Banana";
        CHelpTopic underBanana;
        underBanana.Title = "Same";
        underBanana.Parent = &banana;
        CHelpTopic underApple;
        underApple.Title = "Same";
        underApple.Parent = &apple;
        // Handed over in the wrong order, with equal titles, so the parents decide. By character
        // codes "Banana" would come first, since B is 66 and a is 97; ignoring case puts "apple"
        // first.
        CSelectTopicDialog dialog({&underBanana, &underApple});
        QListWidget* list = dialog.List();
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), QStringLiteral("appleSame"));
        QCOMPARE(list->item(1)->text(), QStringLiteral("BananaSame"));
    }

    void textWaitsForTheEndOfASplitterDrag() {
        Host->ShowHelp(40);
        CHelpTextView& text = *Frame().TextView();
        const CHyperElement* description =
            ElementWithText(text, QStringLiteral("second description"));
        const int before = description->GetRect().Width();
        // While the mouse is held the re-layout waits; after the drag it happens once.
        QWidget grabber;
        grabber.show();
        // Any widget holding the mouse will do in place of the splitter handle.
        grabber.grabMouse();
        text.resize(text.width() - 120, text.height());
        QVERIFY(text.LayoutPending());
        grabber.releaseMouse();
        QTRY_VERIFY(!text.LayoutPending());
        // The same element is placed anew and not replaced, so the earlier pointer still serves. A
        // text that fitted before may keep its width, hence not strictly less.
        QVERIFY(description->GetRect().Width() <= before);
    }

    void damagedOrMissingFileGivesItsMessageAndNoWindow() {
        CMessageCatcher catcher;
        std::ofstream(Path, std::ios::binary | std::ios::trunc) << "not a help file";
        // ShowHelp itself opens the box and waits for it, so the catcher is armed first.
        catcher.Arm();
        Host->ShowHelp(0);
        QVERIFY(Host->Frame() == nullptr);
        QCOMPARE(catcher.Text,
                 QString::fromStdString("The file '" + Path + "' is not a valid help file."));
        std::remove(Path.c_str());
        catcher.Arm();
        Host->ShowHelp(0);
        QVERIFY(Host->Frame() == nullptr);
        // This wording differs from the message for a damaged file, so text left from the first
        // half could not pass.
        QVERIFY(catcher.Text.startsWith(QStringLiteral("The help file '")));
    }
};

// Creates the application object and runs the class. The moc file comes after the class because
// its generated code needs the full definition.
QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"

/*
 * Checks what surrounds an import: the questions about links that already exist, the message at
 * the end, the saving of the collection and the lock on its file. An importer files links through
 * a CImportContext, which is tied to a document and to the scripted Questions. The tests queue
 * answers before a run and afterwards read what was asked, which choice was preset and which
 * message appeared. Two imports of the same file in a row are the usual way to make every link a
 * similar one.
 */
#include "ExchangeFixture.h"

#include "core/collection/CollectionSerializer.h"
#include "core/document/CollectionStore.h"
#include "core/exchange/CollectionLock.h"
#include "core/exchange/ExchangeTexts.h"
#include "core/exchange/ExportContext.h"
#include "core/exchange/HtmlBookmarkImporter.h"

namespace qv {
namespace {

class ImportContextTest : public ExchangeTest {
protected:
    CImportContext Context{Doc, Questions};
    const std::string Html = std::string(QV_TEST_DATA) + "/exchange/chromium.html";

    // Every call builds a new importer but keeps the same Context, so anything the context failed
    // to reset between two runs would show in the second one.
    void ImportHtml(const std::string& destination = "Imported Links") {
        CHtmlBookmarkImporter importer(Context);
        importer.Import(destination, Html);
    }
};

// The first flag outranks the rest: a run that was broken off reports that even with 3 links
// imported. The second flag tells a file without links from one whose links were all left out, as
// both have a count of 0. A count of 1 has a wording of its own.
TEST_F(ImportContextTest, ResultTexts) {
    EXPECT_EQ(CImportContext::ResultText(false, true, 3), texts::ImportAborted);
    EXPECT_EQ(CImportContext::ResultText(true, false, 0), texts::NoLinksFound);
    EXPECT_EQ(CImportContext::ResultText(true, true, 0), texts::ImportedNone);
    EXPECT_EQ(CImportContext::ResultText(true, true, 1), "1 link has been imported successfully.");
    EXPECT_EQ(CImportContext::ResultText(true, true, 2),
              "2 links have been imported successfully.");
    EXPECT_EQ(CExportContext::ResultText(0), texts::ExportedNone);
    EXPECT_EQ(CExportContext::ResultText(1), "1 link has been exported successfully.");
    EXPECT_EQ(CExportContext::ResultText(7), "7 links have been exported successfully.");
}

TEST_F(ImportContextTest, ImportsAChromiumExport) {
    ImportHtml();
    EXPECT_EQ(Prompts.AskedTexts(),
              std::vector<std::string>{"3 links have been imported successfully."});
    EXPECT_EQ(Tree(),
              "'Imported Links'['Bookmarks bar'[K\xC3\xBC"
              "che['Rezepte f\xC3\xBCr Kinder'"
              "(https://example.com/rezepte?s=1&t=2)] 'Debian & friends'(https://www.debian.org/)] "
              "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE3\x83\x8B\xE3\x83\xA5\xE3\x83\xBC"
              "\xE3\x82\xB9(https://news.example/)]");
    // Only the destination is grouped at the bottom; a folder created below it keeps the normal
    // grouping.
    const CKeyword* root = FindKeyword(Doc, "Imported Links");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Grouping, GroupingBottom);
    EXPECT_EQ(FindKeyword(Doc, "Imported Links/Bookmarks bar")->Grouping, GroupingNormal);
    // The destination is shown in the hierarchical mode.
    EXPECT_TRUE(Doc.CurrentSelection().Hierarchical);
    EXPECT_TRUE(Doc.CurrentSelection().Keywords.Contains(root));
}

TEST_F(ImportContextTest, ImportsAFirefoxExport) {
    CHtmlBookmarkImporter importer(Context);
    importer.Import("Firefox", std::string(QV_TEST_DATA) + "/exchange/firefox.html");
    EXPECT_EQ(Prompts.AskedTexts(),
              std::vector<std::string>{"5 links have been imported successfully."});
    EXPECT_EQ(Tree(),
              "Firefox['Mozilla Firefox'['Get Help'(https://support.mozilla.org/products/firefox) "
              "'Get Involved'(https://www.mozilla.org/contribute/)] 'Bookmarks Toolbar'["
              "'Getting Started'(https://www.mozilla.org/firefox/central/) "
              "'It's \"quoted\"'(https://example.com/it's?a=\"b\")] 'Other Bookmarks' "
              "'Suche & Finde \xE2\x80\x93 Caf\xC3\xA9 <Test>'"
              "(https://example.org/suche?q=caf%C3%A9&lang=de)]");
}

TEST_F(ImportContextTest, SecondImportFindsEveryLinkSimilar) {
    ImportHtml();
    // Drops the message of the first import, so that the comparison below sees only the second
    // run.
    Prompts.Asked.clear();
    // "Do not import" with All on the first question answers the rest of the run.
    Questions.Answers = {CExistingLinkAnswer{ImportChoiceSkip, true}};
    // The name differs from the existing category only in case and must find it, otherwise the
    // keyword count below would rise.
    ImportHtml("imported links");
    // All three links are similar, but a single question is recorded, because the answer with All
    // covers the other two.
    EXPECT_EQ(Questions.Asked,
              std::vector<std::string>{"import Debian & friends ~ Debian & friends"});
    EXPECT_EQ(Prompts.AskedTexts(), std::vector<std::string>{texts::ImportedNone});
    EXPECT_EQ(Doc.GetHyperlinkCount(), 3U);
    // The three are the destination, "Bookmarks bar" and the folder inside it.
    EXPECT_EQ(Doc.GetKeywordCount(), 3U); // folders merged, not duplicated
}

TEST_F(ImportContextTest, AnswersAreRememberedWithinARun) {
    ImportHtml();
    Prompts.Asked.clear();
    // Each question is preset with the answer before it: the first with Import, the second with
    // Skip as just given, the third with Import again. One link of three is skipped, which leaves
    // the 2 in the message.
    Questions.Answers = {CExistingLinkAnswer{ImportChoiceSkip, false},
                         CExistingLinkAnswer{ImportChoiceImport, false},
                         CExistingLinkAnswer{ImportChoiceImport, false}};
    ImportHtml();
    EXPECT_EQ(Questions.InitialChoices,
              (std::vector<int>{ImportChoiceImport, ImportChoiceSkip, ImportChoiceImport}));
    EXPECT_EQ(Prompts.AskedTexts(),
              std::vector<std::string>{"2 links have been imported successfully."});
    // The next run starts again with "Import link".
    Questions.InitialChoices.clear();
    Questions.Answers = {CExistingLinkAnswer{ImportChoiceSkip, true}};
    ImportHtml();
    EXPECT_EQ(Questions.InitialChoices, std::vector<int>{ImportChoiceImport});
}

// An empty answer stands for Cancel. The first import leaves 3 links, the second adds one and is
// cancelled at its next question, so 4 remain, together with the folder made for that one link.
TEST_F(ImportContextTest, CancelEndsTheRunAndKeepsWhatWasImported) {
    ImportHtml();
    Prompts.Asked.clear();
    Questions.Answers = {CExistingLinkAnswer{ImportChoiceImport, false}, std::nullopt};
    ImportHtml("Second");
    EXPECT_EQ(Prompts.AskedTexts(), std::vector<std::string>{texts::ImportAborted});
    EXPECT_EQ(Doc.GetHyperlinkCount(), 4U);
    EXPECT_NE(FindKeyword(Doc, "Second/Bookmarks bar"), nullptr);
}

TEST_F(ImportContextTest, ImportIsSavedOnceAtTheEnd) {
    CTempFolder temp;
    // Declared before the document, which is given a pointer to it, so that the store is destroyed
    // after the document.
    CCollectionStore store(temp.Path);
    CQuorvantileDoc doc(Profile, Prompts, &store);
    // The document is opened first; opening is expected to succeed even though the folder is still
    // empty.
    ASSERT_EQ(doc.OnOpenDocument().Outcome, ELoadOutcome::Loaded);
    CImportContext context(doc, Questions);
    CHtmlBookmarkImporter importer(context);
    importer.Import("Imported Links", Html);
    CCollection saved;
    // Reads the file back into a separate collection, so the comparison is with what is on disk
    // and not with what the document holds in memory. The test itself never asks for a save.
    ASSERT_EQ(SerializeCollection(ReadFile(store.MainPath()), saved).Result, ECollectionRead::Read);
    EXPECT_EQ(PrintCollection(saved), PrintCollection(doc));
    EXPECT_EQ(saved.Hyperlinks.GetCount(), 3U);
}

TEST(CollectionLockTest, OneHolderAtATime) {
    CTempFolder temp;
    const std::string path = temp / "QuorvantileLinks.qvd";
    WriteFile(path, EmptyCollectionFile());
    {
        // The inner scope ends the three lock objects before the last part of the test. A second
        // object counts as another holder even within the same process.
        CCollectionLock first(path);
        EXPECT_EQ(first.State(), CCollectionLock::EState::Held);
        CCollectionLock second(path);
        EXPECT_EQ(second.State(), CCollectionLock::EState::HeldElsewhere);
        // A symbolic link to the collection shares its lock.
        std::filesystem::create_symlink(path, temp / "link.qvd");
        CCollectionLock linked(temp / "link.qvd");
        EXPECT_EQ(linked.State(), CCollectionLock::EState::HeldElsewhere);
    }
    // Succeeds only if the destructor of the first holder has released the lock, and if the two
    // refused objects left nothing behind.
    CCollectionLock again(path);
    EXPECT_TRUE(again.IsHeld());
    // A path whose folder does not exist gives a state of its own, so that a caller can tell "in
    // use" from "cannot be locked".
    CCollectionLock nowhere("/nonexistent/qv/QuorvantileLinks.qvd");
    EXPECT_EQ(nowhere.State(), CCollectionLock::EState::Unavailable);
}

} // namespace
} // namespace qv

/*
 * Loads, saves and repairs collection files in a temporary folder and checks what is left on disk
 * after success and after failure. A save writes a new file beside the old one and then puts it in
 * the old one's place, so a save that breaks off leaves the old collection whole; Repair clears
 * away what such a save left. Load fills the given collection, or leaves it as it was when it
 * fails or the user declines. Failures are provoked for real, for instance by a folder in the way
 * or a file size limit. The last two tests concern the start-up selection alone.
 */
#include "core/document/CollectionStore.h"
#include "core/collection/CollectionSerializer.h"
#include "core/collection/SafeSave.h"
#include "support/ScriptedPrompts.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace qv {
namespace {

namespace fs = std::filesystem;

// Nothing is returned for a file that cannot be opened, so a missing file and an empty one can be
// told apart in comparisons.
std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A failed ASSERT leaves only this helper; the calling test is marked as failed but runs on.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good()) << path;
}

// The result serves as input to a load and as the exact bytes expected after a save, which works
// because equal collections are written as equal bytes.
std::string OneCategoryFile(const std::string& name) {
    CCollection collection;
    auto keyword = std::make_unique<CKeyword>();
    keyword->Name = name;
    collection.Keywords.AddTail(std::move(keyword));
    collection.StartupSelection.Reset();
    std::string bytes;
    EXPECT_TRUE(SerializeCollection(collection, bytes).Ok);
    return bytes;
}

std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // The system lists a folder in no fixed order. Sorting goes by byte value, so capitals come
    // first: QuorvantileLinks.qvd stands before backups.
    std::sort(names.begin(), names.end());
    return names;
}

// An empty collection gives an empty string, so an empty name in the tables below means that no
// category was loaded.
std::string FirstName(const CCollection& collection) {
    return collection.Keywords.IsEmpty() ? "" : collection.Keywords.GetHead()->Name;
}

class CollectionStoreTest : public ::testing::Test {
protected:
    // "%s" in the folder's name checks that paths are put into messages as they are.
    CTempFolder Temp{"qv-store-%s-"};
    // Folder is taken from Temp and Store from Folder, so these three have to stay in this order.
    std::string Folder = Temp.Path;
    std::unique_ptr<CCollectionStore> Store = std::make_unique<CCollectionStore>(Folder);

    // `into` of a load starts with one category "Before"; a load that fails leaves it.
    void ExpectUntouched(const CCollection& into) { EXPECT_EQ(FirstName(into), "Before"); }
    // The collection takes over the category; its name shows afterwards whether a load replaced
    // the content.
    static void PutBefore(CCollection& into) {
        auto keyword = std::make_unique<CKeyword>();
        keyword->Name = "Before";
        into.Keywords.AddTail(std::move(keyword));
    }

    CScriptedPrompts Prompts;
};

TEST_F(CollectionStoreTest, PathsLieInTheProgramFolder) {
    EXPECT_EQ(Store->MainPath(), Folder + "/QuorvantileLinks.qvd");
    EXPECT_EQ(Store->NewPath(), Folder + "/QuorvantileLinksNew.qvd");
    // The program folder as the system names it ends in a separator: none is added then.
    const CCollectionStore besideProgram(Folder + "/");
    EXPECT_EQ(besideProgram.MainPath(), Folder + "/QuorvantileLinks.qvd");
    EXPECT_EQ(besideProgram.NewPath(), Folder + "/QuorvantileLinksNew.qvd");
    EXPECT_EQ(CCollectionStore("/").MainPath(), "/QuorvantileLinks.qvd");
}

TEST_F(CollectionStoreTest, RepairKeepsTheCollectionFileOrPutsTheNewOneInItsPlace) {
    struct Case {
        const char* Label;
        bool Main;
        bool New;
        std::optional<std::string> MainAfter;
    };
    const Case cases[] = {
        {"both: the new file goes", true, true, "main"},
        {"only new: it becomes the collection file", false, true, "new"},
        {"only main: nothing to do", true, false, "main"},
        {"neither: nothing to do", false, false, std::nullopt},
    };
    // With both files there, the new one may be incomplete and the old one is kept. With the new
    // one alone it is the only copy of the collection, so it is renamed and not deleted.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        fs::remove(Store->MainPath());
        fs::remove(Store->NewPath());
        if (c.Main) {
            WriteFile(Store->MainPath(), "main");
        }
        if (c.New) {
            WriteFile(Store->NewPath(), "new");
        }
        Store->Repair(Prompts);
        EXPECT_EQ(ReadFile(Store->MainPath()), c.MainAfter);
        EXPECT_FALSE(fs::exists(Store->NewPath()));
    }
    EXPECT_TRUE(Prompts.Asked.empty());
}

TEST_F(CollectionStoreTest, RepairThatCannotRenameSaysSoAndKeepsTheNewFile) {
    // Something that is not a file stands where the collection file belongs.
    fs::create_directory(Store->MainPath());
    WriteFile(Store->NewPath(), "new");
    // The rename cannot succeed while a folder has the name. The new file must survive, as it may
    // hold the only copy of the collection.
    Store->Repair(Prompts);
    ASSERT_EQ(Prompts.Asked.size(), 1u);
    EXPECT_EQ(Prompts.Asked[0].Text, "The file '" + Store->NewPath() +
                                         "' could not be renamed to '" + Store->MainPath() + "'.");
    EXPECT_EQ(Prompts.Asked[0].Buttons, EButtons::Ok);
    EXPECT_EQ(ReadFile(Store->NewPath()), "new");

    CCollection into;
    PutBefore(into);
    const CLoadResult result = Store->Load(into, Prompts);
    EXPECT_EQ(result.Outcome, ELoadOutcome::Failed);
    EXPECT_NE(result.Error.find(std::strerror(EISDIR)), std::string::npos) << result.Error;
    ExpectUntouched(into);
    EXPECT_EQ(ReadFile(Store->NewPath()), "new");
}

TEST_F(CollectionStoreTest, LoadReadsTheFileOrStartsEmpty) {
    struct Case {
        const char* Label;
        std::optional<std::string> File; // nullopt: no file at all
        std::string FirstCategory;
    };
    const Case cases[] = {
        {"a collection", OneCategoryFile("Garden"), "Garden"},
        {"an empty file", std::string(), ""},
        {"no file: a first start", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        fs::remove(Store->MainPath());
        if (c.File) {
            WriteFile(Store->MainPath(), *c.File);
        }
        CCollection into;
        // Before must vanish in all three rows, as a load replaces what the collection held, even
        // with nothing.
        PutBefore(into);
        const CLoadResult result = Store->Load(into, Prompts);
        EXPECT_EQ(result.Outcome, ELoadOutcome::Loaded) << result.Error;
        EXPECT_EQ(FirstName(into), c.FirstCategory);
        EXPECT_EQ(ReadFile(Store->MainPath()), c.File ? *c.File : EmptyCollectionFile())
            << "a first start writes the empty collection; a file found stays as it is";
    }
    EXPECT_TRUE(Prompts.Asked.empty());
}

TEST_F(CollectionStoreTest, OtherFilesAskWhetherToGoOnWithAnEmptyCollection) {
    // Differs from the program's name in the last letter, so the file is taken for something else
    // altogether.
    const std::string otherMagic = "\x0BQuorvantilo\x01\x00\x00\x00";
    std::string otherVersion = EmptyCollectionFile();
    // Byte 12 is the one place changed in an otherwise valid file, and it makes Load report
    // another program version.
    otherVersion[12] = 2;
    const std::string magicText = "The file '" + Store->MainPath() +
                                  "' is not a valid Quorvantile file. If you go on the contents "
                                  "of the file will be overwritten.";
    const std::string versionText =
        "The file '" + Store->MainPath() +
        "' cannot be opened because it was created with a different program version. If you go "
        "on the contents of the file will be overwritten.";
    struct Case {
        std::string File;
        EAnswer Answer;
        ELoadOutcome Outcome;
        std::string Asked;
        std::string FirstCategory;
    };
    const Case cases[] = {
        {otherMagic, EAnswer::Ok, ELoadOutcome::Loaded, magicText, ""},
        {otherMagic, EAnswer::Cancel, ELoadOutcome::Abandoned, magicText, "Before"},
        {otherVersion, EAnswer::Ok, ELoadOutcome::Loaded, versionText, ""},
        {otherVersion, EAnswer::Cancel, ELoadOutcome::Abandoned, versionText, "Before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Asked);
        WriteFile(Store->MainPath(), c.File);
        CScriptedPrompts prompts({c.Answer});
        CCollection into;
        PutBefore(into);
        // Going on gives an empty collection in memory; declining gives Abandoned and leaves
        // Before. Either way the file itself still holds its old bytes after the load.
        EXPECT_EQ(Store->Load(into, prompts).Outcome, c.Outcome);
        ASSERT_EQ(prompts.Asked.size(), 1u);
        EXPECT_EQ(prompts.Asked[0].Text, c.Asked);
        EXPECT_EQ(prompts.Asked[0].Buttons, EButtons::OkCancel);
        EXPECT_EQ(FirstName(into), c.FirstCategory);
        EXPECT_EQ(ReadFile(Store->MainPath()), c.File) << "loading never writes";
    }
}

TEST_F(CollectionStoreTest, AFileGivenUpForAnEmptyCollectionIsKeptBesideIt) {
    std::string otherVersion = EmptyCollectionFile();
    otherVersion[12] = 2;
    const struct {
        std::string File;
        std::string KeptAs;
    } cases[] = {{"\x0BQuorvantilo\x01\x00\x00\x00", "QuorvantileLinks.qvd.damaged-"},
                 {otherVersion, "QuorvantileLinks.qvd.other-version-"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.KeptAs);
        // Otherwise the first row's kept file and backups would still be there when the second row
        // compares the whole folder.
        fs::remove_all(Folder);
        fs::create_directory(Folder);
        WriteFile(Store->MainPath(), c.File);

        CScriptedPrompts cancelled({EAnswer::Cancel});
        CCollection into;
        EXPECT_EQ(Store->Load(into, cancelled).Outcome, ELoadOutcome::Abandoned);
        EXPECT_EQ(FolderEntries(Folder), std::vector<std::string>{"QuorvantileLinks.qvd"});

        CScriptedPrompts goOn({EAnswer::Ok});
        ASSERT_EQ(Store->Load(into, goOn).Outcome, ELoadOutcome::Loaded);
        // The save is the step that would destroy the foreign file, so by the end of it a copy
        // under another name has to exist.
        ASSERT_TRUE(Store->Save(into));
        std::vector<std::string> kept;
        for (const std::string& name : FolderEntries(Folder)) {
            // Only the beginning is compared, as the name goes on with the time at which the file
            // was set aside and this fixture does not fix the clock.
            if (name.starts_with(c.KeptAs)) {
                kept.push_back(name);
            }
        }
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(ReadFile(Folder + "/" + kept[0]), c.File) << "the old file outlives the save";
        CScriptedPrompts none;
        EXPECT_EQ(Store->Load(into, none).Outcome, ELoadOutcome::Loaded);
        EXPECT_TRUE(none.Asked.empty()) << "the collection file is the program's own now";
    }
}

TEST_F(CollectionStoreTest, ADamagedFileFailsToLoadAndStaysAsItIs) {
    const std::string whole = OneCategoryFile("Garden");
    // Three bytes short: the start of the file is recognised, so this is damage within a
    // collection and not a foreign file. Load then reports an error with path and offset and asks
    // nothing.
    const std::string truncated = whole.substr(0, whole.size() - 3);
    WriteFile(Store->MainPath(), truncated);
    CCollection into;
    PutBefore(into);
    const CLoadResult result = Store->Load(into, Prompts);
    EXPECT_EQ(result.Outcome, ELoadOutcome::Failed);
    EXPECT_NE(result.Error.find("'" + Store->MainPath() + "'"), std::string::npos) << result.Error;
    EXPECT_NE(result.Error.find("at offset "), std::string::npos) << result.Error;
    ExpectUntouched(into);
    EXPECT_EQ(ReadFile(Store->MainPath()), truncated);
    EXPECT_TRUE(Prompts.Asked.empty());
}

TEST_F(CollectionStoreTest, SaveReplacesTheFileAndKeepsItsPermissions) {
    WriteFile(Store->MainPath(), OneCategoryFile("Old"));
    // A file newly made by the save would get default permissions, so 0640 must be carried over
    // from the old file on purpose.
    ASSERT_EQ(::chmod(Store->MainPath().c_str(), 0640), 0);
    CCollection collection;
    // This form of SerializeCollection works the other way round and reads the bytes into the
    // collection.
    ASSERT_EQ(SerializeCollection(OneCategoryFile("New"), collection).Result,
              ECollectionRead::Read);

    const CSaveResult saved = Store->Save(collection);
    ASSERT_TRUE(saved) << saved.Error;
    EXPECT_EQ(ReadFile(Store->MainPath()), OneCategoryFile("New"));
    EXPECT_EQ(FolderEntries(Folder), (std::vector<std::string>{"QuorvantileLinks.qvd", "backups"}))
        << "a save leaves nothing behind but the day's backup";
    struct stat info {};
    ASSERT_EQ(::stat(Store->MainPath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);

    CCollection loaded;
    EXPECT_EQ(Store->Load(loaded, Prompts).Outcome, ELoadOutcome::Loaded);
    EXPECT_EQ(FirstName(loaded), "New");
}

TEST_F(CollectionStoreTest, AFailedSaveReportsTheCauseAndKeepsTheOldFile) {
    CCollection collection;
    ASSERT_EQ(SerializeCollection(OneCategoryFile("New"), collection).Result,
              ECollectionRead::Read);
    const std::string old = OneCategoryFile("Old");

    struct Case {
        const char* Label;
        void (*Arrange)(const CCollectionStore& store, const std::string& old);
        std::string Cause;
    };
    const Case cases[] = {
        {"a folder in the collection file's place",
         [](const CCollectionStore& store, const std::string&) {
             fs::create_directory(store.MainPath());
         },
         std::strerror(EISDIR)},
        {"a folder in the new file's place",
         [](const CCollectionStore& store, const std::string& oldBytes) {
             WriteFile(store.MainPath(), oldBytes);
             // A save makes its new file under this name and has to find it free. The folder there
             // gives EEXIST, and nothing may be written to the old file.
             fs::create_directory(SaveTemporaryPath(store.MainPath()));
         },
         std::strerror(EEXIST)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        fs::remove_all(Store->MainPath());
        fs::remove_all(SaveTemporaryPath(Store->MainPath()));
        c.Arrange(*Store, old);
        // In the first row the main path is a folder, so there are no old bytes to compare.
        const std::string before = fs::is_regular_file(Store->MainPath()) ? old : "";
        const CSaveResult saved = Store->Save(collection);
        EXPECT_FALSE(saved);
        EXPECT_NE(saved.Error.find(c.Cause), std::string::npos) << saved.Error;
        EXPECT_NE(saved.Error.find(Store->MainPath()), std::string::npos) << saved.Error;
        if (!before.empty()) {
            EXPECT_EQ(ReadFile(Store->MainPath()), before);
        }
        // Asks for a regular file because the second row put a folder under this name itself.
        EXPECT_FALSE(fs::is_regular_file(SaveTemporaryPath(Store->MainPath())))
            << "no half-written file is left";
        // A failed save leaves the collection in memory as it was, so that it can be tried again.
        EXPECT_EQ(FirstName(collection), "New");
    }

    // A program folder that is gone.
    CCollectionStore missing(Folder + "/gone");
    const CSaveResult saved = missing.Save(collection);
    EXPECT_FALSE(saved);
    EXPECT_NE(saved.Error.find(std::strerror(ENOENT)), std::string::npos) << saved.Error;

    // A collection holding a time the file cannot store.
    fs::remove_all(SaveTemporaryPath(Store->MainPath()));
    WriteFile(Store->MainPath(), old);
    auto link = std::make_unique<CHyperlink>();
    link->Name = "Far future";
    // That is 1,099,511,627,776. The error names the link, so that the user can find the one entry
    // that blocks the save.
    link->LastCalledDate = Time{1} << 40;
    collection.Hyperlinks.AddTail(std::move(link));
    const CSaveResult refused = Store->Save(collection);
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.Error.find("'Far future'"), std::string::npos) << refused.Error;
    EXPECT_EQ(ReadFile(Store->MainPath()), old);
    // Only the day's backup of the old file is new: no part of the new file is left.
    EXPECT_EQ(FolderEntries(Folder), (std::vector<std::string>{"QuorvantileLinks.qvd", "backups"}));
}

TEST_F(CollectionStoreTest, SaveThroughASymbolicLinkReplacesTheFileItNamesAndKeepsItsMode) {
    const std::string elsewhere = Folder + "/elsewhere";
    fs::create_directory(elsewhere);
    const std::string real = elsewhere + "/links.qvd";
    WriteFile(real, OneCategoryFile("Old"));
    ASSERT_EQ(::chmod(real.c_str(), 0600), 0);
    // Renaming a new file onto the link would replace the link and leave the real file old. The
    // save has to follow the link first and work in the folder it leads to.
    fs::create_symlink(real, Store->MainPath());
    CCollection collection;
    ASSERT_EQ(SerializeCollection(OneCategoryFile("New"), collection).Result,
              ECollectionRead::Read);

    const CSaveResult saved = Store->Save(collection);
    ASSERT_TRUE(saved) << saved.Error;
    EXPECT_TRUE(fs::is_symlink(Store->MainPath())) << "the link stays a link";
    EXPECT_EQ(ReadFile(real), OneCategoryFile("New"));
    struct stat info {};
    ASSERT_EQ(::stat(real.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    // The backups lie beside the real file and not beside the link.
    EXPECT_EQ(FolderEntries(elsewhere), (std::vector<std::string>{"backups", "links.qvd"}));
}

TEST_F(CollectionStoreTest, RepairRemovesTheNewFilesOfDeadSavesOnly) {
    // A process that has ended, and one that is alive, each with a new file of its save.
    const pid_t dead = ::fork();
    ASSERT_GE(dead, 0);
    if (dead == 0) {
        ::_exit(0);
    }
    // Collects the ended child. Until then it would still have an entry in the process table and
    // its number would not be free.
    ASSERT_EQ(::waitpid(dead, nullptr, 0), dead);
    const pid_t alive = ::fork();
    ASSERT_GE(alive, 0);
    if (alive == 0) {
        ::pause();
        ::_exit(0);
    }
    WriteFile(Store->MainPath(), OneCategoryFile("Old"));
    // The number after .new- is the process that saved, which is what tells an abandoned file from
    // one still being written.
    const std::string deadNew = Store->MainPath() + ".new-" + std::to_string(dead);
    const std::string aliveNew = Store->MainPath() + ".new-" + std::to_string(alive);
    const std::string other = Store->MainPath() + ".new-notes";
    for (const std::string& path : {deadNew, aliveNew, other}) {
        WriteFile(path, "partial");
    }

    // Has to run while the second child is alive, so the child is killed and collected only
    // afterwards.
    Store->Repair(Prompts);
    ::kill(alive, SIGKILL);
    ::waitpid(alive, nullptr, 0);
    EXPECT_FALSE(fs::exists(deadNew));
    EXPECT_TRUE(fs::exists(aliveNew)) << "a live process may still be saving";
    EXPECT_TRUE(fs::exists(other)) << "not a name a save gives";
    EXPECT_EQ(ReadFile(Store->MainPath()), OneCategoryFile("Old"));
}

TEST_F(CollectionStoreTest, AReadOnlyFolderFailsTheSave) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not stop root";
    }
    const std::string old = OneCategoryFile("Old");
    WriteFile(Store->MainPath(), old);
    // The old file could still be written to, but no new file can be made in the folder, which is
    // what a save needs first.
    ASSERT_EQ(::chmod(Folder.c_str(), 0555), 0);
    CCollection collection;
    const CSaveResult saved = Store->Save(collection);
    EXPECT_FALSE(saved);
    EXPECT_NE(saved.Error.find(std::strerror(EACCES)), std::string::npos) << saved.Error;
    EXPECT_EQ(ReadFile(Store->MainPath()), old);
}

TEST_F(CollectionStoreTest, AWriteThatFailsInTheMiddleOfTheFileKeepsTheOldOne) {
    const std::string old = OneCategoryFile("Old");
    WriteFile(Store->MainPath(), old);
    CCollection collection;
    ASSERT_EQ(SerializeCollection(OneCategoryFile("New"), collection).Result,
              ECollectionRead::Read);
    // The names alone come to more than 2.4 million characters, well past the limit of 1,572,864
    // bytes set below, so the write is stopped midway.
    for (int i = 0; i < 12'000; ++i) {
        auto link = std::make_unique<CHyperlink>();
        link->Name = "link-" + std::to_string(i) + std::string(200, 'x');
        collection.Hyperlinks.AddTail(std::move(link));
    }

    // A file size limit stops the write after the first pieces of the new file have gone out,
    // as a disk that fills up does.
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // Only the soft limit is lowered. The hard one stays, so the process may raise the soft one
    // again after the save.
    rlimit limited = before;
    limited.rlim_cur = rlim_t{3} << 19;
    // By default this signal ends the process. When it is ignored, the write fails with EFBIG
    // instead and the save can report it.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    // The limit holds for the whole process, so it is lifted before the checks, which might write
    // output of their own.
    const CSaveResult saved = Store->Save(collection);
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    EXPECT_NE(saved.Error.find(std::strerror(EFBIG)), std::string::npos) << saved.Error;
    EXPECT_EQ(ReadFile(Store->MainPath()), old);
    // Only the day's backup of the old file is new: no part of the new file is left.
    EXPECT_EQ(FolderEntries(Folder), (std::vector<std::string>{"QuorvantileLinks.qvd", "backups"}));
    EXPECT_EQ(collection.Hyperlinks.GetCount(), 12'000);
    EXPECT_TRUE(Store->Save(collection)) << "the same save goes through without the limit";
}

TEST_F(CollectionStoreTest, ASaveInterruptedBeforeTheRenameLosesNothing) {
    // What a crash while writing the new file leaves: the old collection and part of the new.
    const std::string old = OneCategoryFile("Old");
    WriteFile(Store->MainPath(), old);
    WriteFile(Store->NewPath(), OneCategoryFile("New").substr(0, 20));
    // The collection file is there, so the 20 bytes of the new one are deleted and not renamed
    // into its place.
    Store->Repair(Prompts);
    EXPECT_FALSE(fs::exists(Store->NewPath()));
    CCollection into;
    EXPECT_EQ(Store->Load(into, Prompts).Outcome, ELoadOutcome::Loaded);
    EXPECT_EQ(FirstName(into), "Old");
    EXPECT_TRUE(Prompts.Asked.empty());
}

TEST_F(CollectionStoreTest, TheStartupSelectionBecomesTheCurrentOneOrBothAreReset) {
    CCollection collection;
    CKeyword keyword;
    CHyperlink link;
    CSelection current;

    collection.StartupSelection.Letter = 'K';
    collection.StartupSelection.Hyperlinks.AddTail(&link);
    collection.StartupSelection.KeywordScrollPos = {3, 4};
    collection.StartupSelection.HyperlinkScrollPos = {5, 6};
    // The letter is carried over, but the current selection starts with no links selected and with
    // both scroll positions at their default, whatever was stored.
    ApplyStartupSelection(collection, current);
    EXPECT_TRUE(current.Equals(collection.StartupSelection));
    EXPECT_EQ(current.Letter, 'K');
    EXPECT_TRUE(current.Hyperlinks.IsEmpty());
    EXPECT_EQ(current.KeywordScrollPos, CScrollPos{});
    EXPECT_EQ(current.HyperlinkScrollPos, CScrollPos{});

    // What a file whose selected categories are gone reads as: hierarchical, nothing selected.
    collection.StartupSelection = CSelection();
    collection.StartupSelection.Hierarchical = true;
    ApplyStartupSelection(collection, current);
    CSelection reset;
    reset.Reset();
    EXPECT_TRUE(current.Equals(reset));
    // The stored selection is reset along with the current one, so both agree again.
    EXPECT_TRUE(collection.StartupSelection.Equals(reset));
}

TEST_F(CollectionStoreTest, ClosingStoresTheCurrentSelectionUnlessTheStartupOneIsFixed) {
    CCollection collection;
    CSelection current;
    current.Letter = 'Q';
    collection.StartupSelection.Reset();

    // A fixed selection must outlast the session, so closing with the letter Q current does not
    // overwrite it, and the return value says that nothing was stored.
    collection.StartWithFixedSelection = true;
    EXPECT_FALSE(StoreStartupSelectionOnClose(collection, current));
    EXPECT_TRUE(collection.StartupSelection.RootSelected) << "the fixed selection stays";

    collection.StartWithFixedSelection = false;
    EXPECT_TRUE(StoreStartupSelectionOnClose(collection, current));
    EXPECT_TRUE(collection.StartupSelection.Equals(current));
}

} // namespace
} // namespace qv

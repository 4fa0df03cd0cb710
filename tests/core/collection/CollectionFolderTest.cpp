/*
 * Checks where the collection is kept: beside the program if that folder is writable and holds a
 * file that marks it, otherwise in the user's data folder. A table of cases runs the choice
 * against two temporary folders, and the other tests cover the data folder's path and its
 * creation. Environment variables belong to the whole process, so CScopedEnvironment puts back
 * what it found.
 */
#include "core/collection/CollectionFolder.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {
namespace {

// Sets an environment variable (or removes it) for the lifetime of the object.
class CScopedEnvironment {
public:
    // The old value is copied into Old before setenv() runs, since the pointer from getenv() need
    // not survive a change to the environment. A null value removes the variable, which is not the
    // same as setting it to an empty string.
    CScopedEnvironment(const char* name, const char* value) : Name(name) {
        if (const char* old = std::getenv(name)) {
            Old = old;
        }
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~CScopedEnvironment() {
        if (Old) {
            ::setenv(Name, Old->c_str(), 1);
        } else {
            ::unsetenv(Name);
        }
    }
    CScopedEnvironment(const CScopedEnvironment&) = delete;
    CScopedEnvironment& operator=(const CScopedEnvironment&) = delete;

private:
    // Only the pointer is kept, so the name has to outlive the object, as string literals do.
    const char* Name;
    std::optional<std::string> Old;
};

struct CFolderCase {
    const char* Name;
    const char* File; // put into the program folder, or nullptr
    bool ReadOnly;
    bool Beside; // the collection stays in the program folder
};

void PrintTo(const CFolderCase& row, std::ostream* out) {
    *out << row.Name;
}

class CollectionFolderTest : public ::testing::TestWithParam<CFolderCase> {
protected:
    CTempFolder Program{"qv-program-"};
    CTempFolder Data{"qv-data-"};
};

TEST_P(CollectionFolderTest, StaysBesideAWritableMarkedProgramFolderOnly) {
    const CFolderCase& c = GetParam();
    if (c.ReadOnly && ::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not stop root";
    }
    if (c.File != nullptr) {
        std::ofstream(Program / c.File) << "";
    }
    // 0555 still allows listing and entering the folder but not writing to it. This has to come
    // after the marker is created, which it would otherwise prevent.
    if (c.ReadOnly) {
        ASSERT_EQ(::chmod(Program.Path.c_str(), 0555), 0);
    }
    EXPECT_EQ(KeepsCollectionBesideProgram(Program.Path + "/"), c.Beside);
    EXPECT_EQ(ChooseCollectionFolder(Program.Path + "/", Data.Path + "/"),
              c.Beside ? Program.Path : Data.Path);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CollectionFolderTest,
    ::testing::Values(CFolderCase{"CollectionFileThere", "QuorvantileLinks.qvd", false, true},
                      CFolderCase{"PortableMarker", "portable", false, true},
                      CFolderCase{"NothingThere", nullptr, false, false},
                      CFolderCase{"OnlyAnotherFile", "QuorvantileLinksNew.qvd", false, false},
                      CFolderCase{"MarkedButReadOnly", "portable", true, false},
                      CFolderCase{"CollectionButReadOnly", "QuorvantileLinks.qvd", true, false}),
    [](const auto& param) { return std::string(param.param.Name); });

TEST(ProgramFolderKeepTest, AMissingProgramFolderIsNotKept) {
    EXPECT_FALSE(KeepsCollectionBesideProgram("/nonexistent/qv-program/"));
}

TEST(UserDataFolderTest, FollowsTheDesktopsDataHome) {
    const CScopedEnvironment home("HOME", "/home/ann");
    {
        // The slash at the end must not show up as a double slash in the result.
        const CScopedEnvironment data("XDG_DATA_HOME", "/data/ann/");
        EXPECT_EQ(UserDataFolder(), "/data/ann/Pelmorax/Quorvantile");
    }
    for (const char* unusable : {static_cast<const char*>(nullptr), "", "relative/share"}) {
        const CScopedEnvironment data("XDG_DATA_HOME", unusable);
        EXPECT_EQ(UserDataFolder(), "/home/ann/.local/share/Pelmorax/Quorvantile")
            << (unusable == nullptr ? "unset" : unusable);
    }
    const CScopedEnvironment data("XDG_DATA_HOME", nullptr);
    // Objects are destroyed in reverse order, so HOME first gets back /home/ann and then, from
    // `home`, the value it had before the test.
    const CScopedEnvironment noHome("HOME", nullptr);
    EXPECT_EQ(UserDataFolder(), "");
}

TEST(MakeCollectionFolderTest, CreatesTheFolderWithItsParentsOrSaysWhyNot) {
    const CTempFolder temp("qv-make-");
    const std::string folder = temp / "share/Pelmorax/Quorvantile";
    EXPECT_EQ(MakeCollectionFolder(folder), "");
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(MakeCollectionFolder(folder), ""); // already there

    // A regular file now stands where a parent folder is needed, so creating the folder fails even
    // for root.
    std::ofstream(temp / "file") << "in the way";
    const std::string blocked = MakeCollectionFolder(temp / "file/Quorvantile");
    EXPECT_NE(blocked.find("could not be created"), std::string::npos) << blocked;
    EXPECT_NE(blocked.find(temp / "file/Quorvantile"), std::string::npos) << blocked;
}

} // namespace
} // namespace qv

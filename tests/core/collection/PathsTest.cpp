/*
 * Checks how path strings are joined and extended, and how the program folder is found and
 * overridden. Each row of the two tables runs through the function that changes its argument and
 * the one that returns the result, so both must agree. The folder tests compare with
 * /proc/self/exe, which ties them to Linux.
 */
#include "core/collection/Paths.h"
#include "core/collection/ProgramFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qv {
namespace {

// A slash goes in only between two non-empty parts, and only when the path does not end in one:
// "/" and "etc" give "/etc".
TEST(PathsTest, AppendPath) {
    struct CCase {
        const char* Path;
        const char* Name;
        const char* Result;
    };
    const CCase cases[] = {
        {"/opt/qv/", "QuorvantileLinks.qvd", "/opt/qv/QuorvantileLinks.qvd"},
        {"/opt/qv", "QuorvantileLinks.qvd", "/opt/qv/QuorvantileLinks.qvd"},
        {"", "file", "file"},
        {"/opt/qv", "", "/opt/qv"},
        {"", "", ""},
        {"/", "etc", "/etc"},
        {"a", "b/c", "a/b/c"},
    };
    for (const CCase& c : cases) {
        std::string path = c.Path;
        AppendPath(path, c.Name);
        EXPECT_EQ(path, c.Result) << c.Path << " + " << c.Name;
        EXPECT_EQ(JoinPath(c.Path, c.Name), c.Result);
    }
}

TEST(PathsTest, AppendExtension) {
    struct CCase {
        const char* Path;
        const char* Extension;
        const char* Result;
    };
    const CCase cases[] = {
        {"name", "adr", "name.adr"},
        {"name", ".adr", "name.adr"},
        {"name.", "adr", "name.adr"},
        {"name.", ".adr", "name..adr"}, // a leading dot of the extension is always kept
        {"name", "", "name"},
        {"", "adr", "adr"},
        {"", ".adr", ".adr"},
        {"archive.tar", "gz", "archive.tar.gz"},
    };
    for (const CCase& c : cases) {
        std::string path = c.Path;
        AppendExtension(path, c.Extension);
        EXPECT_EQ(path, c.Result) << c.Path << " + " << c.Extension;
        EXPECT_EQ(WithExtension(c.Path, c.Extension), c.Result);
    }
}

TEST(PathsTest, ProgramFolderIsTheExecutablesFolder) {
    const std::string folder = GetProgramFolder();
    // Stops here on an empty result, because back() on an empty string is undefined.
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    const auto exe = std::filesystem::read_symlink("/proc/self/exe");
    // parent_path() drops the trailing slash that GetProgramFolder keeps.
    EXPECT_EQ(folder, exe.parent_path().string() + "/");
}

TEST(PathsTest, ProgramFolderOverride) {
    const std::string real = GetProgramFolder();
    {
        const CScopedProgramFolder outer("/tmp/outer");
        EXPECT_EQ(GetProgramFolder(), "/tmp/outer/");
        {
            const CScopedProgramFolder inner("/tmp/inner/");
            EXPECT_EQ(GetProgramFolder(), "/tmp/inner/");
        }
        // Leaving the inner scope must bring back the outer override, not the real folder.
        EXPECT_EQ(GetProgramFolder(), "/tmp/outer/");
    }
    EXPECT_EQ(GetProgramFolder(), real);
    // No scope undoes this direct call, so the override has to be lifted before the test ends.
    SetProgramFolderOverride("/srv/x");
    EXPECT_EQ(GetProgramFolder(), "/srv/x/");
    SetProgramFolderOverride("");
    EXPECT_EQ(GetProgramFolder(), real);
}

} // namespace
} // namespace qv

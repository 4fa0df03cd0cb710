#include "core/collection/FileBytes.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace qv {
namespace {

namespace fs = std::filesystem;

TEST(FileBytesTest, OnlyRegularFilesAreReadAndNeverBeyondTheirSize) {
    std::string pattern = (fs::temp_directory_path() / "qv-bytes-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::string folder = pattern;
    const std::string file = folder + "/links.html";
    std::ofstream(file, std::ios::binary) << "<DL>";
    const std::string pipe = folder + "/pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    struct Case {
        std::string Path;
        int Error;
        std::string Bytes;
    };
    const Case cases[] = {
        {file, 0, "<DL>"},
        // A device without an end: reading it whole would fill the memory.
        {"/dev/zero", NotRegularFileError, ""},
        // A pipe nobody writes to: opening it must not wait.
        {pipe, NotRegularFileError, ""},
        {folder, EISDIR, ""},
        {folder + "/missing", ENOENT, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path);
        std::string bytes = "stale";
        EXPECT_EQ(ReadRegularFile(c.Path, bytes), c.Error);
        EXPECT_EQ(bytes, c.Bytes);
    }
    std::string bytes;
    std::string error;
    EXPECT_EQ(ReadFileBytes("/dev/zero", bytes, error), EFileRead::Failed);
    EXPECT_EQ(error, "Not a regular file");
    fs::remove_all(folder);
}

} // namespace
} // namespace qv

#include "core/collection/FileBytes.h"
#include "core/collection/FileSource.h"

#include <gtest/gtest.h>

#include <algorithm>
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
        // Opened to be read a piece at a time, the same files are refused for the same reasons.
        CFileSource source;
        EXPECT_EQ(source.Open(c.Path), c.Error);
        std::string pieces(c.Bytes.size() + 4, '?');
        EXPECT_EQ(source.ReadSome(pieces.data(), 2), std::min<std::size_t>(2, c.Bytes.size()));
        EXPECT_EQ(source.ReadSome(pieces.data() + 2, pieces.size() - 2),
                  c.Bytes.size() > 2 ? c.Bytes.size() - 2 : 0);
        EXPECT_EQ(source.ReadSome(pieces.data(), pieces.size()), 0u) << "never beyond its size";
        EXPECT_EQ(pieces.substr(0, c.Bytes.size()), c.Bytes);
        EXPECT_EQ(source.Size(), c.Bytes.size());
        EXPECT_EQ(source.Error(), 0);
    }
    std::string bytes;
    std::string error;
    EXPECT_EQ(ReadFileBytes("/dev/zero", bytes, error), EFileRead::Failed);
    EXPECT_EQ(error, "Not a regular file");
    fs::remove_all(folder);
}

} // namespace
} // namespace qv

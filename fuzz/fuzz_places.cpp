// The places.sqlite reader on any bytes, written to a private file first: a message or a
// tree, never a crash or a hang, and every link it read arrives.
#include "FuzzBrowserImport.h"

#include "core/exchange/PlacesReader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = (std::filesystem::temp_directory_path() /
                                     ("qv-fuzz-places-" + std::to_string(::getpid()) + ".sqlite"))
                                        .string();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) {
        std::abort();
    }
    const CBrowserBookmarksResult read = ReadPlacesBookmarks(path);
    std::remove(path.c_str());
    if (!read.Ok()) {
        return 0;
    }
    fuzz::ImportEveryLink(read.Bookmarks);
    return 0;
}

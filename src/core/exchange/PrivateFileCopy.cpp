#include "core/exchange/PrivateFileCopy.h"

#include "core/exchange/ImportedText.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

namespace qv {

namespace {

namespace fs = std::filesystem;

// What tells that a file changed: its size and its modification time to the nanosecond.
struct CFileState {
    bool Exists = false;
    off_t Size = 0;
    long long Seconds = 0;
    long Nanoseconds = 0;
    bool operator==(const CFileState&) const = default;
};

CFileState StateOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return {};
    }
    return {true, info.st_size, static_cast<long long>(info.st_mtim.tv_sec), info.st_mtim.tv_nsec};
}

constexpr int CopyAttempts = 5;

} // namespace

CPrivateFileCopy::~CPrivateFileCopy() {
    if (!Folder.empty()) {
        std::error_code ignored;
        fs::remove_all(Folder, ignored);
    }
}

std::string CPrivateFileCopy::Make(const std::string& path,
                                   const std::vector<std::string>& companionSuffixes) {
    std::error_code error;
    std::string pattern = (fs::temp_directory_path(error) / "quorvantile-copy-XXXXXX").string();
    if (error || ::mkdtemp(pattern.data()) == nullptr) {
        return FileErrorText(pattern, error ? error.value() : errno);
    }
    Folder = pattern;
    CopyPath = Folder + "/" + fs::path(path).filename().string();
    std::vector<std::string> sources;
    for (const std::string& suffix : companionSuffixes) {
        sources.push_back(path + suffix);
    }
    sources.push_back(path); // last: see the class comment
    for (int attempt = 1;; ++attempt) {
        std::vector<CFileState> before;
        for (const std::string& source : sources) {
            before.push_back(StateOf(source));
        }
        for (std::size_t i = 0; i < sources.size(); ++i) {
            const std::string target = CopyPath + sources[i].substr(path.size());
            fs::remove(target, error);
            if (!before[i].Exists && i + 1 < sources.size()) {
                continue; // a companion that is not there
            }
            if (!fs::copy_file(sources[i], target, error)) {
                return FileErrorText(sources[i], error.value());
            }
        }
        bool unchanged = true;
        for (std::size_t i = 0; i < sources.size(); ++i) {
            unchanged = unchanged && StateOf(sources[i]) == before[i];
        }
        // A file written without a pause is taken as the last copy has it; a database
        // reader then either finds a consistent state or reports the damage.
        if (unchanged || attempt == CopyAttempts) {
            return {};
        }
    }
}

} // namespace qv

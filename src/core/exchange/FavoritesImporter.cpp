#include "core/exchange/FavoritesImporter.h"

#include "core/collection/FileBytes.h"
#include "core/exchange/ExchangeTexts.h"
#include "core/exchange/FileName.h"
#include "core/exchange/ImportedText.h"
#include "core/exchange/ShortcutFile.h"
#include "core/platform/Profile.h"
#include "core/platform/Prompts.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace qv {

namespace {

// A file descriptor that closes itself.
class CFd {
public:
    explicit CFd(int fd = -1) : Fd(fd) {}
    CFd(const CFd&) = delete;
    CFd& operator=(const CFd&) = delete;
    ~CFd() { Reset(-1); }
    void Reset(int fd) {
        if (Fd >= 0) {
            ::close(Fd);
        }
        Fd = fd;
    }
    [[nodiscard]] int Get() const { return Fd; }

private:
    int Fd;
};

struct CEntry {
    std::string Name;
    bool Folder = false;
};

bool EndsWithUrl(const std::string& name) {
    if (name.size() < 4) {
        return false;
    }
    const std::string_view tail = std::string_view(name).substr(name.size() - 4);
    return tail[0] == '.' && (tail[1] | 0x20) == 'u' && (tail[2] | 0x20) == 'r' &&
           (tail[3] | 0x20) == 'l';
}

// The entries of the folder open as fd, in name order so every run files them alike. Hidden
// files (a leading dot here) are skipped; folders are kept, hidden ones too; symbolic links to
// folders are left out. Returns 0 or the error number.
int ListFolder(int fd, std::vector<CEntry>& entries) {
    entries.clear();
    const int copy = ::dup(fd);
    if (copy < 0) {
        return errno;
    }
    DIR* dir = ::fdopendir(copy);
    if (dir == nullptr) {
        const int error = errno;
        ::close(copy);
        return error;
    }
    ::rewinddir(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        struct stat info {};
        if (::fstatat(fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            continue;
        }
        if (S_ISLNK(info.st_mode)) {
            struct stat target {};
            if (::fstatat(fd, name.c_str(), &target, 0) != 0 || S_ISDIR(target.st_mode)) {
                continue; // dangling, or a link to a folder: not followed
            }
            info = target;
        }
        if (S_ISDIR(info.st_mode)) {
            entries.push_back({name, true});
        } else if (S_ISREG(info.st_mode) && name[0] != '.') {
            entries.push_back({name, false});
        }
    }
    ::closedir(dir);
    std::sort(entries.begin(), entries.end(),
              [](const CEntry& a, const CEntry& b) { return a.Name < b.Name; });
    return 0;
}

std::string ReadShortcutAt(int folder, const std::string& name) {
    const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return {};
    }
    std::string bytes;
    // A pipe or device put in the file's place since the folder was listed reads as empty.
    (void)ReadOpenRegularFile(fd, bytes);
    ::close(fd);
    const CSourceText source = SourceTextFromBytes(std::move(bytes));
    return ReadShortcutAddress(source.Bytes, source.DeclaredUtf8);
}

} // namespace

std::optional<std::string> GetFavoritesFolder(const CProfile& profile, const std::string& home) {
    const std::string configured = profile.GetString("Settings", "Favorites Folder", "");
    if (!configured.empty()) {
        return configured;
    }
    if (home.empty()) {
        return std::nullopt;
    }
    const std::string folder = JoinPath(home, "Favorites");
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        return folder;
    }
    return std::nullopt;
}

CFavoritesImporter::CFavoritesImporter(CImportContext& context) : Context(context) {}

std::vector<CExchangePlace> FindFavoritesPlaces(const CProfile& profile, const std::string& home) {
    std::vector<CExchangePlace> places;
    if (std::optional<std::string> folder = GetFavoritesFolder(profile, home)) {
        places.push_back({*folder, *folder});
    }
    return places;
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void CFavoritesImporter::Import(const std::string& destination,
                                const std::optional<std::string>& folder) {
    Context.Import(*this, destination, folder.value_or(""));
}

std::string CFavoritesImporter::Unavailable(const std::string& folder) const {
    // A folder that is named but cannot be read is reported by the walk, with the reason.
    return folder.empty() ? std::string(texts::FavoritesNotFound) : std::string();
}

bool CFavoritesImporter::Read(CKeyword* root, const std::string& folder) {
    return ImportFavoritesFolder(root, folder);
}

bool CFavoritesImporter::ImportFavoritesFolder(CKeyword* root, const std::string& folder) {
    struct CFrame {
        CKeyword* Category;
        std::vector<CEntry> Entries;
        std::size_t Next = 0;
    };
    CFd current(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    std::vector<CFrame> stack;
    stack.push_back({root, {}, 0});
    int error = current.Get() < 0 ? errno : ListFolder(current.Get(), stack.back().Entries);
    // The path shown when a folder cannot be read; kept only for messages.
    std::string path = folder;
    while (error == 0 && !stack.empty()) {
        CFrame& frame = stack.back();
        if (frame.Next == frame.Entries.size()) {
            stack.pop_back();
            if (!stack.empty()) {
                current.Reset(::openat(current.Get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
                path.resize(path.rfind('/'));
                if (current.Get() < 0) {
                    error = errno;
                }
            }
            continue;
        }
        const CEntry& entry = frame.Entries[frame.Next++];
        const std::string name = ImportedText(entry.Name, false);
        if (entry.Folder) {
            CKeyword* category = Context.FindOrCreateCategory(frame.Category, name, GroupingNormal);
            path = JoinPath(path, entry.Name);
            current.Reset(::openat(current.Get(), entry.Name.c_str(),
                                   O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            stack.push_back({category, {}, 0}); // frame is not used after this
            error = current.Get() < 0 ? errno : ListFolder(current.Get(), stack.back().Entries);
            continue;
        }
        if (!EndsWithUrl(entry.Name)) {
            continue;
        }
        const std::string address = ReadShortcutAt(current.Get(), entry.Name);
        if (!Context.ImportLink(frame.Category, name.substr(0, name.size() - 4), address)) {
            return false;
        }
    }
    if (error != 0) {
        // A folder that cannot be read would silently lose its links: say so, and the run
        // ends as not completed.
        (void)Context.Prompts().ShowMessage(
            {FileErrorText(path, error), EButtons::Ok, EIcon::Warning, 0});
        return false;
    }
    return true;
}

} // namespace qv

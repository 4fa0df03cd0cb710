#include "core/collection/SafeSave.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

namespace {

constexpr std::string_view TemporaryMark = ".new-";

int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The process id in the name of a left-over new file, or 0 when the name is not one.
pid_t LeftoverOwner(std::string_view entry, std::string_view prefix) {
    if (!entry.starts_with(prefix) || entry.size() == prefix.size() ||
        entry.size() - prefix.size() > 9) {
        return 0;
    }
    pid_t owner = 0;
    for (const char c : entry.substr(prefix.size())) {
        if (c < '0' || c > '9') {
            return 0;
        }
        owner = owner * 10 + (c - '0');
    }
    return owner;
}

bool IsAlive(pid_t process) {
    // EPERM: the process exists but belongs to someone else.
    return ::kill(process, 0) == 0 || errno != ESRCH;
}

} // namespace

std::string SaveTarget(const std::string& path) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) {
        return path;
    }
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr) {
        // A link to nothing: the save puts a file in the link's place.
        return path;
    }
    return resolved;
}

std::string SaveTemporaryPath(const std::string& path) {
    return SaveTarget(path) + std::string(TemporaryMark) + std::to_string(::getpid());
}

int SaveFileSafely(const std::string& path, std::string_view bytes) {
    return SaveFileSafely(path, [bytes](const FFilePieces& write) { return write(bytes); });
}

int SaveFileSafely(const std::string& path, const FFileProducer& produce) {
    const std::string target = SaveTarget(path);
    const std::string temporary = SaveTemporaryPath(path);
    mode_t mode = 0666;
    bool keepMode = false;
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        mode = old.st_mode & 07777;
        keepMode = true;
    }
    // A file under this name can only be the left-over of a dead process that had our id:
    // it goes, and the file is created afresh so a link planted under the name is never
    // followed.
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT && errno != EISDIR) {
        return errno;
    }
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) {
        return errno; // nothing of ours was created: what stands in the way stays
    }
    int error = 0;
    if (keepMode && ::fchmod(fd, mode) != 0) {
        error = errno; // the creation mask must not widen or narrow who may read the file
    }
    if (error == 0) {
        off_t written = 0;
        error = produce([fd, &written](std::string_view piece) {
            if (const int failed = WriteAll(fd, piece); failed != 0) {
                return failed;
            }
            // Only starts the piece on its way to the disk; the flush below is what makes the
            // file safe, and reports what this could not do.
            (void)::sync_file_range(fd, written, static_cast<off_t>(piece.size()),
                                    SYNC_FILE_RANGE_WRITE);
            written += static_cast<off_t>(piece.size());
            return 0;
        });
    }
    if (error == 0 && ::fsync(fd) != 0) {
        error = errno;
    }
    // A failed close can be the first sign of a failed write.
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temporary.c_str());
        return error;
    }
    // The new contents are in place whatever this says, so a folder that cannot be flushed
    // is no failure of the save.
    const int folder = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        (void)::fsync(folder);
        ::close(folder);
    }
    return 0;
}

int RemoveDeadSaveLeftovers(const std::string& path) {
    const std::string target = SaveTarget(path);
    const std::string prefix = NameOf(target) + std::string(TemporaryMark);
    DIR* folder = ::opendir(FolderOf(target).c_str());
    if (folder == nullptr) {
        return 0;
    }
    int removed = 0;
    while (const dirent* entry = ::readdir(folder)) {
        const pid_t owner = LeftoverOwner(entry->d_name, prefix);
        if (owner <= 0 || owner == ::getpid() || IsAlive(owner)) {
            continue;
        }
        struct stat info {};
        if (::fstatat(::dirfd(folder), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && ::unlinkat(::dirfd(folder), entry->d_name, 0) == 0) {
            ++removed;
        }
    }
    ::closedir(folder);
    return removed;
}

} // namespace qv

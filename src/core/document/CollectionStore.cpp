#include "core/document/CollectionStore.h"

#include "core/collection/CollectionSerializer.h"
#include "core/collection/FileBytes.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace qv {

namespace {

std::string ErrorText(int error) {
    return std::strerror(error);
}

std::string Quoted(const std::string& path) {
    return "'" + path + "'";
}

// Replaces the %s of a message text with the values, in order. The search goes on after each
// value put in, so a path that itself holds "%s" stays as it is.
std::string Format(std::string text, const std::string& first, const std::string& second = {}) {
    std::size_t from = 0;
    for (const std::string* value : {&first, &second}) {
        const auto at = text.find("%s", from);
        if (at == std::string::npos) {
            break;
        }
        text.replace(at, 2, *value);
        from = at + value->size();
    }
    return text;
}

// Closes a descriptor when it goes out of scope.
class CFileDescriptor {
public:
    explicit CFileDescriptor(int fd) : Fd(fd) {}
    ~CFileDescriptor() {
        if (Fd >= 0) {
            ::close(Fd);
        }
    }
    CFileDescriptor(const CFileDescriptor&) = delete;
    CFileDescriptor& operator=(const CFileDescriptor&) = delete;

    [[nodiscard]] int Get() const { return Fd; }
    // Closes now and reports the result: a failed close can be the first sign of a failed write.
    [[nodiscard]] int Close() {
        const int result = ::close(Fd);
        Fd = -1;
        return result;
    }

private:
    int Fd;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// What stands at a path: a regular file, nothing, something else, or unknown (error set).
enum class EPathKind { File, Missing, Other, Unknown };

EPathKind KindOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return errno == ENOENT ? EPathKind::Missing : EPathKind::Unknown;
    }
    return S_ISREG(info.st_mode) ? EPathKind::File : EPathKind::Other;
}

// Writes bytes to `temporary` and renames it over `target`, so `target` always holds either
// its old or its new complete contents. The new file gets the old one's permissions.
CSaveResult ReplaceFile(const std::string& folder, const std::string& target,
                        const std::string& temporary, std::string_view bytes) {
    const auto failed = [&](int error) {
        ::unlink(temporary.c_str());
        return CSaveResult{false, "The file " + Quoted(target) +
                                      " could not be saved: " + ErrorText(error) + "."};
    };
    mode_t mode = 0666;
    bool keepMode = false;
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        mode = old.st_mode & 07777;
        keepMode = true;
    }
    // The temporary name is ours: whatever is left there from an earlier attempt goes, and
    // the file is created afresh so a link planted under that name is never followed.
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT && errno != EISDIR) {
        const int error = errno;
        return CSaveResult{false, "The file " + Quoted(target) +
                                      " could not be saved: " + ErrorText(error) + "."};
    }
    CFileDescriptor file(
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (file.Get() < 0) {
        const int error = errno;
        // Nothing of ours was created: do not remove what stands in the way.
        return CSaveResult{false, "The file " + Quoted(target) +
                                      " could not be saved: " + Quoted(temporary) +
                                      " could not be created: " + ErrorText(error) + "."};
    }
    if ((keepMode && ::fchmod(file.Get(), mode) != 0) || !WriteAll(file.Get(), bytes) ||
        ::fsync(file.Get()) != 0 || file.Close() != 0) {
        return failed(errno);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        return failed(errno);
    }
    // Makes the rename itself durable. The new contents are in place whatever this says, so
    // a folder that cannot be synced is no failure of the save.
    CFileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() >= 0) {
        (void)::fsync(directory.Get());
    }
    return CSaveResult{true, {}};
}

constexpr const char* WrongMagicText = "The file '%s' is not a valid Quorvantile file. If you go "
                                       "on the contents of the file will be overwritten.";
constexpr const char* WrongVersionText =
    "The file '%s' cannot be opened because it was created with a different program version. "
    "If you go on the contents of the file will be overwritten.";
constexpr const char* RenameFailedText = "The file '%s' could not be renamed to '%s'.";

} // namespace

CCollectionStore::CCollectionStore(std::string folder)
    : Folder(std::move(folder)), Main(Folder + "/QuorvantileLinks.qvd"),
      New(Folder + "/QuorvantileLinksNew.qvd") {}

void CCollectionStore::Repair(CPrompts& prompts) {
    switch (KindOf(Main)) {
    case EPathKind::File:
        (void)::unlink(New.c_str());
        return;
    case EPathKind::Unknown:
        // When the collection file cannot even be looked at, nothing is moved or deleted.
        return;
    case EPathKind::Missing:
    case EPathKind::Other:
        // Something that is no file in the collection's place does not make the left-over
        // file worthless: the rename fails and says so, and the left-over file stays.
        break;
    }
    if (KindOf(New) == EPathKind::Missing) {
        return;
    }
    if (::rename(New.c_str(), Main.c_str()) != 0) {
        (void)prompts.ShowMessage(
            CMessage{Format(RenameFailedText, New, Main), EButtons::Ok, EIcon::None, 0});
    }
}

CLoadResult CCollectionStore::Load(CCollection& into, CPrompts& prompts) {
    std::string bytes;
    std::string error;
    switch (ReadFileBytes(Main, bytes, error)) {
    case EFileRead::Missing: {
        // A left-over new file that the repair could not move is the only copy of the
        // collection: starting afresh would save over it.
        if (KindOf(New) != EPathKind::Missing) {
            return {ELoadOutcome::Failed, "The collection file " + Quoted(Main) +
                                              " is missing, and " + Quoted(New) +
                                              " could not take its place. Both were left as "
                                              "they are."};
        }
        // A first start: begin with an empty collection, and write it so the next start finds
        // the file.
        CCollection empty;
        empty.StartupSelection.Reset();
        if (CSaveResult saved = Save(empty); !saved) {
            return {ELoadOutcome::Failed,
                    "The collection file " + Quoted(Main) +
                        " does not exist and could not be created: " + saved.Error};
        }
        std::swap(into, empty);
        return {ELoadOutcome::Loaded, {}};
    }
    case EFileRead::Failed:
        return {ELoadOutcome::Failed,
                "The file " + Quoted(Main) + " could not be opened: " + error + "."};
    case EFileRead::Read:
        break;
    }
    if (bytes.empty()) {
        CCollection empty;
        std::swap(into, empty);
        return {ELoadOutcome::Loaded, {}};
    }
    CCollectionReadResult read = SerializeCollection(bytes, into);
    const char* question = nullptr;
    switch (read.Result) {
    case ECollectionRead::Read:
        return {ELoadOutcome::Loaded, {}};
    case ECollectionRead::Damaged:
        return {ELoadOutcome::Failed, "The file " + Quoted(Main) +
                                          " could not be loaded because it is damaged: " +
                                          read.Error + ". The file was left as it is."};
    case ECollectionRead::WrongMagic:
        question = WrongMagicText;
        break;
    case ECollectionRead::WrongVersion:
        question = WrongVersionText;
        break;
    }
    const EAnswer answer = prompts.ShowMessage(
        CMessage{Format(question, Main), EButtons::OkCancel, EIcon::Warning, 0});
    if (answer != EAnswer::Ok) {
        return {ELoadOutcome::Abandoned, {}};
    }
    CCollection empty;
    std::swap(into, empty);
    return {ELoadOutcome::Loaded, {}};
}

CSaveResult CCollectionStore::Save(const CCollection& collection) {
    std::string bytes;
    if (CCollectionWriteResult written = SerializeCollection(collection, bytes); !written) {
        return CSaveResult{false,
                           "The file " + Quoted(Main) + " could not be saved: " + written.Error};
    }
    return ReplaceFile(Folder, Main, New, bytes);
}

void ApplyStartupSelection(CCollection& collection, CSelection& current) {
    current.CopyFrom(collection.StartupSelection);
    current.Hyperlinks.RemoveAll();
    current.FocusHyperlink = nullptr;
    current.KeywordScrollPos = {};
    current.HyperlinkScrollPos = {};
    if (!current.IsValid()) {
        current.Reset();
        collection.StartupSelection.Reset();
    }
}

bool StoreStartupSelectionOnClose(CCollection& collection, const CSelection& current) {
    if (collection.StartWithFixedSelection) {
        return false;
    }
    collection.StartupSelection.CopyFrom(current);
    return true;
}

} // namespace qv

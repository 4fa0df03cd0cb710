#include "core/document/CollectionStore.h"

#include "core/collection/CollectionSerializer.h"
#include "core/collection/FileBytes.h"
#include "core/collection/FileSource.h"
#include "core/collection/Paths.h"
#include "core/collection/SafeSave.h"
#include "core/platform/Clock.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <optional>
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

// What stands at a path: a regular file, nothing, something else, or unknown (error set).
enum class EPathKind { File, Missing, Other, Unknown };

EPathKind KindOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return errno == ENOENT ? EPathKind::Missing : EPathKind::Unknown;
    }
    return S_ISREG(info.st_mode) ? EPathKind::File : EPathKind::Other;
}

constexpr const char* WrongMagicText = "The file '%s' is not a valid Quorvantile file. If you go "
                                       "on the contents of the file will be overwritten.";
constexpr const char* WrongVersionText =
    "The file '%s' cannot be opened because it was created with a different program version. "
    "If you go on the contents of the file will be overwritten.";
constexpr const char* RenameFailedText = "The file '%s' could not be renamed to '%s'.";

} // namespace

CCollectionStore::CCollectionStore(std::string folder)
    : Main(JoinPath(folder, "QuorvantileLinks.qvd")),
      New(JoinPath(folder, "QuorvantileLinksNew.qvd")), Copies(Main) {}

CCollectionStore::CCollectionStore(std::string mainPath, std::string newPath)
    : Main(std::move(mainPath)), New(std::move(newPath)), Copies(Main) {}

CCollectionStore CCollectionStore::ForFile(std::string path) {
    return CCollectionStore(std::move(path), {});
}

void CCollectionStore::Repair(CPrompts& prompts) {
    switch (KindOf(Main)) {
    case EPathKind::File:
        if (!New.empty()) {
            (void)::unlink(New.c_str());
        }
        // Only the new file of a save that was cut short: the collection file is complete.
        (void)RemoveDeadSaveLeftovers(Main);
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
    if (New.empty() || KindOf(New) == EPathKind::Missing) {
        return;
    }
    if (::rename(New.c_str(), Main.c_str()) != 0) {
        (void)prompts.ShowMessage(
            CMessage{Format(RenameFailedText, New, Main), EButtons::Ok, EIcon::None, 0});
    }
}

CLoadResult CCollectionStore::Load(CCollection& into, CPrompts& prompts) {
    // The file is decoded as it is read, a window of it at a time: no copy of the whole file
    // is made in memory.
    CFileSource file;
    const int opened = file.Open(Main);
    if (opened == ENOENT) {
        // A left-over new file that the repair could not move is the only copy of the
        // collection: starting afresh would save over it.
        if (!New.empty() && KindOf(New) != EPathKind::Missing) {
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
    const auto couldNotOpen = [this](int error) {
        return CLoadResult{ELoadOutcome::Failed,
                           "The file " + Quoted(Main) +
                               " could not be opened: " + ReadErrorText(error) + "."};
    };
    if (opened != 0) {
        return couldNotOpen(opened);
    }
    if (file.Size() == 0) {
        CCollection empty;
        std::swap(into, empty);
        return {ELoadOutcome::Loaded, {}};
    }
    CCollectionReadResult read = SerializeCollection(file, file.Size(), into);
    if (read.Result != ECollectionRead::Read && file.Error() != 0) {
        // A file that could not be read to its end is no damaged file; nothing was replaced.
        return couldNotOpen(file.Error());
    }
    const char* question = nullptr;
    const char* keptAs = nullptr;
    switch (read.Result) {
    case ECollectionRead::Read:
        return {ELoadOutcome::Loaded, {}};
    case ECollectionRead::Damaged:
        return {ELoadOutcome::Failed, "The file " + Quoted(Main) +
                                          " could not be loaded because it is damaged: " +
                                          read.Error + ". The file was left as it is."};
    case ECollectionRead::WrongMagic:
        question = WrongMagicText;
        keptAs = "damaged";
        break;
    case ECollectionRead::WrongVersion:
        question = WrongVersionText;
        keptAs = "other-version";
        break;
    }
    const EAnswer answer = prompts.ShowMessage(
        CMessage{Format(question, Main), EButtons::OkCancel, EIcon::Warning, 0});
    if (answer != EAnswer::Ok) {
        return {ELoadOutcome::Abandoned, {}};
    }
    // Going on means the next save writes over the file. It may still be somebody's
    // collection (a newer version's, or one a slip of a click gave up), so it stays beside
    // the new one under a name of its own.
    KeepCopy(keptAs);
    CCollection empty;
    std::swap(into, empty);
    return {ELoadOutcome::Loaded, {}};
}

CSaveResult CCollectionStore::Save(const CCollection& collection) {
    // The day's first save keeps the file as the day found it, before replacing it: a change
    // that went wrong is undone by the day's backup, and what was saved after the previous
    // day's first save is in a backup too. A backup that cannot be made (a full disk) is tried
    // again at the next save and is no failure of this one.
    const Time now = Now();
    bool keepWhatIsWritten = false;
    if (Copies.IsDue(now)) {
        std::string before;
        if (ReadRegularFile(SaveTarget(Main), before) == 0 && !before.empty()) {
            (void)Copies.BackUpIfDue(before, now);
        } else {
            keepWhatIsWritten = true; // no collection before this save
        }
    }
    std::string bytes;
    std::optional<CCollectionWriteResult> written;
    const int error = SaveFileSafely(Main, [&](const FFilePieces& write) {
        written = SerializeCollection(collection, bytes, write);
        if (*written) {
            return 0;
        }
        return written->PieceError != 0 ? written->PieceError : ECANCELED;
    });
    if (written && !*written && written->PieceError == 0) {
        return CSaveResult{false,
                           "The file " + Quoted(Main) + " could not be saved: " + written->Error};
    }
    if (error != 0) {
        return CSaveResult{false, "The file " + Quoted(Main) +
                                      " could not be saved: " + ErrorText(error) + "."};
    }
    if (keepWhatIsWritten) {
        (void)Copies.BackUpIfDue(bytes, now);
    }
    return CSaveResult{true, {}};
}

CSaveResult CCollectionStore::BackUp(const CCollection& collection) const {
    std::string bytes;
    if (CCollectionWriteResult written = SerializeCollection(collection, bytes); !written) {
        return CSaveResult{false, written.Error};
    }
    int error = 0;
    if (Copies.BackUpNow(bytes, Now(), error).empty()) {
        return CSaveResult{false, "The backup in " + Quoted(Copies.Folder()) +
                                      " could not be written: " + ErrorText(error) + "."};
    }
    return CSaveResult{true, {}};
}

std::string CCollectionStore::KeptName(const std::string& target, const char* why) const {
    const std::time_t seconds = static_cast<std::time_t>(Now());
    std::tm local{};
    ::localtime_r(&seconds, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
    return target + "." + why + "-" + stamp;
}

void CCollectionStore::KeepCopy(const char* why) const {
    const std::string target = SaveTarget(Main);
    const std::string kept = KeptName(target, why);
    // A second name for the same file costs nothing and outlives the save's rename; where the
    // file system has no such names (a memory stick), the bytes are copied.
    if (::link(target.c_str(), kept.c_str()) == 0) {
        return;
    }
    std::string bytes;
    if (ReadRegularFile(target, bytes) == 0) {
        // A copy that cannot be written (a full or read-only disk) leaves the file as it is
        // too: the save over it fails the same way.
        (void)SaveFileSafely(kept, bytes);
    }
}

std::string CCollectionStore::ReplaceWithBackup(const CBackupInfo& backup) const {
    std::string bytes;
    if (const int error = ReadRegularFile(backup.Path, bytes); error != 0) {
        return "The backup " + Quoted(backup.Path) + " could not be read: " + ReadErrorText(error) +
               ".";
    }
    const std::string target = SaveTarget(Main);
    const std::string kept = KeptName(target, "damaged");
    if (KindOf(target) != EPathKind::Missing && ::rename(target.c_str(), kept.c_str()) != 0) {
        return "The file " + Quoted(Main) + " could not be kept as " + Quoted(kept) + ": " +
               ErrorText(errno) + ".";
    }
    // The link (if the collection is one) still names target.
    if (const int error = SaveFileSafely(target, bytes); error != 0) {
        (void)::rename(kept.c_str(), target.c_str());
        return "The file " + Quoted(Main) + " could not be saved: " + ErrorText(error) + ".";
    }
    return {};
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

/*
 * Keeps dated copies of a collection file in a "backups" folder beside it, and lists and reads
 * them back. The file's stem plus a stamp makes the name: the date alone for the daily copy, date
 * and time for one made on request. PathFor writes those names and Names recognises them, so the
 * two must agree on the format. Both backup calls create the folder, save, then prune. Nothing but
 * the collection's path is remembered; the rest is worked out from the disk at each call.
 */
#include "core/document/CollectionBackups.h"

#include "core/collection/CollectionSerializer.h"
#include "core/collection/FileBytes.h"
#include "core/collection/SafeSave.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

namespace {

constexpr std::string_view Extension = ".qvd";

bool IsDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "YYYY-MM-DD" or "YYYY-MM-DD-HHMMSS" as a backup's name holds it; nullopt for other names.
std::optional<std::string> DateOfStamp(std::string_view stamp) {
    // 10 characters are a date, 17 a date with "-HHMMSS". Testing the length first keeps the fixed
    // offsets below within the text.
    if (stamp.size() != 10 && stamp.size() != 17) {
        return std::nullopt;
    }
    // Only the form is checked, digits and dashes, not whether the month or day exists.
    if (!IsDigits(stamp.substr(0, 4)) || stamp[4] != '-' || !IsDigits(stamp.substr(5, 2)) ||
        stamp[7] != '-' || !IsDigits(stamp.substr(8, 2))) {
        return std::nullopt;
    }
    std::string date(stamp.substr(0, 10));
    if (stamp.size() == 17) {
        if (stamp[10] != '-' || !IsDigits(stamp.substr(11, 6))) {
            return std::nullopt;
        }
        // A tail of "-142530" is cut at offsets 11, 13 and 15 and becomes " 14:25:30".
        date += " " + std::string(stamp.substr(11, 2)) + ":" + std::string(stamp.substr(13, 2)) +
                ":" + std::string(stamp.substr(15, 2));
    }
    return date;
}

} // namespace

CCollectionBackups::CCollectionBackups(const std::string& collectionPath)
    : CollectionPath(collectionPath) {}

std::string CCollectionBackups::Folder() const {
    const std::string target = SaveTarget(CollectionPath);
    const auto slash = target.rfind('/');
    // A bare file name gives "./backups"; a file directly in the root has its slash at 0, which
    // leaves an empty folder part and gives "/backups".
    return (slash == std::string::npos ? std::string(".") : target.substr(0, slash)) + "/backups";
}

std::string CCollectionBackups::Stem() const {
    const std::string target = SaveTarget(CollectionPath);
    const auto slash = target.rfind('/');
    std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    // "notes.qvd" gives "notes", while a file named just ".qvd" keeps its name, so the stem does
    // not become empty.
    if (name.size() > Extension.size() && name.ends_with(Extension)) {
        name.resize(name.size() - Extension.size());
    }
    return name;
}

std::string CCollectionBackups::PathFor(Time now, bool withTime) const {
    const std::time_t seconds = static_cast<std::time_t>(now);
    // Local time, so a new daily copy falls due at the user's midnight.
    std::tm local{};
    ::localtime_r(&seconds, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, withTime ? "%Y-%m-%d-%H%M%S" : "%Y-%m-%d", &local);
    return Folder() + "/" + Stem() + "-" + stamp + std::string(Extension);
}

std::vector<std::string> CCollectionBackups::Names() const {
    std::vector<std::string> names;
    DIR* folder = ::opendir(Folder().c_str());
    if (folder == nullptr) {
        return names;
    }
    const std::string prefix = Stem() + "-";
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view name = entry->d_name;
        // The size test keeps prefix and extension from overlapping, so the length passed to
        // substr cannot wrap. The stamp test keeps other collections out: for the stem "work",
        // "work-old-" plus a date starts with "work-" too, but "old-" plus a date is no stamp.
        // RemoveOldest deletes by this list, so a looser test would cost foreign files.
        if (name.size() > prefix.size() + Extension.size() && name.starts_with(prefix) &&
            name.ends_with(Extension) &&
            DateOfStamp(
                name.substr(prefix.size(), name.size() - prefix.size() - Extension.size()))) {
            names.emplace_back(name);
        }
    }
    ::closedir(folder);
    // The stamps sort as the times they name (without the extension, a day's copy comes
    // before the copies made later that day).
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        // Newest first, which RemoveOldest and NewestThatLoads rely on. Compared whole, '-' sorts
        // before '.', and a day's copy would count as later than the timed ones of that day.
        return std::string_view(a).substr(0, a.size() - Extension.size()) >
               std::string_view(b).substr(0, b.size() - Extension.size());
    });
    return names;
}

void CCollectionBackups::RemoveOldest() const {
    const std::vector<std::string> names = Names();
    const std::string folder = Folder();
    // Daily and timed copies share the one limit. A file that cannot be deleted is passed over and
    // comes up again at the next pruning.
    for (std::size_t i = Kept; i < names.size(); ++i) {
        ::unlink((folder + "/" + names[i]).c_str());
    }
}

bool CCollectionBackups::IsDue(Time now) const {
    struct stat info {};
    // Any failure of stat counts as due, a folder not yet made included. Timed copies have other
    // names and do not stand in for the daily one.
    return ::stat(PathFor(now, false).c_str(), &info) != 0;
}

int CCollectionBackups::BackUpIfDue(std::string_view bytes, Time now) const {
    if (!IsDue(now)) {
        return 0;
    }
    const std::string today = PathFor(now, false);
    // A folder left from an earlier backup is the normal case, hence EEXIST is no error.
    if (::mkdir(Folder().c_str(), 0777) != 0 && errno != EEXIST) {
        return errno;
    }
    if (const int error = SaveFileSafely(today, bytes); error != 0) {
        return error;
    }
    // Pruning waits for a successful save, so a failed one costs no older copy.
    RemoveOldest();
    return 0;
}

std::string CCollectionBackups::BackUpNow(std::string_view bytes, Time now, int& error) const {
    error = 0;
    if (::mkdir(Folder().c_str(), 0777) != 0 && errno != EEXIST) {
        error = errno;
        return {};
    }
    const std::string path = PathFor(now, true);
    // An empty path tells the caller to look at error, which then holds the reason.
    if ((error = SaveFileSafely(path, bytes)) != 0) {
        return {};
    }
    RemoveOldest();
    return path;
}

bool CCollectionBackups::Read(const std::string& path, CCollection& into, std::string& error) {
    std::string bytes;
    if (const int failed = ReadRegularFile(path, bytes); failed != 0) {
        error = ReadErrorText(failed);
        return false;
    }
    // An empty file reads as an empty collection; it would have no header for the serializer to
    // check.
    if (bytes.empty()) {
        into.Clear();
        return true;
    }
    const CCollectionReadResult read = SerializeCollection(bytes, into);
    switch (read.Result) {
    case ECollectionRead::Read:
        return true;
    case ECollectionRead::WrongMagic:
        error = "not a Quorvantile collection file";
        return false;
    case ECollectionRead::WrongVersion:
        error = "created with a different program version";
        return false;
    // Leaves the switch for the shared text below, which adds the serializer's own detail.
    case ECollectionRead::Damaged:
        break;
    }
    error = "damaged: " + read.Error;
    return false;
}

std::vector<CBackupInfo> CCollectionBackups::List() const {
    std::vector<CBackupInfo> list;
    const std::string prefix = Stem() + "-";
    const std::string folder = Folder();
    for (const std::string& name : Names()) {
        CBackupInfo info;
        info.Path = folder + "/" + name;
        // The optional holds a value here: Names let the name through on this same test of the
        // same part.
        info.Date = *DateOfStamp(std::string_view(name).substr(
            prefix.size(), name.size() - prefix.size() - Extension.size()));
        // A fresh collection for each file, so one backup's records cannot enter the next one's
        // counts. A file that fails to load stays in the list with its error.
        CCollection collection;
        info.Loads = Read(info.Path, collection, info.Error);
        if (info.Loads) {
            info.Links = collection.Hyperlinks.GetCount();
            info.Categories = collection.Keywords.GetCount();
        }
        list.push_back(std::move(info));
    }
    return list;
}

std::optional<CBackupInfo> CCollectionBackups::NewestThatLoads() const {
    // List loads every backup before the first is looked at, so this costs as much as a full
    // listing. Its order makes the first that loads the newest.
    for (CBackupInfo& info : List()) {
        if (info.Loads) {
            return std::move(info);
        }
    }
    return std::nullopt;
}

} // namespace qv

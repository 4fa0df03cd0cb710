#pragma once

#include "core/collection/Collection.h"
#include "core/platform/Clock.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// One backup of the collection, as the list shows it.
struct CBackupInfo {
    std::string Path;
    // "2026-12-18", or "2026-12-18 20:15:07" for one made before a restore.
    std::string Date;
    bool Loads = false;
    std::size_t Links = 0;      // live links
    std::size_t Categories = 0; // live categories
    std::string Error;          // why it does not load
};

// Copies of the collection file in the folder "backups" beside it: once a day, at the first
// save of the day, a copy named "<name>-YYYY-MM-DD.qvd" (local date) of the collection as the
// day found it (the store keeps the file as it was before that save replaces it; the first
// save of all keeps what it writes), and one named with the
// time as well before a restore replaces the collection. The newest 15 are kept. The
// collection file itself has no checksum, so a file damaged on the disk may load with wrong
// data or not at all; these copies are what the user goes back to.
class CCollectionBackups {
public:
    static constexpr std::size_t Kept = 15;

    // collectionPath: the collection file (a symbolic link counts as the file it names).
    explicit CCollectionBackups(const std::string& collectionPath);

    // The folder of the backups, beside the file the collection's path leads to now.
    [[nodiscard]] std::string Folder() const;

    // Whether today's backup is still to be made.
    [[nodiscard]] bool IsDue(Time now) const;
    // Unless today's backup exists, bytes become it, and the oldest beyond the newest 15 go.
    // Returns 0 or the system's error number.
    [[nodiscard]] int BackUpIfDue(std::string_view bytes, Time now) const;
    // A backup of bytes named with the date and time; its path, or empty with error set.
    [[nodiscard]] std::string BackUpNow(std::string_view bytes, Time now, int& error) const;

    // Every backup, newest first, each read for its counts.
    [[nodiscard]] std::vector<CBackupInfo> List() const;
    // The newest backup that loads.
    [[nodiscard]] std::optional<CBackupInfo> NewestThatLoads() const;

    // Reads a backup (or any collection file) whole; false with error set otherwise.
    [[nodiscard]] static bool Read(const std::string& path, CCollection& into, std::string& error);

private:
    [[nodiscard]] std::vector<std::string> Names() const; // newest first
    [[nodiscard]] std::string PathFor(Time now, bool withTime) const;
    // The collection's file name without ".qvd", which every backup's name starts with.
    [[nodiscard]] std::string Stem() const;
    void RemoveOldest() const;

    std::string CollectionPath;
};

} // namespace qv

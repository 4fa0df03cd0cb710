#pragma once

#include "core/collection/Collection.h"
#include "core/collection/Selection.h"
#include "core/document/CollectionBackups.h"
#include "core/platform/Prompts.h"

#include <string>

namespace qv {

enum class ELoadOutcome {
    Loaded,    // the collection (possibly empty) is in place
    Abandoned, // the user declined to go on with an unreadable file
    Failed     // the file is damaged or cannot be read; Error says why
};

struct CLoadResult {
    ELoadOutcome Outcome = ELoadOutcome::Failed;
    std::string Error;
};

struct CSaveResult {
    bool Ok = false;
    std::string Error;
    explicit operator bool() const { return Ok; }
};

// The one collection file in the program folder and the left-over files an interrupted save
// can leave beside it. Saving never writes the collection file in place: a crash at any moment
// leaves the old or the new complete collection on disk, and Repair sorts out the rest.
class CCollectionStore {
public:
    explicit CCollectionStore(std::string folder);
    // A collection file of any name (qvtool's), without the program's left-over new file.
    [[nodiscard]] static CCollectionStore ForFile(std::string path);

    [[nodiscard]] const std::string& MainPath() const { return Main; }
    [[nodiscard]] const std::string& NewPath() const { return New; }

    // At start: a left-over new file is dropped when the collection file exists, and takes
    // its place when it does not; the new files of saves that a dead process began go.
    void Repair(CPrompts& prompts);

    // Loads the collection file into `into`. The file is decoded into a temporary collection
    // that replaces `into` only on success, so a failed load leaves what was there. A missing
    // file starts an empty collection and writes it. A file of another kind or version that
    // the user gives up for an empty collection is kept beside it first, as
    // "<file>.damaged-…" or "<file>.other-version-…".
    [[nodiscard]] CLoadResult Load(CCollection& into, CPrompts& prompts);

    // The backups beside the collection file; a save makes the day's first one.
    [[nodiscard]] const CCollectionBackups& Backups() const { return Copies; }
    // Keeps the collection as a backup named with the date and time (before a restore
    // replaces it).
    [[nodiscard]] CSaveResult BackUp(const CCollection& collection) const;
    // Puts a backup in the place of a collection file that does not load. The file that was
    // there is kept beside it as "<file>.damaged-YYYY-MM-DD-HHMMSS". Empty or the reason.
    [[nodiscard]] std::string ReplaceWithBackup(const CBackupInfo& backup) const;

    // Writes the whole collection with the safe save (a new file renamed over the collection
    // file, or over the file it links to). On failure the old file and the collection stay as
    // they were.
    [[nodiscard]] CSaveResult Save(const CCollection& collection);

private:
    CCollectionStore(std::string mainPath, std::string newPath);

    // "<target>.<why>-YYYY-MM-DD-HHMMSS", beside target.
    [[nodiscard]] std::string KeptName(const std::string& target, const char* why) const;
    // Keeps the collection file as it is under KeptName, for a load that gives it up.
    void KeepCopy(const char* why) const;

    std::string Main;
    std::string New;
    CCollectionBackups Copies;
};

// After a load: the current selection becomes a copy of the start-up selection without links
// and scrolled to the top; when that is not a valid selection both are reset.
void ApplyStartupSelection(CCollection& collection, CSelection& current);

// At closing: unless the start-up selection is fixed, it becomes the current one. Returns
// whether the caller must save.
[[nodiscard]] bool StoreStartupSelectionOnClose(CCollection& collection, const CSelection& current);

} // namespace qv

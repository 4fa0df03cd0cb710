/*
 * Builds a bookmarks database through SQLite, one row per call. The constructor creates the tables
 * and root folders and prepares two insert statements, which Folder, Bookmark and Separator then
 * reuse through Insert. Positions and guid numbers are counted in memory, so rows added with
 * Execute do not advance them. Outside Begin and Commit, SQLite commits each insert on its own.
 */
#include "support/PlacesWriter.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <unordered_map>

namespace qv {

namespace {

// Ends the process on any other code, so the callers have no error path to handle.
void Check(sqlite3* db, int code, const char* what) {
    if (code != SQLITE_OK && code != SQLITE_DONE && code != SQLITE_ROW) {
        std::fprintf(stderr, "places writer: %s: %s\n", what, sqlite3_errmsg(db));
        std::abort();
    }
}

// The ids 1 to 6 must match the root constants of the class. The five folders under the root take
// positions 0 to 4.
constexpr const char* Schema = R"(
CREATE TABLE moz_places (id INTEGER PRIMARY KEY, url LONGVARCHAR, title LONGVARCHAR,
    rev_host LONGVARCHAR, visit_count INTEGER DEFAULT 0, hidden INTEGER DEFAULT 0 NOT NULL,
    typed INTEGER DEFAULT 0 NOT NULL, frecency INTEGER DEFAULT -1 NOT NULL,
    last_visit_date INTEGER, guid TEXT, foreign_count INTEGER DEFAULT 0 NOT NULL,
    url_hash INTEGER DEFAULT 0 NOT NULL);
CREATE TABLE moz_bookmarks (id INTEGER PRIMARY KEY, type INTEGER, fk INTEGER DEFAULT NULL,
    parent INTEGER, position INTEGER, title LONGVARCHAR, keyword_id INTEGER, folder_type TEXT,
    dateAdded INTEGER, lastModified INTEGER, guid TEXT, syncStatus INTEGER NOT NULL DEFAULT 0,
    syncChangeCounter INTEGER NOT NULL DEFAULT 1);
CREATE INDEX moz_bookmarks_parentindex ON moz_bookmarks (parent, position);
INSERT INTO moz_bookmarks (id, type, parent, position, title, guid) VALUES
    (1, 2, 0, 0, '', 'root________'), (2, 2, 1, 0, 'menu', 'menu________'),
    (3, 2, 1, 1, 'toolbar', 'toolbar_____'), (4, 2, 1, 2, 'tags', 'tags________'),
    (5, 2, 1, 3, 'unfiled', 'unfiled_____'), (6, 2, 1, 4, 'mobile', 'mobile______');
)";

} // namespace

struct CPlacesWriter::CStatements {
    sqlite3_stmt* Place = nullptr;
    sqlite3_stmt* Item = nullptr;
    std::unordered_map<std::int64_t, std::int64_t> Positions;
    std::int64_t Guids = 0;
    // Finalizing a null statement does nothing, so this also works before the statements are
    // prepared.
    ~CStatements() {
        sqlite3_finalize(Place);
        sqlite3_finalize(Item);
    }
};

CPlacesWriter::CPlacesWriter(const std::string& path, const std::string& journalMode)
    : Statements(std::make_unique<CStatements>()) {
    Check(Db,
          sqlite3_open_v2(path.c_str(), &Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
          "open");
    Execute("PRAGMA journal_mode = " + journalMode);
    Execute("PRAGMA synchronous = OFF"); // test data: no need to wait for the disk
    // The tables must exist before the inserts are prepared, because preparing looks up their
    // columns.
    Execute(Schema);
    Check(Db,
          sqlite3_prepare_v2(Db, "INSERT INTO moz_places (url, title) VALUES (?, ?)", -1,
                             &Statements->Place, nullptr),
          "prepare");
    Check(Db,
          sqlite3_prepare_v2(Db,
                             "INSERT INTO moz_bookmarks (type, fk, parent, position, title, "
                             "dateAdded, lastModified, guid) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                             -1, &Statements->Item, nullptr),
          "prepare");
    for (std::int64_t root : {Menu, Toolbar, Tags, Unfiled, Mobile}) {
        Statements->Positions[root] = 0;
    }
    // Positions 0 to 4 are taken by the folders in Schema, so the next child of the root gets 5.
    Statements->Positions[Root] = 5;
}

CPlacesWriter::~CPlacesWriter() {
    // The statements are finalized before their connection closes; left to member destruction,
    // they would go after it.
    Statements.reset();
    sqlite3_close_v2(Db);
}

void CPlacesWriter::Execute(const std::string& sql) {
    Check(Db, sqlite3_exec(Db, sql.c_str(), nullptr, nullptr, nullptr), sql.c_str());
}

// A parent not seen before starts at 0, because operator[] creates the missing counter as zero.
// The third item in a new folder thus gets 2.
std::int64_t CPlacesWriter::NextPosition(std::int64_t parent) {
    return Statements->Positions[parent]++;
}

// The type is 1 for a bookmark, 2 for a folder and 3 for a separator. Only bookmarks refer to a
// place; a place of 0 is stored as NULL, as is a separator's title. A date of 100 seconds becomes
// 100'000'000 microseconds.
std::int64_t CPlacesWriter::Insert(int type, std::int64_t parent, const std::string& title,
                                   std::int64_t place, std::int64_t added, std::int64_t modified,
                                   const std::string& guid) {
    sqlite3_stmt* s = Statements->Item;
    sqlite3_bind_int(s, 1, type);
    if (place > 0) {
        sqlite3_bind_int64(s, 2, place);
    } else {
        sqlite3_bind_null(s, 2);
    }
    sqlite3_bind_int64(s, 3, parent);
    sqlite3_bind_int64(s, 4, NextPosition(parent));
    if (type == 3) {
        sqlite3_bind_null(s, 5);
    } else {
        sqlite3_bind_text(s, 5, title.data(), static_cast<int>(title.size()), SQLITE_TRANSIENT);
    }
    sqlite3_bind_int64(s, 6, added * 1'000'000);
    sqlite3_bind_int64(s, 7, modified * 1'000'000);
    sqlite3_bind_text(s, 8, guid.data(), static_cast<int>(guid.size()), SQLITE_TRANSIENT);
    Check(Db, sqlite3_step(s), "insert bookmark");
    // A statement that has been stepped must be reset before it can be bound again. Old bindings
    // survive the reset, but all eight are set on each call.
    sqlite3_reset(s);
    return sqlite3_last_insert_rowid(Db);
}

std::int64_t CPlacesWriter::Folder(std::int64_t parent, const std::string& title,
                                   std::int64_t added) {
    // One counter serves all three kinds, giving for example folder1, bookmark2, separator3.
    const std::string guid = "folder" + std::to_string(++Statements->Guids);
    return Insert(2, parent, title, 0, added, added, guid);
}

// The place goes in first, because its row id becomes the bookmark's fk. Each call adds a new
// place, even for a URL used before. A modified date of 0 means the same as added.
std::int64_t CPlacesWriter::Bookmark(std::int64_t parent, const std::string& title,
                                     const std::string& url, std::int64_t added,
                                     std::int64_t modified) {
    sqlite3_stmt* s = Statements->Place;
    sqlite3_bind_text(s, 1, url.data(), static_cast<int>(url.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(s, 2, title.data(), static_cast<int>(title.size()), SQLITE_TRANSIENT);
    Check(Db, sqlite3_step(s), "insert place");
    sqlite3_reset(s);
    const std::int64_t place = sqlite3_last_insert_rowid(Db);
    const std::string guid = "bookmark" + std::to_string(++Statements->Guids);
    return Insert(1, parent, title, place, added, modified == 0 ? added : modified, guid);
}

void CPlacesWriter::Separator(std::int64_t parent) {
    const std::string guid = "separator" + std::to_string(++Statements->Guids);
    Insert(3, parent, {}, 0, 0, 0, guid);
}

} // namespace qv

#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct sqlite3;

namespace qv {

// Writes a places.sqlite with the tables and root folders Firefox keeps bookmarks in (the
// columns the program reads, with Firefox's names and types), for tests and benchmarks that
// need a database of a given shape: a loop, a million entries, a file being written.
class CPlacesWriter {
public:
    // The root folders as Firefox numbers them in a new profile.
    static constexpr std::int64_t Root = 1;
    static constexpr std::int64_t Menu = 2;
    static constexpr std::int64_t Toolbar = 3;
    static constexpr std::int64_t Tags = 4;
    static constexpr std::int64_t Unfiled = 5;
    static constexpr std::int64_t Mobile = 6;

    // Creates the file (which must not exist) in the given journal mode ("wal" or "delete").
    explicit CPlacesWriter(const std::string& path, const std::string& journalMode = "delete");
    ~CPlacesWriter();
    CPlacesWriter(const CPlacesWriter&) = delete;
    CPlacesWriter& operator=(const CPlacesWriter&) = delete;

    // Dates in seconds since 1970; Firefox stores microseconds.
    std::int64_t Folder(std::int64_t parent, const std::string& title, std::int64_t added = 0);
    std::int64_t Bookmark(std::int64_t parent, const std::string& title, const std::string& url,
                          std::int64_t added = 0, std::int64_t modified = 0);
    void Separator(std::int64_t parent);
    // Runs any SQL (to damage the tree on purpose, or to hold a lock).
    void Execute(const std::string& sql);
    void Begin() { Execute("BEGIN"); }
    void Commit() { Execute("COMMIT"); }
    [[nodiscard]] sqlite3* Handle() const { return Db; }

private:
    std::int64_t Insert(int type, std::int64_t parent, const std::string& title, std::int64_t place,
                        std::int64_t added, std::int64_t modified, const std::string& guid);
    std::int64_t NextPosition(std::int64_t parent);

    sqlite3* Db = nullptr;
    struct CStatements;
    std::unique_ptr<CStatements> Statements;
};

} // namespace qv

#include "core/exchange/PlacesReader.h"

#include "core/exchange/ImportedText.h"
#include "core/exchange/PrivateFileCopy.h"

#include <sqlite3.h>

#include <memory>
#include <sys/stat.h>
#include <unordered_map>
#include <unordered_set>

namespace qv {

namespace {

struct CCloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct CFinalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using CDatabase = std::unique_ptr<sqlite3, CCloseDatabase>;
using CStatement = std::unique_ptr<sqlite3_stmt, CFinalize>;

// Longest text or blob the reader takes from one field: far beyond any title or address.
constexpr int MaxFieldBytes = 16 << 20;

enum : int { TypeBookmark = 1, TypeFolder = 2, TypeSeparator = 3 };

struct CRow {
    sqlite3_int64 Id = 0;
    int Type = 0;
    sqlite3_int64 Parent = 0;
    std::string Title;
    Time Added = 0;
    Time Modified = 0;
    std::string Guid;
    std::string Address;
};

// Firefox stamps microseconds since 1970.
Time FromMicroseconds(sqlite3_int64 value) {
    return value > 0 ? static_cast<Time>(value / 1'000'000) : 0;
}

bool IsAscii(std::string_view text) {
    unsigned char any = 0;
    for (const char c : text) {
        any |= static_cast<unsigned char>(c);
    }
    return any < 0x80;
}

// A field as valid UTF-8: what Firefox wrote is, but the file may hold anything.
std::string Text(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr) {
        return {};
    }
    const std::string_view field(text,
                                 static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
    return IsAscii(field) ? std::string(field) : ImportedText(field, true);
}

// A file: URI for a path, with everything but plain characters escaped.
std::string FileUri(const std::string& path, const char* query) {
    static const char hex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '/' || c == '-' || c == '_' || c == '.' ||
                           c == '~';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri + "?" + query;
}

bool HoldsChanges(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && info.st_size > 0;
}

// The folders Firefox keeps its bookmarks under, in the order it shows them; an empty name
// files the root's contents straight under the destination.
struct CRoot {
    const char* Guid;
    const char* Name;
};
constexpr CRoot Roots[] = {
    {"menu________", ""},
    {"toolbar_____", "Bookmarks Toolbar"},
    {"unfiled_____", "Other Bookmarks"},
    {"mobile______", "Mobile Bookmarks"},
};

class CPlacesTree {
public:
    explicit CPlacesTree(std::vector<CRow> rows) : Rows(std::move(rows)) {
        // The rows come sorted by parent and position: each parent's children are one run.
        for (std::size_t begin = 0, end = 0; begin < Rows.size(); begin = end) {
            while (end < Rows.size() && Rows[end].Parent == Rows[begin].Parent) {
                ++end;
            }
            Children.emplace(Rows[begin].Parent, std::make_pair(begin, end));
        }
        for (const CRow& row : Rows) {
            if (!row.Guid.empty()) {
                ByGuid.emplace(row.Guid, &row);
            }
        }
    }

    [[nodiscard]] bool HasRoots() const {
        for (const CRoot& root : Roots) {
            if (ByGuid.contains(root.Guid)) {
                return true;
            }
        }
        return false;
    }

    void Walk(CBrowserBookmarks& out) {
        for (const CRoot& root : Roots) {
            const auto found = ByGuid.find(root.Guid);
            if (found == ByGuid.end() || found->second->Type != TypeFolder) {
                continue;
            }
            const CRow& row = *found->second;
            if (*root.Name == '\0') {
                WalkFolder(row.Id, 0, out);
                continue;
            }
            const std::size_t folderEntry = out.Entries.size();
            out.Entries.push_back(
                {CBrowserBookmark::EKind::Folder, 0, root.Name, {}, row.Added, row.Modified});
            WalkFolder(row.Id, 1, out);
            if (out.Entries.size() == folderEntry + 1) {
                out.Entries.pop_back(); // nothing kept in it
            }
        }
    }

private:
    // Depth first with a stack of its own, so no nesting of folders can exhaust the call
    // stack; a folder met a second time (a damaged tree with a loop) is not entered again.
    void WalkFolder(sqlite3_int64 folder, int depth, CBrowserBookmarks& out) {
        struct CFrame {
            std::size_t Next;
            std::size_t End;
            int Depth;
        };
        std::vector<CFrame> stack;
        const auto push = [&](sqlite3_int64 id, int level) {
            if (!Entered.insert(id).second) {
                return;
            }
            const auto range = Children.find(id);
            if (range != Children.end()) {
                stack.push_back({range->second.first, range->second.second, level});
            }
        };
        push(folder, depth);
        while (!stack.empty()) {
            CFrame& frame = stack.back();
            if (frame.Next == frame.End) {
                stack.pop_back();
                continue;
            }
            CRow& row = Rows[frame.Next++];
            const int level = frame.Depth;
            switch (row.Type) {
            case TypeFolder:
                if (Entered.contains(row.Id)) {
                    break;
                }
                out.Entries.push_back({CBrowserBookmark::EKind::Folder,
                                       level,
                                       row.Title,
                                       {},
                                       row.Added,
                                       row.Modified});
                push(row.Id, level + 1);
                break;
            case TypeSeparator:
                ++out.Separators;
                break;
            case TypeBookmark:
                AddBookmark(row, level, out);
                break;
            default:
                break;
            }
        }
    }

    // Each row is met once, so its texts move into the entry.
    static void AddBookmark(CRow& row, int level, CBrowserBookmarks& out) {
        if (row.Address.empty()) {
            return;
        }
        if (row.Address.starts_with("place:")) {
            ++out.Queries;
            return;
        }
        if (row.Address.size() >= 11 && (row.Address.compare(0, 11, "javascript:") == 0 ||
                                         row.Address.compare(0, 11, "JAVASCRIPT:") == 0)) {
            ++out.Bookmarklets;
            return;
        }
        out.Entries.push_back({CBrowserBookmark::EKind::Link, level, std::move(row.Title),
                               std::move(row.Address), row.Added, row.Modified});
    }

    std::vector<CRow> Rows;
    std::unordered_map<sqlite3_int64, std::pair<std::size_t, std::size_t>> Children;
    std::unordered_map<std::string, const CRow*> ByGuid;
    std::unordered_set<sqlite3_int64> Entered;
};

// Only folders need their guid (the roots are found by it).
constexpr const char* Query =
    "SELECT b.id, b.type, b.parent, b.title, b.dateAdded, b.lastModified, "
    "CASE b.type WHEN 2 THEN b.guid END, p.url "
    "FROM moz_bookmarks b LEFT JOIN moz_places p ON p.id = b.fk "
    "ORDER BY b.parent, b.position, b.id";

// Reads every bookmark row; the error text of the library, or empty.
std::string ReadRows(const std::string& uri, int access, std::vector<CRow>& rows) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(uri.c_str(), &raw, access | SQLITE_OPEN_URI, nullptr);
    CDatabase db(raw);
    if (opened != SQLITE_OK) {
        return db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(opened);
    }
    // The schema comes from outside: it may not run functions with side effects from views or
    // triggers, and no field may be larger than a bookmark can sensibly be.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_limit(db.get(), SQLITE_LIMIT_LENGTH, MaxFieldBytes);
    // The whole file is read once: mapped, its pages cost no copy and no system call each.
    sqlite3_exec(db.get(), "PRAGMA mmap_size = 1073741824", nullptr, nullptr, nullptr);
    sqlite3_stmt* rawStatement = nullptr;
    if (sqlite3_prepare_v2(db.get(), Query, -1, &rawStatement, nullptr) != SQLITE_OK) {
        return sqlite3_errmsg(db.get());
    }
    CStatement statement(rawStatement);
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) {
        sqlite3_stmt* s = statement.get();
        CRow row;
        row.Id = sqlite3_column_int64(s, 0);
        row.Type = sqlite3_column_int(s, 1);
        row.Parent = sqlite3_column_int64(s, 2);
        row.Title = Text(s, 3);
        row.Added = FromMicroseconds(sqlite3_column_int64(s, 4));
        row.Modified = FromMicroseconds(sqlite3_column_int64(s, 5));
        row.Guid = Text(s, 6);
        row.Address = Text(s, 7);
        rows.push_back(std::move(row));
    }
    return step == SQLITE_DONE ? std::string() : std::string(sqlite3_errmsg(db.get()));
}

std::string CannotRead(const std::string& path, const std::string& why) {
    return "The Firefox bookmarks '" + path + "' cannot be read: " + why + ".";
}

} // namespace

CBrowserBookmarksResult ReadPlacesBookmarks(const std::string& path) {
    CBrowserBookmarksResult result;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        result.Error = FileErrorText(path, errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.Error = CannotRead(path, "it is not a file");
        return result;
    }
    if (info.st_size == 0) {
        result.Error = CannotRead(path, "the file is empty");
        return result;
    }
    CPrivateFileCopy copy;
    std::string uri = FileUri(path, "immutable=1");
    int access = SQLITE_OPEN_READONLY;
    if (HoldsChanges(path + "-wal") || HoldsChanges(path + "-journal")) {
        if (std::string error = copy.Make(path, {"-wal", "-journal"}); !error.empty()) {
            result.Error = std::move(error);
            return result;
        }
        // The copy is ours: the library brings the changes into it as it opens it, which
        // needs write access to the copy (and never touches the original).
        uri = FileUri(copy.Path(), "mode=rw");
        access = SQLITE_OPEN_READWRITE;
    }
    std::vector<CRow> rows;
    if (std::string error = ReadRows(uri, access, rows); !error.empty()) {
        result.Error = CannotRead(path, error);
        return result;
    }
    CPlacesTree tree(std::move(rows));
    if (!tree.HasRoots()) {
        result.Error = CannotRead(path, "it holds no bookmark folders");
        return result;
    }
    tree.Walk(result.Bookmarks);
    return result;
}

} // namespace qv

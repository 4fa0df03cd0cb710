// qvtool new, info and dump: the collection file itself, without the windows and without
// questions: a file that is not a collection file is an error here.
#include "CategoryPaths.h"
#include "DefaultCollection.h"
#include "JsonWriter.h"
#include "Verbs.h"

#include "core/collection/CollectionSerializer.h"
#include "core/collection/FileBytes.h"
#include "core/document/CollectionBackups.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace qv::tool {

namespace {

// The value returned is the verb's result: 1 for work that failed, against 2 from Usage for a
// wrong command line.
int Fail(const std::string& message) {
    std::fprintf(stderr, "qvtool: %s\n", message.c_str());
    return 1;
}

int Usage(const char* usage) {
    std::fprintf(stderr, "usage: qvtool %s\n", usage);
    return 2;
}

std::string Quoted(const std::string& path) {
    return "'" + path + "'";
}

// Reads a collection file; false with a message naming the file and the reason otherwise.
bool ReadCollection(const std::string& path, CCollection& collection, std::string& error) {
    // The error string does double duty: the read may leave its reason there, and the Failed case
    // wraps that reason in a message with the path. The Missing case builds its own text from
    // ENOENT instead.
    std::string bytes;
    switch (ReadFileBytes(path, bytes, error)) {
    case EFileRead::Read:
        break;
    case EFileRead::Missing:
        error = "cannot read " + Quoted(path) + ": " + std::strerror(ENOENT);
        return false;
    case EFileRead::Failed:
        error = "cannot read " + Quoted(path) + ": " + error;
        return false;
    }
    // The program treats a file of length 0 as an empty collection; so does the tool.
    if (bytes.empty()) {
        // Clearing makes the result empty whatever the caller's object held before. This has to
        // come before the parse, which would otherwise be handed zero bytes.
        collection.Clear();
        return true;
    }
    // Here the call goes from bytes to collection: it fills the collection and reports how that
    // went.
    const CCollectionReadResult read = SerializeCollection(bytes, collection);
    switch (read.Result) {
    case ECollectionRead::Read:
        return true;
    case ECollectionRead::WrongMagic:
        error = Quoted(path) + " is not a Quorvantile collection file";
        return false;
    case ECollectionRead::WrongVersion:
        error = Quoted(path) + " was created with a different program version";
        return false;
    case ECollectionRead::Damaged:
        // Damage leaves the switch for the message below, the only one that carries the reader's
        // own detail.
        break;
    }
    error = Quoted(path) + " is damaged: " + read.Error;
    return false;
}

// The collection a command names, or the program's own.
std::string CollectionArgument(const std::vector<std::string>& args) {
    // The default can be an empty string when no folder is found, so callers must be ready for the
    // read to fail.
    return args.empty() ? DefaultCollection() : args[0];
}

int RunNew(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        return Usage("new FILE");
    }
    const std::string& path = args[0];
    // Never replaces a file: an existing collection is not thrown away by a slip.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // An existing path also ends here, with EEXIST: O_EXCL makes the existence test and the
    // creation one step, so no other process can slip a file in between.
    if (fd < 0) {
        return Fail("cannot create " + Quoted(path) + ": " + std::strerror(errno));
    }
    const std::string bytes = EmptyCollectionFile();
    // A short write counts as a failure too, since part of an empty collection is not a usable
    // file.
    const bool written =
        ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    // Kept now because fsync and close can overwrite errno before the message is built.
    const int writeError = errno;
    // The fsync makes a delayed disk error show up here instead of after success has been
    // reported.
    const bool closed = ::fsync(fd) == 0 && ::close(fd) == 0;
    // The partial file is removed; left in place, it would make the next attempt at the same path
    // fail as already existing.
    if (!written || !closed) {
        ::unlink(path.c_str());
        return Fail("cannot write " + Quoted(path) + ": " +
                    std::strerror(!written ? writeError : errno));
    }
    return 0;
}

int RunInfo(const std::vector<std::string>& args) {
    if (args.size() > 1) {
        return Usage("info [FILE]");
    }
    CCollection collection;
    if (std::string error; !ReadCollection(CollectionArgument(args), collection, error)) {
        return Fail(error);
    }
    // Both bin lists count as entries: 2 deleted categories and 3 deleted links print 5, then 2
    // and 3 on their own lines.
    const std::size_t binCategories = collection.DeletedKeywords.GetCount();
    const std::size_t binLinks = collection.DeletedHyperlinks.GetCount();
    std::printf("categories: %zu\nlinks: %zu\nrecycle bin entries: %zu\n"
                "recycle bin categories: %zu\nrecycle bin links: %zu\n",
                collection.Keywords.GetCount(), collection.Hyperlinks.GetCount(),
                binCategories + binLinks, binCategories, binLinks);
    return 0;
}

// Writes one complete array, so the caller must have put the key before it. The deletion date
// appears only for the bin's list, which lets both lists share this code.
void WriteCategories(CJsonWriter& json, CCategoryPaths& paths, const COwningKeywordList& list,
                     bool deleted) {
    json.BeginArray();
    for (const CKeyword* keyword : list) {
        // The key is left open on purpose: the array that paths.Write produces becomes its value.
        json.BeginObject().Key("path");
        paths.Write(json, keyword);
        json.Key("grouping").Int(keyword->Grouping);
        json.Key("synonyms").Strings(keyword->Synonyms);
        if (deleted) {
            json.Key("deleted").Int(keyword->DeletedDate);
        }
        json.EndObject();
    }
    json.EndArray();
}

// Takes the same path writer as the categories, so a name already turned into a literal there is
// not escaped again for each link.
void WriteLinks(CJsonWriter& json, CCategoryPaths& paths, const COwningHyperlinkList& list,
                bool deleted) {
    json.BeginArray();
    for (const CHyperlink* link : list) {
        json.BeginObject();
        json.Key("name").String(link->Name);
        json.Key("address").String(link->Address);
        json.Key("description").String(link->Description);
        json.Key("rating").Int(link->Rating);
        json.Key("created").Int(link->CreationDate);
        json.Key("modified").Int(link->ModificationDate);
        json.Key("lastCalled").Int(link->LastCalledDate);
        json.Key("calls").Int(link->NumberOfCalls);
        json.Key("imported").Bool(link->Imported);
        json.Key("category");
        // A link without a category gets null, so the key is present in each link object and
        // Follow is never given a null pointer.
        if (link->Keyword != nullptr) {
            paths.Write(json, link->Keyword);
        } else {
            json.Null();
        }
        if (deleted) {
            json.Key("deleted").Int(link->DeletedDate);
        }
        json.EndObject();
    }
    json.EndArray();
}

// The selected categories are written as full paths, like those of the links, so two categories
// with the same name under different parents stay distinguishable.
void WriteSelection(CJsonWriter& json, CCategoryPaths& paths, const CSelection& selection) {
    json.BeginObject();
    json.Key("hierarchical").Bool(selection.Hierarchical);
    // The single char becomes a string of one byte; if that byte is not valid UTF-8 alone, the
    // writer's Quote converts it.
    json.Key("letter").String(std::string(1, selection.Letter));
    json.Key("rootSelected").Bool(selection.RootSelected);
    json.Key("recycleBin").Bool(selection.RecycleBin);
    json.Key("search").Bool(selection.Search);
    json.Key("searchText").String(selection.SearchText);
    json.Key("categories").BeginArray();
    for (CKeyword* keyword : selection.Keywords) {
        paths.Write(json, keyword);
    }
    json.EndArray();
    json.Key("names").Strings(selection.Names);
    json.EndObject();
}

// The collection is read completely before the first byte of JSON goes out, so an unreadable file
// leaves standard output empty.
int RunDump(const std::vector<std::string>& args) {
    if (args.size() > 1) {
        return Usage("dump [FILE]");
    }
    CCollection collection;
    if (std::string error; !ReadCollection(CollectionArgument(args), collection, error)) {
        return Fail(error);
    }
    // Written as it goes: a dump of a deep collection is as long as the sum of its paths, far
    // more than the collection itself.
    CJsonWriter json(stdout);
    // Shared by all the lists below. It remembers categories by address, so the collection must
    // outlive it and stay unchanged while the dump runs.
    CCategoryPaths paths;
    json.BeginObject();
    // A fixed number, not taken from the collection file.
    json.Key("version").Int(1);
    json.Key("categories");
    WriteCategories(json, paths, collection.Keywords, false);
    json.Key("links");
    WriteLinks(json, paths, collection.Hyperlinks, false);
    json.Key("recycleBin").BeginObject();
    json.Key("categories");
    WriteCategories(json, paths, collection.DeletedKeywords, true);
    json.Key("links");
    WriteLinks(json, paths, collection.DeletedHyperlinks, true);
    json.EndObject();
    json.Key("startWithFixedSelection").Bool(collection.StartWithFixedSelection);
    json.Key("startupSelection");
    WriteSelection(json, paths, collection.StartupSelection);
    json.EndObject();
    std::fputc('\n', stdout);
    // The JSON writer ignores failed writes, so this is where they are noticed: fflush pushes out
    // what is still buffered, and ferror remembers a failure from any earlier write.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        return Fail(std::string("cannot write the output: ") + std::strerror(errno));
    }
    return 0;
}

// Finding no backups is a normal answer and returns 0, with the folder searched named in the
// output.
int RunBackups(const std::vector<std::string>& args) {
    if (args.size() > 1) {
        return Usage("backups [COLLECTION]");
    }
    const CCollectionBackups backups(CollectionArgument(args));
    const std::vector<CBackupInfo> list = backups.List();
    if (list.empty()) {
        std::printf("no backups in '%s'\n", backups.Folder().c_str());
        return 0;
    }
    for (const CBackupInfo& backup : list) {
        // A backup that does not load is still listed, with its reason in place of the counts.
        // Both forms pad the date to 19 columns, so the text after it starts at the same place.
        if (backup.Loads) {
            std::printf("%-19s  %8zu links  %6zu categories  %s\n", backup.Date.c_str(),
                        backup.Links, backup.Categories, backup.Path.c_str());
        } else {
            std::printf("%-19s  does not load (%s)  %s\n", backup.Date.c_str(),
                        backup.Error.c_str(), backup.Path.c_str());
        }
    }
    return 0;
}

constexpr CVerb Verbs[] = {
    {"new", "new FILE            write an empty collection file (never replaces a file)", &RunNew},
    {"info", "info [FILE]         count the categories, links and Recycle Bin entries", &RunInfo},
    {"dump", "dump [FILE]         print the whole collection as JSON", &RunDump},
    {"backups", "backups [COLLECTION] list the backups of a collection, newest first", &RunBackups},
};

} // namespace

// The span only points at the table, which has static storage and so stays valid for the whole
// run.
std::span<const CVerb> CollectionVerbs() {
    return Verbs;
}

} // namespace qv::tool

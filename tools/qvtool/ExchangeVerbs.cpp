// qvtool import and export: the same core code the windows run, with every question answered
// from the command line. The collection is opened the way the program opens it and written
// back whole with the program's own safe save, once, at the end of an import.
#include "DefaultCollection.h"
#include "Verbs.h"
#include "WorkFolders.h"

#include "core/collection/FileBytes.h"
#include "core/document/CollectionStore.h"
#include "core/document/QuorvantileDoc.h"
#include "core/exchange/CollectionLock.h"
#include "core/exchange/ExchangeFormat.h"
#include "core/exchange/ExchangeTexts.h"
#include "core/exchange/ExportContext.h"
#include "core/exchange/FavoritesImporter.h"
#include "core/exchange/FileName.h"
#include "core/exchange/ImportContext.h"
#include "core/exchange/ImportedText.h"
#include "core/platform/ExchangePrompts.h"
#include "core/platform/MemoryProfile.h"
#include "core/platform/Prompts.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <vector>

namespace qv::tool {

namespace {

// The formats' names in the order of the table, as a usage line lists them.
std::string FormatKeys(bool import) {
    std::string keys;
    for (const CExchangeFormat& format : ExchangeFormats()) {
        if ((import ? format.MakeReader != nullptr : format.Export != nullptr)) {
            keys += (keys.empty() ? "" : "|") + std::string(format.Key);
        }
    }
    return keys;
}

const std::string ImportUsage =
    "import " + FormatKeys(true) + " SOURCE [COLLECTION] [--into NAME] [--similar import|skip]";
const std::string ExportUsage =
    "export " + FormatKeys(false) + " [COLLECTION] DEST [--folder NAME] [--overwrite]";

const CExchangeFormat* ParseFormat(const std::vector<std::string>& positional, bool import) {
    const CExchangeFormat* format =
        positional.empty() ? nullptr : FindExchangeFormat(positional[0]);
    if (format == nullptr || (import ? format->MakeReader == nullptr : format->Export == nullptr)) {
        return nullptr;
    }
    return format;
}

int Usage(const std::string& usage) {
    std::fprintf(stderr, "usage: qvtool %s\n", usage.c_str());
    return 2;
}

bool IsCollectionFileName(const std::string& path) {
    const std::string_view extension = ".qvd";
    return path.size() >= extension.size() &&
           std::equal(
               extension.begin(), extension.end(), path.end() - extension.size(),
               [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "qvtool: %s\n", message.c_str());
    return 1;
}

// The program's messages on the terminal: results on standard output, everything else on
// standard error, remembering whether anything went wrong. A result ("... imported
// successfully") is held back until Flush, so it is only printed once the collection that it
// speaks of has been saved.
class CPrintingPrompts : public CPrompts {
public:
    EAnswer ShowMessage(const CMessage& message) override {
        if (message.Icon == EIcon::Information) {
            Results.push_back(message.Text);
        } else {
            std::fprintf(stderr, "%s\n", message.Text.c_str());
            Failed = true;
        }
        // A question without a person to answer it takes the careful way out.
        switch (message.Buttons) {
        case EButtons::Ok:
            return EAnswer::Ok;
        case EButtons::OkCancel:
            return EAnswer::Cancel;
        case EButtons::YesNo:
        case EButtons::YesNoCancel:
            break;
        }
        return EAnswer::No;
    }
    // Prints the results held back, unless something went wrong: then they are not true.
    void Flush() {
        if (!Failed) {
            for (const std::string& text : Results) {
                std::fprintf(stdout, "%s\n", text.c_str());
            }
        }
        Results.clear();
    }
    bool Failed = false;

private:
    std::vector<std::string> Results;
};

// Every existing-link question gets the answer of the command line, as if "All" was pressed.
class CFixedAnswers : public CExchangePrompts {
public:
    CFixedAnswers(int importChoice, int exportChoice)
        : ImportChoice(importChoice), ExportChoice(exportChoice) {}
    std::optional<CExistingLinkAnswer> AskImportExistingLink(const CHyperlink&,
                                                             const CHyperlinkList&, int) override {
        return CExistingLinkAnswer{ImportChoice, true};
    }
    std::optional<CExistingLinkAnswer> AskExportExistingLink(const CHyperlink&, const std::string&,
                                                             const std::string&, int) override {
        return CExistingLinkAnswer{ExportChoice, true};
    }

private:
    int ImportChoice;
    int ExportChoice;
};

// The collection opened as the program opens it: the start-up repair clears what dead runs
// left beside it, the load decodes it whole. Saves go to the collection file itself.
// The documents of finished verbs. main leaves through _Exit once the verb has returned, so
// the system takes their memory back at once instead of a destructor freeing a hundred
// thousand records one by one, a good part of an import's run.
std::vector<std::unique_ptr<CQuorvantileDoc>>& KeptUntilExit() {
    static std::vector<std::unique_ptr<CQuorvantileDoc>> kept;
    return kept;
}

class COpenCollection {
public:
    COpenCollection() = default;
    COpenCollection(const COpenCollection&) = delete;
    COpenCollection& operator=(const COpenCollection&) = delete;
    ~COpenCollection() {
        if (Document) {
            KeptUntilExit().push_back(std::move(Document));
        }
    }
    // The error message, empty on success. Only an existing regular file is opened: a
    // mistyped name is not made into a new collection, and a device is never read.
    std::string Open(const std::string& collection, CPrompts& prompts) {
        struct stat info {};
        if (::stat(collection.c_str(), &info) != 0) {
            return FileErrorText(collection, errno);
        }
        if (!S_ISREG(info.st_mode)) {
            return FileErrorText(collection, S_ISDIR(info.st_mode) ? EISDIR : NotRegularFileError);
        }
        std::error_code ignored;
        (void)RemoveDeadWorkFolders(std::filesystem::temp_directory_path(ignored).string());
        Store.emplace(CCollectionStore::ForFile(collection));
        Document = std::make_unique<CQuorvantileDoc>(Profile, prompts, &*Store);
        // The safe save leaves the file as it was, and nothing of this run stays anywhere.
        Document->SetSaveFailureNote(
            "The collection file was left as it was: nothing of this import is in it.");
        const CLoadResult loaded = Document->OnOpenDocument();
        if (loaded.Outcome != ELoadOutcome::Loaded) {
            return loaded.Error.empty() ? "cannot open the collection '" + collection + "'"
                                        : loaded.Error;
        }
        return {};
    }
    std::optional<CCollectionStore> Store;
    CMemoryProfile Profile;
    std::unique_ptr<CQuorvantileDoc> Document;
};

struct COptions {
    std::vector<std::string> Positional;
    std::string Into = texts::DefaultImportFolder;
    std::string Folder = texts::ProgramTitle;
    int Similar = ImportChoiceImport;
    bool Overwrite = false;
    bool OwnCollection = false; // no collection named: the program's own
    std::string Error;
};

COptions ParseOptions(const std::vector<std::string>& args, bool import) {
    COptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (import && arg == "--into" && hasValue) {
            options.Into = args[++i];
        } else if (import && arg == "--similar" && hasValue) {
            const std::string& value = args[++i];
            if (value != "import" && value != "skip") {
                options.Error = "--similar takes import or skip";
            }
            options.Similar = value == "skip" ? ImportChoiceSkip : ImportChoiceImport;
        } else if (!import && arg == "--folder" && hasValue) {
            options.Folder = args[++i];
        } else if (!import && arg == "--overwrite") {
            options.Overwrite = true;
        } else if (arg.starts_with("--")) {
            options.Error = "unknown or incomplete option " + arg;
        } else {
            options.Positional.push_back(arg);
        }
    }
    if (options.Error.empty() && options.Positional.size() == 2) {
        // No collection named: the program's own, in its place among the arguments.
        options.Positional.insert(options.Positional.begin() + (import ? 2 : 1),
                                  DefaultCollection());
        options.OwnCollection = true;
    }
    if (options.Error.empty() && options.Positional.size() != 3) {
        options.Error = "two or three arguments expected";
    }
    return options;
}

// The source or destination a command names, as the program's own look-up gives it: only a
// favorites folder that is there counts, so a mistyped path says the favorites were not found.
std::string Place(const CExchangeFormat& format, const std::string& path) {
    if (format.Source == EExchangeSource::FavoritesFolder && !IsFolder(path)) {
        return {};
    }
    return path;
}

// The export folder name is taken as the export dialog takes it: a name whose file-name form
// differs from it is refused, never quietly changed into another folder.
std::string CheckFolderName(const std::string& name) {
    if (name.empty()) {
        return texts::EntryRequired;
    }
    if (MakeFileName(name) != name) {
        return texts::FolderNameNotAllowed;
    }
    return {};
}

// A collection the running program holds is never written here.
std::string CheckNotHeld(const CCollectionLock& lock, const std::string& path) {
    if (lock.State() != CCollectionLock::EState::HeldElsewhere) {
        return {};
    }
    const std::string holder =
        lock.Holder().empty() ? "Quorvantile (or another qvtool)" : lock.Holder();
    return "the collection '" + path + "' is open in " + holder + "; close it and try again";
}

int RunImport(const std::vector<std::string>& args) {
    const COptions options = ParseOptions(args, true);
    const CExchangeFormat* format = ParseFormat(options.Positional, true);
    if (!options.Error.empty() || format == nullptr) {
        return Usage(ImportUsage);
    }
    if (options.Into.empty()) {
        return Fail(texts::EntryRequired);
    }
    const std::string& source = options.Positional[1];
    const std::string& collection = options.Positional[2];
    const CCollectionLock lock(collection, "qvtool");
    if (const std::string held = CheckNotHeld(lock, collection); !held.empty()) {
        return Fail(held);
    }
    CPrintingPrompts prompts; // outlives the document that shows messages through it
    COpenCollection copy;
    if (const std::string error = copy.Open(collection, prompts); !error.empty()) {
        return Fail(error);
    }
    CQuorvantileDoc& doc = *copy.Document;
    CFixedAnswers answers(options.Similar, ExportChoiceSkip);
    CImportContext context(doc, answers);
    context.Import(*format, options.Into, Place(*format, source));
    // The import ended with the document's save, which reported a failure as a warning.
    prompts.Flush();
    return prompts.Failed ? 1 : 0;
}

int RunExport(const std::vector<std::string>& args) {
    const COptions options = ParseOptions(args, false);
    const CExchangeFormat* format = ParseFormat(options.Positional, false);
    if (!options.Error.empty() || format == nullptr) {
        return Usage(ExportUsage);
    }
    const std::string& collection = options.Positional[1];
    const std::string& destination = options.Positional[2];
    // "export html my.qvd" forgot the destination: the collection named must not be written
    // over with the program's own in another format.
    if (options.OwnCollection && !format->IsCollection && IsCollectionFileName(destination)) {
        std::fprintf(stderr,
                     "qvtool: '%s' is a collection file; name both the collection and the "
                     "destination\n",
                     destination.c_str());
        return 2;
    }
    if (format->Source == EExchangeSource::FavoritesFolder) {
        if (const std::string refused = CheckFolderName(options.Folder); !refused.empty()) {
            return Fail(refused);
        }
    }
    std::optional<CCollectionLock> destinationLock;
    if (format->IsCollection) {
        destinationLock.emplace(destination);
        if (const std::string held = CheckNotHeld(*destinationLock, destination); !held.empty()) {
            return Fail(held);
        }
    }
    CPrintingPrompts prompts; // outlives the document that shows messages through it
    COpenCollection copy;
    if (const std::string error = copy.Open(collection, prompts); !error.empty()) {
        return Fail(error);
    }
    CQuorvantileDoc& doc = *copy.Document;
    CFixedAnswers answers(ImportChoiceImport,
                          options.Overwrite ? ExportChoiceOverwrite : ExportChoiceSkip);
    CExportContext context(doc, answers);
    const bool done = context.Export(*format, {Place(*format, destination), options.Folder});
    prompts.Flush();
    return done && !prompts.Failed ? 0 : 1;
}

const CVerb Verbs[] = {
    {"import", ImportUsage.c_str(), RunImport},
    {"export", ExportUsage.c_str(), RunExport},
};

} // namespace

std::span<const CVerb> ExchangeVerbs() {
    return Verbs;
}

} // namespace qv::tool

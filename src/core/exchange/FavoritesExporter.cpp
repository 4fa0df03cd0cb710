/*
 * Walks the export tree and turns it into folders and shortcut files, stopping at the first
 * failure, cancel or unanswered question. Export resets the state of the run and makes the target
 * folder, ExportFavoritesFolder visits the categories, and ExportShortcutFile settles each link:
 * which path it gets, what is already there, and whether to write. A false from any step travels
 * up to Export, which adds the abort message after any specific one. Files written before an abort
 * stay on disk.
 */
#include "core/exchange/FavoritesExporter.h"

#include "core/collection/TextCompare.h"
#include "core/exchange/ExchangeTexts.h"
#include "core/exchange/FileName.h"
#include "core/exchange/ImportedText.h"
#include "core/exchange/OutputFile.h"
#include "core/exchange/ShortcutFile.h"
#include "core/platform/Prompts.h"
#include "core/platform/WorkProgress.h"

#include <cerrno>
#include <sys/stat.h>
#include <vector>

namespace qv {

namespace {

enum class EKind { None, File, Folder };

// Follows symbolic links, so a link to a folder is a Folder and a dangling one is None. Whatever
// exists and is not a folder counts as File.
EKind KindOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return EKind::None;
    }
    return S_ISDIR(info.st_mode) ? EKind::Folder : EKind::File;
}

} // namespace

CFavoritesExporter::CFavoritesExporter(const CExportTree& tree, CPrompts& prompts,
                                       CExchangePrompts& questions)
    : Tree(tree), Prompter(prompts), Ask(questions) {}

void CFavoritesExporter::Warn(const std::string& text) {
    (void)Prompter.ShowMessage({text, EButtons::Ok, EIcon::Warning, 0});
}

// Shortens paths for messages and questions only; one that does not begin with the favorites
// folder's prefix comes back whole.
std::string CFavoritesExporter::Relative(const std::string& path) const {
    const std::string prefix = JoinPath(BasePath, "");
    return path.starts_with(prefix) ? path.substr(prefix.size()) : path;
}

std::optional<int> CFavoritesExporter::Export(const std::string& name,
                                              const std::optional<std::string>& favoritesFolder) {
    // Without this reset a second run would settle its conflicts by an old "apply to all" answer
    // and number names that only the earlier run had claimed.
    Answer = ExportChoiceSkip;
    ApplyToAll = false;
    Count = 0;
    Claimed.clear();
    if (!favoritesFolder) {
        Warn(texts::FavoritesNotFound);
        return std::nullopt;
    }
    BasePath = *favoritesFolder;
    const std::string target = JoinPath(BasePath, MakeFileName(name));
    // Made before the busy state and the progress begin, so a failure here has neither to end.
    if (!CreateFavoritesFolder(target)) {
        Warn(texts::ExportAborted);
        return std::nullopt;
    }
    Ask.SetBusy(true);
    Handled = 0;
    if (Progress != nullptr) {
        Progress->Begin(Tree.LinkCount());
    }
    const bool completed = ExportFavoritesFolder(target);
    if (Progress != nullptr) {
        Progress->End();
    }
    Ask.SetBusy(false);
    if (!completed) {
        Warn(texts::ExportAborted);
        return std::nullopt;
    }
    return Count;
}

// Goes depth first. With A holding B, and C beside A, the order is the target's own links, then A,
// B and C. The stack lives on the heap, so deeply nested categories do not use up the call stack.
bool CFavoritesExporter::ExportFavoritesFolder(const std::string& target) {
    // The links of a folder first, then its subfolders, each walked with a stack of our own.
    struct CFrame {
        const CKeyword* Category;
        std::string Path;
        // Index of the next subfolder to visit, which lets the walk resume here once a child's
        // frame is popped.
        std::size_t NextFolder = 0;
    };
    std::vector<CFrame> stack;
    auto enter = [&](const CKeyword* category, const std::string& path) {
        for (const CHyperlink* link : Tree.Links(category)) {
            if (!ExportShortcutFile(path, *link)) {
                return false;
            }
        }
        stack.push_back({category, path, 0});
        return true;
    };
    if (!enter(nullptr, target)) {
        return false;
    }
    while (!stack.empty()) {
        CFrame& frame = stack.back();
        const auto& folders = Tree.Folders(frame.Category);
        if (frame.NextFolder == folders.size()) {
            stack.pop_back();
            continue;
        }
        // The index moves on before enter runs, because the push_back in enter may move the frames
        // and leave this reference dangling. For the same reason the path below is a copy of its
        // own.
        const CKeyword* folder = folders[frame.NextFolder++];
        const std::string path = JoinPath(frame.Path, MakeFileName(folder->Name));
        if (!CreateFavoritesFolder(path) || !enter(folder, path)) {
            return false; // frame is not used after enter
        }
    }
    return true;
}

bool CFavoritesExporter::CreateFavoritesFolder(const std::string& path) {
    if (::mkdir(path.c_str(), 0777) == 0) {
        return true;
    }
    const int error = errno;
    // A folder that is already there, or a link to one, is a success: exporting again under the
    // same name goes into the existing folder.
    if (error == EEXIST) {
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) {
            return true;
        }
        Warn(texts::Format(texts::FolderIsLink, Relative(path)));
        return false;
    }
    Warn(texts::Format(texts::FolderNotCreated, path, error));
    return false;
}

std::string CFavoritesExporter::ShortcutPath(const std::string& folder, const CHyperlink& link) {
    std::string name = MakeFileName(link.Name);
    if (name.starts_with('.')) {
        // A file whose name begins with a dot is hidden here, and reading favorites passes
        // hidden files by: the link would not come back.
        name.insert(0, "_");
    }
    const std::string base = JoinPath(folder, name);
    // A base ending in a dot takes only "url", so "Notes" and "Notes." both give "Notes.url", and
    // whichever comes second becomes "Notes (2).url". Claimed knows only the paths of this run; a
    // file left by an earlier one is dealt with in ExportShortcutFile.
    std::string path = base + (base.back() == '.' ? "url" : ".url");
    for (int n = 2; Claimed.contains(path); ++n) {
        path = base + " (" + std::to_string(n) + ").url";
    }
    Claimed.insert(path);
    return path;
}

bool CFavoritesExporter::ExportShortcutFile(const std::string& folder, const CHyperlink& link) {
    // Handled grows with each link reached, skipped ones included, while Count holds only the
    // exported ones. The first link reports 0 handled. A false from Advance is a cancel and ends
    // the whole walk.
    if (Progress != nullptr && !Progress->Advance(Count, Handled++)) {
        return false;
    }
    const std::string path = ShortcutPath(folder, link);
    const EKind kind = KindOf(path);
    if (kind == EKind::Folder) {
        // A folder holds no address: neither "the same link" nor one to ask about overwriting.
        Warn(texts::Format(texts::LinkIsFolder, Relative(path)));
        return false;
    }
    if (kind == EKind::File) {
        const std::string existing = ReadShortcutFileAddress(path);
        // Compared with what the link's own file gives back: a file holds its address on one
        // line, read without blanks or quotation marks around it.
        const std::string written =
            ReadShortcutAddress(SetShortcutAddress({}, link.Address), false);
        // Letter case is ignored, so an address that differs only in case counts as exported and
        // the file keeps its own spelling.
        if (EqualsNoCase(existing, written)) {
            ++Count;
            return true;
        }
        // Once the user has answered for all, later conflicts take the stored Answer without a
        // question. The busy state is off only while the question is open, and is on again before
        // a missing answer aborts, since Export is what ends it.
        if (!ApplyToAll) {
            Ask.SetBusy(false);
            const std::optional<CExistingLinkAnswer> answer =
                Ask.AskExportExistingLink(link, existing, Relative(path), Answer);
            Ask.SetBusy(true);
            if (!answer) {
                return false;
            }
            Answer = answer->Choice;
            ApplyToAll = answer->All;
        }
        if (Answer == ExportChoiceSkip) {
            // Skipping is not a failure: the walk goes on, and the link is just not counted.
            return true;
        }
    }
    if (!WriteShortcut(path, link.Address)) {
        return false;
    }
    ++Count;
    return true;
}

bool CFavoritesExporter::WriteShortcut(const std::string& path, const std::string& address) {
    // Stays empty for a new file. For an overwrite it takes the old content, which
    // SetShortcutAddress receives together with the new address.
    std::string existing;
    if (KindOf(path) == EKind::File) {
        (void)ReadWholeFile(path, existing);
    }
    // A file that starts with a byte-order mark keeps one; UTF-16 becomes UTF-8.
    const CSourceText source = SourceTextFromBytes(std::move(existing));
    const std::string mark = source.DeclaredUtf8 ? "\xEF\xBB\xBF" : "";
    const int error = WriteFileAtomically(path, mark + SetShortcutAddress(source.Bytes, address));
    if (error == 0) {
        return true;
    }
    // Looked up again because a folder may have taken the path since ExportShortcutFile checked
    // it; the message then names that cause instead of an error number.
    if (KindOf(path) == EKind::Folder) {
        Warn(texts::Format(texts::LinkIsFolder, Relative(path)));
    } else {
        Warn(texts::Format(texts::LinkNotWritten, Relative(path), error));
    }
    return false;
}

} // namespace qv

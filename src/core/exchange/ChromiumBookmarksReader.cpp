/*
 * Turns Chromium's bookmarks JSON into the flat list of entries with depths that CBrowserBookmarks
 * holds. ReadChromiumBookmarks checks the size and loads the text, and ParseChromiumBookmarks
 * parses it and visits the three roots. The walkers append to one shared result, so the order in
 * which they are called is the order of the entries. A file that fails as a whole comes back as a
 * message without entries, while a node of unknown type is passed over and an unusable date
 * becomes 0.
 */
#include "core/exchange/ChromiumBookmarksReader.h"

#include "core/exchange/BoundedJson.h"
#include "core/exchange/ImportedText.h"
#include "core/exchange/OutputFile.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <filesystem>

namespace qv {

namespace {

using Json = nlohmann::json;

// Seconds from 1601-01-01 to 1970-01-01.
constexpr long long EpochOffset = 11'644'473'600;

std::string CannotRead(const std::string& name, const std::string& why) {
    return "The Chromium bookmarks '" + name + "' cannot be read: " + why + ".";
}

// Chromium writes its dates as decimal strings of microseconds since 1601.
Time DateMember(const Json& object, const char* key) {
    const Json* value = JsonMember(object, key);
    if (value == nullptr || !value->is_string()) {
        return 0;
    }
    const std::string& text = value->get_ref<const std::string&>();
    long long microseconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), microseconds);
    // The number must fill the whole text: from_chars stops at the first character that does not
    // fit, so "123x" would otherwise count as 123. Empty and overflowing texts end here too.
    if (error != std::errc() || end != text.data() + text.size()) {
        return 0;
    }
    // "13300000000000000" gives 13,300,000,000 seconds since 1601, less 11,644,473,600 is
    // 1,655,526,400, a day in 2022. A stored "0" turns negative and so becomes 0, not set.
    const long long seconds = microseconds / 1'000'000 - EpochOffset;
    return seconds > 0 ? static_cast<Time>(seconds) : 0;
}

bool IsBookmarklet(const std::string& address) {
    constexpr std::string_view scheme = "javascript:";
    if (address.size() < scheme.size()) {
        return false;
    }
    // Setting bit 0x20 turns an ASCII capital into its small letter ('J' 0x4A becomes 'j' 0x6A)
    // and leaves the colon as it is, so "JavaScript:" matches too.
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        if ((address[i] | 0x20) != scheme[i]) {
            return false;
        }
    }
    return true;
}

// Every node below children, depth first with a stack of its own.
void WalkChildren(const Json& folder, int depth, CBrowserBookmarks& out) {
    // Children points into the parsed document, which must stay alive and unchanged during the
    // walk; Next is the index of the child to visit next.
    struct CFrame {
        const Json* Children;
        std::size_t Next;
        int Depth;
    };
    std::vector<CFrame> stack;
    // A node without a filled children array adds no frame, so an empty folder keeps its entry and
    // simply has nothing below it.
    const auto push = [&stack](const Json& node, int level) {
        const Json* children = JsonMember(node, "children");
        if (children != nullptr && children->is_array() && !children->empty()) {
            stack.push_back({children, 0, level});
        }
    };
    push(folder, depth);
    while (!stack.empty()) {
        CFrame& frame = stack.back();
        if (frame.Next == frame.Children->size()) {
            stack.pop_back();
            continue;
        }
        // Next moves on and the depth is copied before push can grow the stack: growing may move
        // the frames and leave the reference to this one dangling.
        const Json& node = (*frame.Children)[frame.Next++];
        const int level = frame.Depth;
        const std::string type = JsonText(node, "type");
        if (type == "folder") {
            // The folder's entry goes in before its frame is pushed, and the new frame is served
            // first. A folder A holding x, followed by b, gives A at depth 0, x at 1, b at 0.
            out.Entries.push_back({CBrowserBookmark::EKind::Folder,
                                   level,
                                   JsonText(node, "name"),
                                   {},
                                   DateMember(node, "date_added"),
                                   DateMember(node, "date_modified")});
            push(node, level + 1);
        } else if (type == "url") {
            std::string address = JsonText(node, "url");
            if (address.empty()) {
                continue;
            }
            if (IsBookmarklet(address)) {
                ++out.Bookmarklets;
                continue;
            }
            // A link gets no change date: the last value, 0, means not set.
            out.Entries.push_back({CBrowserBookmark::EKind::Link, level, JsonText(node, "name"),
                                   std::move(address), DateMember(node, "date_added"), 0});
        }
    }
}

// A root shown as a folder of its own; left out when nothing in it is kept.
void WalkRootFolder(const Json& root, const char* fallbackName, CBrowserBookmarks& out) {
    std::string name = JsonText(root, "name");
    const std::size_t folderEntry = out.Entries.size();
    out.Entries.push_back({CBrowserBookmark::EKind::Folder,
                           0,
                           name.empty() ? std::string(fallbackName) : std::move(name),
                           {},
                           DateMember(root, "date_added"),
                           DateMember(root, "date_modified")});
    WalkChildren(root, 1, out);
    // Only the root's own entry was added, so it is taken back. A root with nothing but
    // bookmarklets disappears this way, though they stay counted; an empty subfolder is enough to
    // keep it.
    if (out.Entries.size() == folderEntry + 1) {
        out.Entries.pop_back();
    }
}

} // namespace

CBrowserBookmarksResult ParseChromiumBookmarks(std::string_view text, const std::string& name) {
    CBrowserBookmarksResult result;
    // Tested before parsing so that a blank file gets a plain message of its own instead of a
    // parser's complaint.
    if (TrimWhiteSpace(text).empty()) {
        result.Error = CannotRead(name, "the file is empty");
        return result;
    }
    Json document;
    std::string reason;
    if (!ParseBoundedJson(text, CJsonLimits{}, document, reason)) {
        result.Error = CannotRead(name, reason);
        return result;
    }
    const Json* roots = JsonMember(document, "roots");
    const Json* bar = roots != nullptr ? JsonMember(*roots, "bookmark_bar") : nullptr;
    const Json* other = roots != nullptr ? JsonMember(*roots, "other") : nullptr;
    const Json* synced = roots != nullptr ? JsonMember(*roots, "synced") : nullptr;
    // One root is enough. A file with none is an error, so that it is not mistaken for a profile
    // without bookmarks.
    if (bar == nullptr && other == nullptr && synced == nullptr) {
        result.Error = CannotRead(name, "it holds no bookmark folders");
        return result;
    }
    if (bar != nullptr) {
        WalkRootFolder(*bar, "Bookmarks bar", result.Bookmarks);
    }
    // This root gets no folder of its own, so its children start at depth 0, where the other two
    // roots start theirs at 1.
    if (other != nullptr) {
        WalkChildren(*other, 0, result.Bookmarks);
    }
    if (synced != nullptr) {
        WalkRootFolder(*synced, "Mobile bookmarks", result.Bookmarks);
    }
    return result;
}

CBrowserBookmarksResult ReadChromiumBookmarks(const std::string& path) {
    CBrowserBookmarksResult result;
    std::error_code sizeError;
    const std::uintmax_t size = std::filesystem::file_size(path, sizeError);
    // A size that cannot be determined is not reported here; reading goes ahead and gives its own
    // error. The shift by 20 turns bytes into MB for the message.
    if (const std::size_t limit = CJsonLimits{}.MaxBytes; !sizeError && size > limit) {
        result.Error = CannotRead(path, "it is larger than " + std::to_string(limit >> 20) + " MB");
        return result;
    }
    std::string text;
    if (const int error = ReadWholeFile(path, text); error != 0) {
        result.Error = FileErrorText(path, error);
        return result;
    }
    return ParseChromiumBookmarks(text, path);
}

} // namespace qv

/*
 * Builds the whole bookmark file in memory as one string. Starting at the null category, the top
 * of the tree, it walks depth first: a list writes its subfolders, each completely before the
 * next, then its own links and its end line. The walk keeps its place in a stack of frames, so
 * deep nesting does not use up the call stack. Names pass through text escaping and addresses
 * through attribute escaping, both done by one helper.
 */
#include "core/exchange/HtmlBookmarkWriter.h"

#include "core/exchange/ExchangeTexts.h"

#include <algorithm>
#include <vector>

namespace qv {

namespace {

// Indentation grows with the depth only this far, so a very deep tree does not make the file
// grow with the square of its depth.
constexpr std::size_t MaxIndentDepth = 64;

// Depth 2 gives 8 blanks; 64 and anything deeper give 256.
void Indent(std::string& out, std::size_t depth) {
    out.append(4 * std::min(depth, MaxIndentDepth), ' ');
}

void Line(std::string& out, std::size_t depth, std::string_view text) {
    Indent(out, depth);
    out += text;
    out += "\r\n";
}

// Works on single characters into a new string, so the "&" of a replacement is never escaped
// again. "&" is replaced in both modes, or a name holding the literal text "&lt;" would read back
// as "<". For a"<b the attribute form is a&quot;<b and the text form a"&lt;b.
std::string Escape(const std::string& text, bool attribute) {
    std::string out;
    out.reserve(text.size() + 8);
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += attribute ? "<" : "&lt;";
            break;
        case '>':
            out += attribute ? ">" : "&gt;";
            break;
        case '"':
            out += attribute ? "&quot;" : "\"";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

std::string EscapeHtmlText(const std::string& text) {
    return Escape(text, false);
}
std::string EscapeHtmlAttribute(const std::string& text) {
    return Escape(text, true);
}

std::string WriteHtmlBookmarks(const CExportTree& tree, const std::string& stamp, int& count) {
    count = 0;
    std::string out;
    out += "<!DOCTYPE NETSCAPE-Bookmark-file-1>\r\n";
    out += "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\r\n";
    out += std::string("<TITLE>") + texts::ProgramTitle + "</TITLE>\r\n";
    out += std::string("<H1>") + texts::ProgramTitle + "</H1>\r\n";

    // The list of a category, walked with a stack of our own: a frame per open list.
    struct CFrame {
        // Depth is the indentation of the list's own start and end lines. NextFolder is where the
        // list resumes when its frame is on top again.
        const CKeyword* Category;
        std::size_t Depth;
        std::size_t NextFolder;
    };
    std::vector<CFrame> stack;
    stack.push_back({nullptr, 0, 0});
    Line(out, 0, "<DL><p>");
    while (!stack.empty()) {
        CFrame& frame = stack.back();
        const auto& folders = tree.Folders(frame.Category);
        if (frame.NextFolder < folders.size()) {
            // The index advances before the push: the push may move the frames, and the returning
            // walk must find the next folder.
            const CKeyword* folder = folders[frame.NextFolder++];
            const std::size_t depth = frame.Depth + 1;
            Line(out, depth,
                 "<DT><H3 ADD_DATE=\"" + stamp + "\">" + EscapeHtmlText(folder->Name) + "</H3>");
            Line(out, depth, "<DL><p>");
            stack.push_back({folder, depth, 0}); // frame is not used after this
            continue;
        }
        // Reached once no subfolder is left. A folder in the top list has its heading at depth 1
        // and its links at depth 2.
        for (const CHyperlink* link : tree.Links(frame.Category)) {
            Line(out, frame.Depth + 1,
                 "<DT><A HREF=\"" + EscapeHtmlAttribute(link->Address) + "\" ADD_DATE=\"" + stamp +
                     "\">" + EscapeHtmlText(link->Name) + "</A>");
            ++count;
        }
        // Written for empty folders too, so each start line has its end at the same depth.
        Line(out, frame.Depth, "</DL><p>");
        stack.pop_back();
    }
    return out;
}

} // namespace qv

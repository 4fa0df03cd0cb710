/*
 * Builds the hotlist text in memory by walking the export tree depth first with a stack of its
 * own, so deep nesting does not use up the call stack. Each block ends with an empty line. Names,
 * addresses and descriptions go through ReplaceLineBreaks first, as a line break in one of them
 * would end its field early.
 */
#include "core/exchange/OperaHotlistWriter.h"

#include <string_view>
#include <vector>

namespace qv {

namespace {

std::string ReplaceLineBreaks(const std::string& text, std::string_view with) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A CR LF pair counts as one break: "a\r\nb" with a blank gives "a b", while LF CR gives
        // two blanks.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            out += with;
            ++i;
        } else if (c == '\r' || c == '\n') {
            out += with;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

std::string OneLine(const std::string& text) {
    return ReplaceLineBreaks(text, " ");
}

std::string OperaDescription(const std::string& text) {
    return ReplaceLineBreaks(text, "\x02\x02");
}

std::string WriteOperaHotlist(const CExportTree& tree, const std::string& stamp, int& count) {
    count = 0;
    std::string out = "Opera Hotlist version 2.0\r\nOptions: encoding = utf8, version=3\r\n\r\n";
    const std::string created = "\tCREATED=" + stamp + "\r\n";

    struct CFrame {
        const CKeyword* Category;
        std::size_t NextFolder;
    };
    std::vector<CFrame> stack;
    // The null category is the top level; it has no #FOLDER block, so it gets no "-" either.
    stack.push_back({nullptr, 0});
    while (!stack.empty()) {
        CFrame& frame = stack.back();
        const auto& folders = tree.Folders(frame.Category);
        // Each pass goes into one subfolder. The links wait until all subfolders are finished, so
        // the frame has to remember which one is next.
        if (frame.NextFolder < folders.size()) {
            const CKeyword* folder = folders[frame.NextFolder++];
            out += "#FOLDER\r\n\tNAME=" + OneLine(folder->Name) + "\r\n" + created +
                   "\tVISITED=0\r\n\tORDER=-1\r\n\tEXPANDED=NO\r\n\tDESCRIPTION=\r\n"
                   "\tSHORT NAME=\r\n\r\n";
            stack.push_back({folder, 0}); // frame is not used after this
            continue;
        }
        for (const CHyperlink* link : tree.Links(frame.Category)) {
            out += "#URL\r\n\tNAME=" + OneLine(link->Name) + "\r\n\tURL=" + OneLine(link->Address) +
                   "\r\n" + created + "\tVISITED=0\r\n\tORDER=-1\r\n\tDESCRIPTION=" +
                   OperaDescription(link->Description) + "\r\n\tSHORT NAME=\r\n\r\n";
            // Links are counted, folders are not.
            ++count;
        }
        if (frame.Category != nullptr) {
            out += "-\r\n\r\n";
        }
        stack.pop_back();
    }
    return out;
}

} // namespace qv

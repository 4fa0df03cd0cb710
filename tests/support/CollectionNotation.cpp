/*
 * Turns a one-line text into categories and links, prints a collection back as such a line, and
 * finds records by name. CParser walks the text once, recursing at each '[', and fills a temporary
 * collection that BuildCollection empties into the target only after the whole text has parsed.
 * The document overload parses the same way, then hands the records over one by one. PrintLevel
 * rebuilds the nesting from the parent pointers, since the lists themselves are flat.
 */
#include "support/CollectionNotation.h"

#include "core/document/QuorvantileDoc.h"

#include <gtest/gtest.h>

#include <functional>

namespace qv {

namespace {

// The characters refused here both end an unquoted name and make Quoted add quotes, so reading and
// printing share one rule.
bool IsPlain(char c) {
    return c != ' ' && c != '[' && c != ']' && c != '(' && c != ')' && c != '|' && c != '\'';
}

class CParser {
public:
    CParser(std::string_view text, CCollection& into) : Text(text), Into(into) {}

    // The '|' is accepted only here, between top-level items; inside brackets it reaches Name and
    // fails there. Everything after it is marked deleted. "A | B | C" fails at position 6, while
    // empty text or a '|' with nothing behind it is accepted.
    bool Parse() {
        bool deleted = false;
        while (true) {
            SkipBlanks();
            if (AtEnd()) {
                return true;
            }
            if (Peek() == '|') {
                if (deleted) {
                    return Fail("a second '|'");
                }
                deleted = true;
                ++Pos;
                continue;
            }
            if (!Item(nullptr, deleted)) {
                return false;
            }
        }
    }

    std::string Error;

private:
    // Reads a name and decides by the next character: '(' makes a link, anything else a category,
    // with children if it is '['. The caller must have skipped blanks and checked that text is
    // left, because Name peeks without testing.
    bool Item(CKeyword* parent, bool deleted) {
        std::string name;
        if (!Name(name)) {
            return false;
        }
        SkipBlanks();
        if (!AtEnd() && Peek() == '(') {
            ++Pos;
            // The address runs to the first ')' and is taken as it stands, blanks included. On
            // failure Pos is still just behind the '(', so "A(b" reports position 2.
            const auto close = Text.find(')', Pos);
            if (close == std::string_view::npos) {
                return Fail("an address without ')'");
            }
            auto link = std::make_unique<CHyperlink>();
            link->Name = name;
            link->Address = std::string(Text.substr(Pos, close - Pos));
            link->Keyword = parent;
            Pos = close + 1;
            if (deleted) {
                link->SetInRecycleBin(true);
                Into.DeletedHyperlinks.AddTail(std::move(link));
            } else {
                Into.Hyperlinks.AddTail(std::move(link));
            }
            return true;
        }
        auto keyword = std::make_unique<CKeyword>();
        keyword->Name = name;
        keyword->Parent = parent;
        // The list takes ownership, so this raw pointer is kept for the children's Parent. Adding
        // the category before reading them also puts parents ahead of children in the list.
        CKeyword* added = nullptr;
        if (deleted) {
            keyword->SetInRecycleBin(true);
            added = Into.DeletedKeywords.AddTail(std::move(keyword));
        } else {
            added = Into.Keywords.AddTail(std::move(keyword));
        }
        if (AtEnd() || Peek() != '[') {
            return true;
        }
        ++Pos;
        while (true) {
            SkipBlanks();
            if (AtEnd()) {
                return Fail("a '[' without ']'");
            }
            if (Peek() == ']') {
                ++Pos;
                return true;
            }
            if (!Item(added, deleted)) {
                return false;
            }
        }
    }

    bool Name(std::string& name) {
        if (Peek() == '\'') {
            const auto close = Text.find('\'', Pos + 1);
            if (close == std::string_view::npos) {
                return Fail("a quote without its end");
            }
            // With 'Garden tools' at position 0 the closing quote is at 13, which gives 12
            // characters from position 1 and moves Pos to 14.
            name = std::string(Text.substr(Pos + 1, close - Pos - 1));
            Pos = close + 1;
            return true;
        }
        const std::size_t start = Pos;
        while (!AtEnd() && IsPlain(Peek())) {
            ++Pos;
        }
        if (Pos == start) {
            // Peek is valid here: text was left on entry and nothing was consumed, so Pos is on
            // the character that stopped the loop.
            return Fail(std::string("a name expected, found '") + Peek() + "'");
        }
        name = std::string(Text.substr(start, Pos - start));
        return true;
    }

    bool Fail(const std::string& what) {
        Error = what + " at " + std::to_string(Pos);
        return false;
    }
    void SkipBlanks() {
        while (!AtEnd() && Peek() == ' ') {
            ++Pos;
        }
    }
    [[nodiscard]] bool AtEnd() const { return Pos >= Text.size(); }
    [[nodiscard]] char Peek() const { return Text[Pos]; }

    std::string_view Text;
    CCollection& Into;
    std::size_t Pos = 0;
};

// An empty name is quoted too, or nothing would stand for it in the line.
std::string Quoted(const std::string& name) {
    bool plain = !name.empty();
    for (char c : name) {
        plain = plain && IsPlain(c);
    }
    return plain ? name : "'" + name + "'";
}

// Prints the records directly under the given parent, null meaning the top, and calls itself for
// each category. Every level scans both lists in full. Parents are compared by pointer, so
// categories of equal name stay apart.
void PrintLevel(std::string& out, const COwningKeywordList& keywords,
                const COwningHyperlinkList& links, const CKeyword* parent) {
    bool first = true;
    auto separate = [&]() {
        if (!first) {
            out += ' ';
        }
        first = false;
    };
    for (const CKeyword* keyword : keywords) {
        if (keyword->Parent == parent) {
            separate();
            out += Quoted(keyword->Name);
            const std::size_t before = out.size();
            out += '[';
            PrintLevel(out, keywords, links, keyword);
            // Nothing followed the '[', so the category is empty and the bracket is taken back:
            // "Kitchen[" shrinks from 8 characters to 7.
            if (out.size() == before + 1) {
                out.resize(before);
            } else {
                out += ']';
            }
        }
    }
    for (const CHyperlink* link : links) {
        if (link->Keyword == parent) {
            separate();
            out += Quoted(link->Name) + "(" + link->Address + ")";
        }
    }
}

// Follows the path one name at a time: "Garden/Tools" finds Garden with a null parent, then Tools
// whose parent is that Garden. The first match in list order wins, and a later namesake is not
// tried if the rest of the path fails.
template <class Records> CKeyword* FindIn(Records&& keywords, std::string_view path) {
    const CKeyword* parent = nullptr;
    CKeyword* found = nullptr;
    while (true) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        found = nullptr;
        for (CKeyword* keyword : keywords) {
            if (keyword->Parent == parent && keyword->Name == name) {
                found = keyword;
                break;
            }
        }
        if (found == nullptr || slash == std::string_view::npos) {
            return found;
        }
        parent = found;
        path.remove_prefix(slash + 1);
    }
}

} // namespace

void BuildCollection(CCollection& collection, std::string_view notation) {
    // Records read before an error are destroyed with this local collection. ADD_FAILURE does not
    // stop the test, so the caller runs on.
    CCollection built;
    CParser parser(notation, built);
    if (!parser.Parse()) {
        ADD_FAILURE() << "bad collection notation: " << parser.Error << " in \"" << notation
                      << "\"";
        return;
    }
    // Taking from the head and adding at the tail keeps the order. Only ownership moves, so the
    // pointers between records stay valid. The loop ends when Detach returns an empty pointer.
    while (auto keyword = built.Keywords.Detach(built.Keywords.GetHead())) {
        collection.Keywords.AddTail(std::move(keyword));
    }
    while (auto keyword = built.DeletedKeywords.Detach(built.DeletedKeywords.GetHead())) {
        collection.DeletedKeywords.AddTail(std::move(keyword));
    }
    while (auto link = built.Hyperlinks.Detach(built.Hyperlinks.GetHead())) {
        collection.Hyperlinks.AddTail(std::move(link));
    }
    while (auto link = built.DeletedHyperlinks.Detach(built.DeletedHyperlinks.GetHead())) {
        collection.DeletedHyperlinks.AddTail(std::move(link));
    }
}

// After a syntax error built is still empty and the loops add nothing. Categories go in before
// links, and parents before children, so what a record points to is already in the document.
void BuildCollection(CQuorvantileDoc& document, std::string_view notation) {
    CCollection built;
    BuildCollection(built, notation);
    while (auto keyword = built.Keywords.Detach(built.Keywords.GetHead())) {
        document.AddKeyword(std::move(keyword), false);
    }
    while (auto keyword = built.DeletedKeywords.Detach(built.DeletedKeywords.GetHead())) {
        document.AddDeletedKeyword(std::move(keyword), false);
    }
    while (auto link = built.Hyperlinks.Detach(built.Hyperlinks.GetHead())) {
        document.AddHyperlink(std::move(link), false);
    }
    while (auto link = built.DeletedHyperlinks.Detach(built.DeletedHyperlinks.GetHead())) {
        document.AddDeletedHyperlink(std::move(link), false);
    }
}

std::string PrintCollection(const CCollection& collection) {
    std::string out;
    PrintLevel(out, collection.Keywords, collection.Hyperlinks, nullptr);
    if (!collection.DeletedKeywords.IsEmpty() || !collection.DeletedHyperlinks.IsEmpty()) {
        // With no live records the line starts with the bar itself, as in "| Old[Pan(p)]".
        out += out.empty() ? "| " : " | ";
        PrintLevel(out, collection.DeletedKeywords, collection.DeletedHyperlinks, nullptr);
    }
    return out;
}

std::string PrintCollection(const CQuorvantileDoc& document) {
    return PrintCollection(document.Collection());
}

CKeyword* FindKeyword(CCollection& collection, std::string_view path) {
    if (!path.empty() && path.front() == '|') {
        return FindIn(collection.DeletedKeywords, path.substr(1));
    }
    return FindIn(collection.Keywords, path);
}

CKeyword* FindKeyword(CQuorvantileDoc& document, std::string_view path) {
    if (!path.empty() && path.front() == '|') {
        return FindIn(document.DeletedKeywords(), path.substr(1));
    }
    return FindIn(document.Keywords(), path);
}

CHyperlink* FindLink(CCollection& collection, std::string_view name) {
    // Pointers are listed because an initializer list would copy the lists themselves.
    for (auto* list : {&collection.Hyperlinks, &collection.DeletedHyperlinks}) {
        for (CHyperlink* link : *list) {
            if (link->Name == name) {
                return link;
            }
        }
    }
    return nullptr;
}

CHyperlink* FindLink(CQuorvantileDoc& document, std::string_view name) {
    for (const CEditableRecords<CHyperlink>& list :
         {document.Hyperlinks(), document.DeletedHyperlinks()}) {
        for (CHyperlink* link : list) {
            if (link->Name == name) {
                return link;
            }
        }
    }
    return nullptr;
}

} // namespace qv

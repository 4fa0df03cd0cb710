#include "core/exchange/HtmlBookmarkImporter.h"

#include "core/exchange/ImportedText.h"

#include <algorithm>

namespace qv {

namespace {

bool IsLayoutOnly(std::string_view text) {
    // A plain loop: find_first_not_of searches its set of six once per character.
    return std::all_of(text.begin(), text.end(), IsWhiteSpace);
}

} // namespace

CHtmlBookmarkImporter::CHtmlBookmarkImporter(CImportContext& context) : Context(context) {}

bool LooksLikeHtmlBookmarks(std::string_view head) {
    std::string lower(head);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c | 0x20);
        }
    }
    const auto has = [&lower](const char* text) { return lower.find(text) != std::string::npos; };
    if (has("netscape-bookmark-file")) {
        return true;
    }
    return (has("<html") || has("<!doctype") || has("<title")) && has("<dl");
}

void CHtmlBookmarkImporter::Begin(CKeyword* root) {
    Root = Current = Level = root;
    InItem = InHeading = InAnchor = false;
    Address.clear();
    Descended.clear();
}

void CHtmlBookmarkImporter::Import(const std::string& destination, const std::string& path) {
    Context.Import(*this, destination, path);
}

bool CHtmlBookmarkImporter::Read(CKeyword* root, const std::string& path) {
    Begin(root);
    return ParseFile(path, Context.Prompts());
}

bool CHtmlBookmarkImporter::ImportBytes(const std::string& destination, std::string_view bytes) {
    Context.Reset();
    Begin(Context.FindOrCreateRoot(destination));
    const CSourceText source = SourceTextFromBytes(std::string(bytes));
    Context.SetSourceSize(source.Bytes.size());
    return Parse(source.Bytes, source.DeclaredUtf8);
}

void CHtmlBookmarkImporter::OnSourceSize(std::uint64_t size) {
    Context.SetSourceSize(size);
}

void CHtmlBookmarkImporter::OnStartTag(std::string_view name) {
    if (name == "DT") {
        InItem = true;
        InHeading = InAnchor = false;
    } else if (name == "DL") {
        InItem = InHeading = InAnchor = false;
        Descended.push_back(Current != Level);
        Level = Current;
    } else if (name.starts_with('H')) {
        InHeading = true;
        InAnchor = false;
    } else if (name == "A") {
        InAnchor = true;
        AnchorNamed = false;
        InHeading = false;
        Address.clear();
    }
}

void CHtmlBookmarkImporter::OnEndTag(std::string_view name) {
    if (name == "DL") {
        InItem = InHeading = InAnchor = false;
        // An end without its start goes up as any other.
        const bool descended = Descended.empty() || Descended.back();
        if (!Descended.empty()) {
            Descended.pop_back();
        }
        if (!descended) {
            Current = Level;
        } else if (Level != Root && Level->Parent != nullptr) {
            Level = Current = Level->Parent;
        }
    } else if (name.starts_with('H')) {
        InHeading = false;
    } else if (name == "A") {
        // Browsers write a bookmark without a title as an anchor without text. It is still a
        // link, so it comes in named by its address, as the browsers show it, rather than
        // being lost (and an empty name would make every such link similar to the others).
        if (InItem && InAnchor && !AnchorNamed && !Address.empty()) {
            ImportAnchor(Address);
        }
        InAnchor = false;
    }
}

void CHtmlBookmarkImporter::ImportAnchor(std::string_view name) {
    AnchorNamed = true;
    if (!Context.ImportLink(Current, name, Address)) {
        Stop();
    }
}

void CHtmlBookmarkImporter::OnAttribute(std::string_view tag, std::string_view attribute,
                                        std::string_view value) {
    if (tag == "A" && attribute == "HREF") {
        DecodeAddress(value, Address);
        if (const std::optional<std::uint64_t> position = SourceOffset(value)) {
            Context.SetSourcePosition(*position);
        }
    }
}

void CHtmlBookmarkImporter::OnText(std::string_view text) {
    // Runs of nothing but white space are the file's layout (the indentation after an <HR>
    // counts as heading text otherwise); they never name a folder or a link.
    if (!InItem || IsLayoutOnly(text)) {
        return;
    }
    if (InHeading) {
        Current = Context.FindOrCreateCategory(Level, std::string(text), GroupingNormal);
    } else if (InAnchor) {
        ImportAnchor(text);
    }
}

} // namespace qv

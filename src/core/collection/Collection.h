#pragma once

#include "core/collection/Hyperlink.h"
#include "core/collection/Keyword.h"
#include "core/collection/Selection.h"

namespace qv {

// Everything the collection file holds: the four owning record lists, and the selection to
// show at the next start. The document owns one; importers of collection files read into a
// second one and take records over from it.
struct CCollection {
    COwningKeywordList Keywords;
    COwningHyperlinkList Hyperlinks;
    COwningKeywordList DeletedKeywords;
    COwningHyperlinkList DeletedHyperlinks;
    bool StartWithFixedSelection = false;
    CSelection StartupSelection;

    void Clear() {
        StartupSelection = CSelection();
        Hyperlinks.DeleteAll();
        DeletedHyperlinks.DeleteAll();
        Keywords.DeleteAll();
        DeletedKeywords.DeleteAll();
        StartWithFixedSelection = false;
    }
};

} // namespace qv

#pragma once

#include "core/collection/Hyperlink.h"
#include "core/collection/Keyword.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qv {

struct CScrollPos {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const CScrollPos&) const = default;
};

// What the main window selects and shows; also a history entry and the start-up selection.
// A fresh selection is alphabetical with no letter (and so invalid); Reset gives the root of
// the hierarchical mode.
class CSelection {
public:
    virtual ~CSelection() = default;
    CSelection() = default;
    CSelection(const CSelection&) = default;
    CSelection& operator=(const CSelection&) = default;

    bool Hierarchical = false;
    char Letter = ' ';
    CKeywordList Keywords;
    std::vector<std::string> Names;
    bool RootSelected = false;
    bool RecycleBin = false;
    bool Search = false;
    std::string SearchText;
    CHyperlinkList Hyperlinks;
    CHyperlink* FocusHyperlink = nullptr;
    CScrollPos KeywordScrollPos;
    CScrollPos HyperlinkScrollPos;

    void CopyFrom(const CSelection& other) { *this = other; }
    // Mode, letter, categories, names, root, Recycle Bin and search; links, focus and scroll
    // positions do not count.
    [[nodiscard]] bool Equals(const CSelection& other) const;
    [[nodiscard]] bool IsValid() const;
    void Reset();
    void ForgetKeyword(const CKeyword* keyword);
    void ForgetHyperlink(const CHyperlink* link);
};

} // namespace qv

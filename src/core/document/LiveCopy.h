#pragma once

#include "core/collection/Hyperlink.h"
#include "core/collection/Keyword.h"

#include <memory>

namespace qv {

// Copies made by pasting or dropping are new live records, also when the original lies in
// the Recycle Bin: a copy that kept the original's Recycle Bin flag would sit in the live
// list marked deleted.

// Every field of the link (dates, rating, calls, imported), filed under keyword.
[[nodiscard]] inline std::unique_ptr<CHyperlink> MakeLiveCopy(const CHyperlink& link,
                                                              CKeyword* keyword) {
    auto copy = std::make_unique<CHyperlink>();
    copy->CopyFrom(link);
    copy->SetInRecycleBin(false);
    copy->Keyword = keyword;
    return copy;
}

// Name, synonyms and grouping of the category, below parent.
[[nodiscard]] inline std::unique_ptr<CKeyword> MakeLiveCopy(const CKeyword& keyword,
                                                            CKeyword* parent) {
    auto copy = std::make_unique<CKeyword>();
    copy->CopyFrom(keyword);
    copy->SetInRecycleBin(false);
    copy->Parent = parent;
    return copy;
}

} // namespace qv

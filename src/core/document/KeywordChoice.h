#pragma once

#include "core/collection/Keyword.h"

namespace qv {

class CEditPrompts;

// The category to work in among candidates: none without candidates, the only one without a
// question, otherwise the one the user picks (134), or none on Cancel. Used by New Link,
// Locate, and the paste and drop of links.
[[nodiscard]] CKeyword* ChooseKeyword(const CKeywordList& candidates, CEditPrompts& prompts);

} // namespace qv

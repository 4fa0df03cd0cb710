#pragma once

#include <string>
#include <vector>

namespace qv {

class CKeyword;
class CKeywordView;
class CQuorvantileDoc;

// Finds and selects the category pane's item for a selection the document keeps: after the
// pane is built again, when another pane changes the selection, and for Locate, which shows
// the same category in the other mode. Items are opened on the way down as a click would.
// Holds nothing of its own, so one can be made for each use.
class CKeywordSelector {
public:
    CKeywordSelector(CKeywordView& view, CQuorvantileDoc& document);

    // Shows CurrentSelection again from scratch, falling back when it no longer exists.
    void RestoreState();
    // Selects CurrentSelection in the items shown now, or nothing when it is not among them.
    void SelectStored();
    void LocateKeyword();
    // In the tree: the item of keyword, or the root or the Recycle Bin when keyword is null.
    [[nodiscard]] bool SelectHierarchical(CKeyword* keyword, bool root, bool recycleBin,
                                          bool notify);
    // In a letter list or the results: the item at the end of the name path.
    [[nodiscard]] bool SelectNamePath(const std::vector<std::string>& names, bool notify);

private:
    CKeywordView& View;
    CQuorvantileDoc& Document;
};

} // namespace qv

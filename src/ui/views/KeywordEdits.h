#pragma once

#include "core/document/CategoryEditor.h"

namespace qv {

class CEditPrompts;
class CHyperTreeItem;
class CKeyword;
class CKeywordView;
class CQuorvantileDoc;
struct CKeywordEditReport;

// The category pane's share of one editing command: runs the core's rule and brings the tree
// up to date with what it did (items taken out, the target opened again, the next item
// selected). One lives for one command.
class CKeywordEdits {
public:
    CKeywordEdits(CKeywordView& view, CQuorvantileDoc& document, CEditPrompts& prompts);

    void Cut(CHyperTreeItem& item);
    void Copy(CHyperTreeItem& item);
    // A live category goes to the Recycle Bin, a Recycle Bin category for good.
    void Delete(CKeyword* keyword);
    // Onto item's category; the root item stands for the top level.
    void Paste(CHyperTreeItem& item);
    // A dragged category dropped below parent (null: the top level).
    void Drop(CKeyword* keyword, CKeyword* parent, bool copy);

private:
    void Apply(const CKeywordEditReport& report);

    CKeywordView& View;
    CQuorvantileDoc& Doc;
    CCategoryEditor Editor;
};

} // namespace qv

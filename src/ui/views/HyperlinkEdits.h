#pragma once

#include "core/collection/Hyperlink.h"
#include "core/document/LinkEditor.h"

namespace qv {

class CEditPrompts;
class CHyperlinkView;
class CQuorvantileDoc;
struct CLinkEditReport;

// The link pane's share of one editing command: runs the core's rule and brings the rows up
// to date with what it did (rows of deleted links taken out, filed links added, rebuilt or
// taken out by what the pane shows, the filed ones selected). One lives for one command.
class CHyperlinkEdits {
public:
    CHyperlinkEdits(CHyperlinkView& view, CQuorvantileDoc& document, CEditPrompts& prompts);

    void Cut(const CHyperlinkList& links);
    void Copy(const CHyperlinkList& links);
    void Delete(const CHyperlinkList& links);
    void Paste();
    // Dragged links dropped on the pane itself (onList) or on another pane.
    void Drop(const CHyperlinkList& links, bool onList, bool copy);

private:
    void Apply(const CLinkEditReport& report);
    void ShowFiled(const std::vector<CHyperlink*>& filed);

    CHyperlinkView& View;
    CQuorvantileDoc& Doc;
    CLinkEditor Editor;
};

} // namespace qv

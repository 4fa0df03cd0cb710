#pragma once

// One row of a list view: a flow of elements over one or more lines with its selected and cut
// marks. The item's rect is the union of its elements' rects in item coordinates (every item's
// flow starts at (0, 0)); where the row stands in the view is decided by the view's walk.

#include "ui/hyperview/HyperElement.h"

namespace qv {

class CHyperListItem : public CHyperElement {
public:
    explicit CHyperListItem(void* data) : CHyperElement(kElementListItem), Data(data) {}

    [[nodiscard]] int Height() const { return GetRect().Height(); }

    // Adds an element's rect to the item's rect.
    void Unite(const CHyperRect& rect) { SetRect(GetRect().United(rect)); }

    void* Data; // the derived view's object (a link); not owned
    CHyperElementList Elements;
    bool Selected = false;
    bool Cut = false;

    // Kept by the view's walk: the row's position in the list and the document y at which
    // its item coordinates start.
    int WalkIndex = -1;
    int WalkTop = 0;
};

} // namespace qv

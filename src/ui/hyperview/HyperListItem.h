#pragma once

// One row of a list view: a flow of elements over one or more lines with its selected and cut
// marks. The item's rect is the union of its elements' rects in item coordinates (every item's
// flow starts at (0, 0)); where the row stands in the view is decided by the view's walk.
//
// A row may also wait for its content: the view writes it only when the row comes near the
// screen (CHyperListBaseView::AddDeferredItem). Until then it has no elements and its rect is
// an estimate, 0 wide and as high as the rows written so far are on average.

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

    // The content has not been written yet; the rect holds the estimated height.
    bool Deferred = false;
    // The view's layout round in which the elements were last placed; a row of an older round
    // is placed again for the current layout width before it is shown.
    int LayoutRound = 0;

    // Kept by the view's walk: the row's position in the list and the document y at which
    // its item coordinates start.
    int WalkIndex = -1;
    int WalkTop = 0;
};

} // namespace qv

#pragma once

// The flow cursor with which every family places elements left to right, wrapping to a new
// line when the rest of the line is too narrow. Families differ only in where the cursor
// starts, how wide the line is (passed as a right limit: the available width is limit - x)
// and whether the cursor advances past an element.
//
// How families use it: Place() each new element (it records the pending moves, the new-line
// flag and the line start in the element for re-flow), NewLine/MoveBy/SetIndent between them,
// and Reflow() to place a whole list again for a new layout width. Text, list and control
// families keep pending moves; the tree simply never has any.

#include "ui/hyperview/HyperElement.h"

namespace qv {

class CHyperFlowCursor {
public:
    int X = 0;
    int Y = 0;
    int LineStart = 0;
    int LineBottom = 0;
    int PendingDx = 0;
    int PendingDy = 0;
    bool NewLineFlag = false;

    // Puts the cursor at (x, y) with that line start and line bottom, nothing pending.
    void Reset(int x, int y);

    // Lays the element out at the cursor, wrapping once (forced) when it does not fit and was
    // not at a line start; the available width is rightLimit - x. With advance false the
    // cursor stays where the element was placed, so the next one is drawn over it.
    void Place(CHyperElement& element, int rightLimit, bool advance = true);

    // x := line start, y := line bottom, new-line flag set; with clearPending the pending
    // moves are dropped as well.
    void NewLine(bool clearPending);
    // Moves the cursor and remembers the move for re-flow; with raiseLineBottom the line
    // bottom follows y down.
    void MoveBy(int dx, int dy, bool raiseLineBottom = false);
    // New line start; a cursor left of it moves there, and unless a line break is pending the
    // move is remembered for re-flow.
    void SetIndent(int lineStart);

    struct SReflowResult {
        bool Changed = false; // some element's rect moved or changed size
        CHyperRect Bounds;    // union of all new rects
    };
    // Places the elements again from (originX, originY) by the moves stored in them. With
    // honourNoAdvance an element flagged kFlagNoAdvance does not move the cursor on.
    [[nodiscard]] static SReflowResult Reflow(CHyperElementList& elements, int originX, int originY,
                                              int rightLimit, bool honourNoAdvance = false);
};

} // namespace qv

/*
 * Places elements left to right and wraps them at a right limit. MoveBy, SetIndent and NewLine
 * change the position and keep a record of the change; Place stores that record in the element's
 * flow mark, then clears it. Reflow replays the marks with the same wrapping rule, so a new width
 * needs no repeat of the original calls.
 */
#include "ui/hyperview/HyperFlowCursor.h"

#include <algorithm>

namespace qv {

void CHyperFlowCursor::Reset(int x, int y) {
    X = x;
    Y = y;
    LineStart = x;
    LineBottom = y;
    PendingDx = 0;
    PendingDy = 0;
    NewLineFlag = false;
}

void CHyperFlowCursor::Place(CHyperElement& element, int rightLimit, bool advance) {
    element.Flow = {PendingDx, PendingDy, NewLineFlag, LineStart};
    const bool atLineStart = X == LineStart && Y == LineBottom;
    // An element at the line start is forced, since a further wrap would gain it no room.
    // Elsewhere, with X 80, limit 100 and width 30, only 20 is free and the element moves to the
    // next line.
    if (!element.Layout(X, Y, rightLimit - X, atLineStart) && !atLineStart) {
        X = LineStart;
        // A pending downward gap survives the wrap; an upward one is dropped, as it would overlap
        // the line above.
        Y = LineBottom + std::max(PendingDy, 0);
        element.Layout(X, Y, rightLimit - X, true);
    }
    if (advance) {
        const CHyperRect& rect = element.GetRect();
        X += rect.Width();
        LineBottom = std::max(LineBottom, rect.Bottom);
    }
    PendingDx = 0;
    PendingDy = 0;
    NewLineFlag = false;
}

void CHyperFlowCursor::NewLine(bool clearPending) {
    X = LineStart;
    Y = LineBottom;
    NewLineFlag = true;
    if (clearPending) {
        PendingDx = 0;
        PendingDy = 0;
    }
}

void CHyperFlowCursor::MoveBy(int dx, int dy, bool raiseLineBottom) {
    X += dx;
    Y += dy;
    PendingDx += dx;
    PendingDy += dy;
    if (raiseLineBottom)
        LineBottom = std::max(LineBottom, Y);
}

void CHyperFlowCursor::SetIndent(int lineStart) {
    LineStart = lineStart;
    if (X < LineStart) {
        // After a line break Reflow starts at the stored LineStart, so recording the shift as well
        // would apply it twice.
        if (!NewLineFlag)
            PendingDx += LineStart - X;
        X = LineStart;
    }
}

CHyperFlowCursor::SReflowResult CHyperFlowCursor::Reflow(CHyperElementList& elements, int originX,
                                                         int originY, int rightLimit,
                                                         bool honourNoAdvance) {
    SReflowResult result;
    int x = originX;
    int y = originY;
    int lineBottom = originY;
    for (auto& element : elements) {
        const SHyperFlowMark& mark = element->Flow;
        if (mark.StartsLine) {
            x = mark.LineStart;
            y = lineBottom;
        }
        x += mark.DxBefore;
        y += mark.DyBefore;
        // Copied, not referenced, because Layout overwrites the rect it is later compared with.
        const CHyperRect before = element->GetRect();
        const bool atLineStart = x == mark.LineStart && y == lineBottom;
        if (!element->Layout(x, y, rightLimit - x, atLineStart) && !atLineStart) {
            x = mark.LineStart;
            y = lineBottom + std::max(mark.DyBefore, 0);
            element->Layout(x, y, rightLimit - x, true);
        }
        const CHyperRect& rect = element->GetRect();
        if (!(rect == before))
            result.Changed = true;
        result.Bounds = result.Bounds.United(rect);
        if (!honourNoAdvance || !element->HasFlag(kFlagNoAdvance)) {
            x += rect.Width();
            lineBottom = std::max(lineBottom, rect.Bottom);
        }
    }
    return result;
}

} // namespace qv

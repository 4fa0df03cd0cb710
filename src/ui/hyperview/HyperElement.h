#pragma once

// The base of every piece of toolkit content. An element is given a position and the width
// still free on its line, decides whether it fits, takes its rectangle, and later draws itself
// in a combination of draw states (kStateSelected, kStateHot, kStateCut, kStateDropTarget).
//
// How families use it: keep elements in a CHyperElementList (owned, flow order), place them
// with CHyperFlowCursor, and draw them from OnDraw with the offset of their container (0 for
// text views whose rects are document coordinates, the item's position for tree and list
// items). Draw returns at once for rects outside the painter's clip, so painting everything
// costs only what is visible. Items (tree nodes, list rows) derive from this class too: their
// rect is the union of their elements' rects and their own Draw does nothing.

#include "ui/hyperview/HyperTypes.h"

#include <memory>
#include <vector>

class QPainter;

namespace qv {

// What a family stores in each element as it is added, so that a re-flow can place it again
// exactly as the sequence of flow operations did.
struct SHyperFlowMark {
    int DxBefore = 0;        // horizontal move requested since the previous element
    int DyBefore = 0;        // vertical move requested since the previous element
    bool StartsLine = false; // added right after a line break
    int LineStart = 0;       // the line-start x in force when it was added
};

class CHyperElement {
public:
    explicit CHyperElement(int type, int flags = 0) : m_type(type), m_flags(flags) {}
    virtual ~CHyperElement() = default;
    CHyperElement(const CHyperElement&) = delete;
    CHyperElement& operator=(const CHyperElement&) = delete;

    [[nodiscard]] int Type() const { return m_type; }
    [[nodiscard]] int Flags() const { return m_flags; }
    [[nodiscard]] bool HasFlag(int flag) const { return (m_flags & flag) != 0; }
    [[nodiscard]] bool IsLink() const { return m_type == kElementLink; }

    [[nodiscard]] const CHyperRect& GetRect() const { return m_rect; }
    void SetRect(int left, int top, int right, int bottom) { m_rect = {left, top, right, bottom}; }
    void SetRect(const CHyperRect& rect) { m_rect = rect; }

    // Places the top-left corner at (x, y). Returns false, leaving the rect unspecified, when
    // the element does not fit into availableWidth and force is false; with force it always
    // places the element. The base takes the available width and 10 pixels of height.
    virtual bool Layout(int x, int y, int availableWidth, bool force);

    // Draws at the rect shifted by (dx, dy), in the painter's coordinates.
    virtual void Draw(QPainter& painter, int state, int dx, int dy) const;

    SHyperFlowMark Flow;

protected:
    // Whether anything of the shifted rect lies inside the painter's clip.
    [[nodiscard]] static bool IsVisible(const QPainter& painter, const CHyperRect& shifted);

private:
    int m_type;
    int m_flags;
    CHyperRect m_rect;
};

using CHyperElementList = std::vector<std::unique_ptr<CHyperElement>>;

} // namespace qv

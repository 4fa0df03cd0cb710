#pragma once

// The text family's third level: a drop target for tab strips. It looks only at the x of the
// mouse: the tab under that x highlights when the derived view accepts the drop there, and a
// drag that rests on a tab other than the current one shows that tab (OnLinkClicked). Text
// views are never drag sources.

#include "ui/hyperview/HyperTextSelectView.h"

namespace qv {

class CHyperTextDragView : public CHyperTextSelectView {
    Q_OBJECT

public:
    explicit CHyperTextDragView(QWidget* parent = nullptr);
    ~CHyperTextDragView() override;

    void DeleteAllItems() override;

    void OnDragTargetEnter() override;
    [[nodiscard]] bool OnDragTargetOver(int x, int y, unsigned format, int& effects) override;
    void OnDragTargetHover(int x, int y, unsigned format) override;
    void OnDragTargetScroll(bool up) override;
    void OnDragTargetDrop() override;
    void OnDragTargetLeave() override;

    // The element whose span [previous right edge, own right edge] holds the document x.
    [[nodiscard]] CHyperElement* HitTestX(int docX) const;
    [[nodiscard]] bool InDropMode() const { return m_dropMode; }
    [[nodiscard]] CHyperElement* DropElement() const { return m_dropElement; }

protected:
    // May the dragged data land on this link? Fills the effects word; the base refuses.
    [[nodiscard]] virtual bool CanDropOnItem(CHyperElement* element, unsigned format, int& effects);

private:
    bool m_dropMode = false;
    CHyperElement* m_dropElement = nullptr;
};

} // namespace qv

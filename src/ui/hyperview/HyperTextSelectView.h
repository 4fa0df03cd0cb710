#pragma once

// The text family's second level: hot links (the link under the mouse draws hot; timer 10
// drops it once the mouse has left), link clicks (press and release on the same link), the
// hand cursor over links, and one current element drawn as selected (the current tab).

#include "ui/hyperview/HyperLinkTracker.h"
#include "ui/hyperview/HyperTextBaseView.h"

namespace qv {

class CHyperTextSelectView : public CHyperTextBaseView {
    Q_OBJECT

public:
    explicit CHyperTextSelectView(QWidget* parent = nullptr);
    ~CHyperTextSelectView() override;

    void DeleteAllItems() override;

    void SetCurrentElement(CHyperElement* element);
    [[nodiscard]] CHyperElement* CurrentElement() const { return m_current; }
    [[nodiscard]] CHyperElement* HotElement() const { return m_links.Hot(); }
    [[nodiscard]] CHyperLinkTracker& Links() { return m_links; }

protected:
    // A link was clicked (or, for tab strips, a drag rested on it).
    virtual void OnLinkClicked(int linkId, const QString& target, void* linkData,
                               CHyperElement* element);
    // The link under a client point, or null.
    [[nodiscard]] CHyperLinkElement* LinkAt(const QPoint& client) const;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    CHyperElement* m_current = nullptr;
    CHyperLinkTracker m_links;
};

} // namespace qv

#pragma once

// An edit field embedded in the flow (the search field beside the category tabs). The element
// owns a line edit that is a child of the scroll area's viewport; Layout keeps the element's
// size from the field and moves the field to the element's place (document coordinates minus
// the scroll position, since the viewport scrolls its children along with its pixels).

#include "ui/hyperview/HyperElement.h"

#include <QLineEdit>
#include <QPointer>
#include <QString>

class QAbstractScrollArea;

namespace qv {

class CHyperFont;

class CHyperEditElement : public CHyperElement {
public:
    CHyperEditElement(QAbstractScrollArea& host, int width, int height, int controlId,
                      const CHyperFont& font);
    ~CHyperEditElement() override;

    [[nodiscard]] int ControlId() const { return m_controlId; }
    [[nodiscard]] QLineEdit* Edit() const { return m_edit; }
    void SetText(const QString& text);
    [[nodiscard]] QString GetText() const;

    bool Layout(int x, int y, int availableWidth, bool force) override;

private:
    QAbstractScrollArea& m_host;
    int m_controlId;
    QPointer<QLineEdit> m_edit;
};

} // namespace qv

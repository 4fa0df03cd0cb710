/*
 * Embeds a live line edit in the flow: the field gives Layout its size, and Layout gives the field
 * its place in the host's viewport.
 */
#include "ui/hyperview/HyperEditElement.h"

#include "ui/hyperview/HyperFont.h"

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QScrollBar>

namespace qv {

CHyperEditElement::CHyperEditElement(QAbstractScrollArea& host, int width, int height,
                                     int controlId, const CHyperFont& font)
    : CHyperElement(kElementEdit, 0), m_host(host), m_controlId(controlId),
      m_edit(new QLineEdit(host.viewport())) {
    m_edit->setObjectName(QStringLiteral("edit%1").arg(controlId));
    m_edit->setFont(font.Font());
    m_edit->setFrame(true);
    m_edit->setGeometry(0, 0, width, height);
    // Qt keeps a child added to an already visible parent hidden until it is shown.
    m_edit->show();
}

CHyperEditElement::~CHyperEditElement() {
    // The viewport owns the field while both live; an element that goes first takes it along.
    delete m_edit.data();
}

void CHyperEditElement::SetText(const QString& text) {
    // m_edit turns null if the viewport is destroyed first; the text is then dropped.
    if (m_edit)
        m_edit->setText(text);
}

QString CHyperEditElement::GetText() const {
    return m_edit ? m_edit->text() : QString();
}

bool CHyperEditElement::Layout(int x, int y, int availableWidth, bool force) {
    const QSize size = m_edit ? m_edit->size() : QSize();
    if (size.width() > availableWidth && !force)
        return false;
    SetRect(x, y, x + size.width(), y + size.height());
    // At document y 500 with the view scrolled by 120, the field goes to viewport y 380.
    if (m_edit)
        m_edit->move(x - m_host.horizontalScrollBar()->value(),
                     y - m_host.verticalScrollBar()->value());
    return true;
}

} // namespace qv

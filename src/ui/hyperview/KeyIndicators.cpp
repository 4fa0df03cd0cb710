/*
 * Reads the lock lights from the X server and shows them as three panes of the status bar. The
 * constructor builds the panes, installs an event filter on the whole application and reads the
 * lights once; from then on the filter calls Refresh, which waits for the server's reply each
 * time. The status bar is the parent of this object and of the labels, so it deletes them.
 */
#include "ui/hyperview/KeyIndicators.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QStatusBar>

#include <xcb/xcb.h>

#include <cstdlib>

namespace qv {

namespace {

// The lock lights as the X server reports them: bit 0 Caps Lock, bit 1 Num Lock, bit 2 Scroll
// Lock. 0 without an X connection.
unsigned LedMask() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return 0;
    }
    xcb_connection_t* connection = x11->connection();
    const xcb_get_keyboard_control_cookie_t cookie = xcb_get_keyboard_control(connection);
    xcb_get_keyboard_control_reply_t* reply =
        xcb_get_keyboard_control_reply(connection, cookie, nullptr);
    if (reply == nullptr) {
        return 0;
    }
    const unsigned mask = reply->led_mask;
    // xcb allocates the reply with malloc and leaves it to the caller, so the mask is copied out
    // first.
    std::free(reply);
    return mask;
}

} // namespace

CKeyIndicators::CKeyIndicators(QStatusBar& bar)
    : QObject(&bar), CapLabel(new QLabel(QStringLiteral("CAP"), &bar)),
      NumLabel(new QLabel(QStringLiteral("NUM"), &bar)),
      ScrollLabel(new QLabel(QStringLiteral("SCRL"), &bar)) {
    for (QLabel* label : {CapLabel, NumLabel, ScrollLabel}) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 12);
        bar.addPermanentWidget(label);
    }
    qApp->installEventFilter(this);
    Refresh();
}

void CKeyIndicators::Refresh() {
    // A mask of 5 lights CAP and SCRL and leaves NUM dark.
    const unsigned mask = LedMask();
    Caps = (mask & 1U) != 0;
    Num = (mask & 2U) != 0;
    Scroll = (mask & 4U) != 0;
    Show(CapLabel, Caps);
    Show(NumLabel, Num);
    Show(ScrollLabel, Scroll);
}

void CKeyIndicators::Show(QLabel* label, bool on) {
    // A dark pane keeps its place, as the status bar's indicator panes do.
    label->setEnabled(on);
}

bool CKeyIndicators::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyRelease:
    // The locks can change while another application has the focus, so activation reads them
    // again.
    case QEvent::ApplicationActivate:
        Refresh();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace qv

#pragma once

#include <QRect>

namespace qv {

class CProfile;

// Where the help window opens and how wide its topic pane is ("Settings": "Help Maximized",
// "Help Left", "Help Top", "Help Width", "Help Height", "Topic View Width").
struct CHelpPlacement {
    bool Maximized = true;
    // Empty: let the window system choose (nothing stored, or the stored corner lies off the
    // desktop).
    QRect Normal;

    [[nodiscard]] static CHelpPlacement Load(const CProfile& profile, const QRect& desktop);
    static void Store(CProfile& profile, bool maximized, const QRect& normal);
    // The stored width, or 230 (250 on a desktop 1024 pixels wide or wider), kept within
    // 0 ... desktop width - 100.
    [[nodiscard]] static int TopicViewWidth(const CProfile& profile, int desktopWidth);
    static void StoreTopicViewWidth(CProfile& profile, int width);
};

} // namespace qv

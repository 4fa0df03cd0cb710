/*
 * Keeps the help window's placement and its topic pane width as integers in one profile section.
 * Load and TopicViewWidth check what they read against the current desktop, so values stored on a
 * larger screen do not carry over blindly, while the two store methods write what they are given.
 */
#include "ui/help/HelpPlacement.h"

#include "core/collection/ProfileKeys.h"
#include "core/platform/Profile.h"

#include <algorithm>

namespace qv {

namespace {

const std::string Section = profile::SectionSettings;

} // namespace

CHelpPlacement CHelpPlacement::Load(const CProfile& profile, const QRect& desktop) {
    CHelpPlacement placement;
    placement.Maximized =
        profile.GetInt(Section, profile::HelpMaximized, profile::DefaultHelpMaximized) != 0;
    const int left = profile.GetInt(Section, profile::HelpLeft, 0);
    const int top = profile.GetInt(Section, profile::HelpTop, 0);
    const int width = profile.GetInt(Section, profile::HelpWidth, 0);
    const int height = profile.GetInt(Section, profile::HelpHeight, 0);
    // The stored corner must lie on the desktop (edges included).
    const long long desktopRight = static_cast<long long>(desktop.x()) + desktop.width();
    const long long desktopBottom = static_cast<long long>(desktop.y()) + desktop.height();
    // Missing sizes read as 0 and leave Normal empty. Only the corner is checked, not the far
    // edges: on a desktop of 1920 by 1040 at 0, 0 a left of 1920 passes and 1921 does not. The
    // sums are 64 bits wide and cannot overflow.
    if (width > 0 && height > 0 && left >= desktop.x() && top >= desktop.y() &&
        left <= desktopRight && top <= desktopBottom) {
        placement.Normal = QRect(left, top, width, height);
    }
    return placement;
}

void CHelpPlacement::Store(CProfile& profile, bool maximized, const QRect& normal) {
    profile.SetInt(Section, profile::HelpMaximized, maximized ? 1 : 0);
    profile.SetInt(Section, profile::HelpLeft, normal.x());
    profile.SetInt(Section, profile::HelpTop, normal.y());
    profile.SetInt(Section, profile::HelpWidth, normal.width());
    profile.SetInt(Section, profile::HelpHeight, normal.height());
}

int CHelpPlacement::TopicViewWidth(const CProfile& profile, int desktopWidth) {
    int width = profile.GetInt(Section, profile::TopicViewWidth, 0);
    // Zero means nothing is stored, so a stored width of 0 also gives the default.
    if (width == 0) {
        width = desktopWidth >= profile::WideScreenMinimum ? profile::WideScreenPaneWidth
                                                           : profile::NarrowScreenPaneWidth;
    }
    // The inner maximum keeps the bounds in order for std::clamp: a desktop 80 wide would
    // otherwise give an upper bound of -20.
    return std::clamp(width, 0, std::max(0, desktopWidth - 100));
}

void CHelpPlacement::StoreTopicViewWidth(CProfile& profile, int width) {
    profile.SetInt(Section, profile::TopicViewWidth, width);
}

} // namespace qv

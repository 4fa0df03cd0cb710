/*
 * Reads and writes the main window's rectangle, its maximized state and the category pane's width
 * in the profile. Values read back are checked against the present desktop: an unusable rectangle
 * comes back empty and a pane width is limited. FitInto works on plain rectangles without the
 * profile, so it serves stored, default and already shown windows alike.
 */
#include "ui/shell/FramePlacement.h"

#include "core/collection/ProfileKeys.h"
#include "core/platform/Profile.h"

#include <algorithm>

namespace qv {

namespace {

const std::string Section = profile::SectionSettings;

} // namespace

CFramePlacement CFramePlacement::Load(const CProfile& profile, const QRect& desktop) {
    CFramePlacement placement;
    placement.Maximized =
        profile.GetInt(Section, profile::FrameMaximized, profile::DefaultFrameMaximized) != 0;
    const int left = profile.GetInt(Section, profile::FrameLeft, 0);
    const int top = profile.GetInt(Section, profile::FrameTop, 0);
    const int width = profile.GetInt(Section, profile::FrameWidth, 0);
    const int height = profile.GetInt(Section, profile::FrameHeight, 0);
    // Missing entries read as 0 and end here too. Maximized is already set, so it survives a
    // rejected rectangle.
    if (width <= 0 || height <= 0) {
        return placement;
    }
    // Compared with exclusive right and bottom edges, and in 64 bits so that stored garbage
    // cannot overflow into the desktop.
    const long long right = static_cast<long long>(left) + width;
    const long long bottom = static_cast<long long>(top) + height;
    const long long desktopRight = static_cast<long long>(desktop.x()) + desktop.width();
    const long long desktopBottom = static_cast<long long>(desktop.y()) + desktop.height();
    // On a desktop 1920 wide starting at 0, left 1000 with width 920 ends at 1920 and is accepted;
    // width 921 is not.
    if (left >= desktop.x() && top >= desktop.y() && right <= desktopRight &&
        bottom <= desktopBottom) {
        placement.Normal = QRect(left, top, width, height);
    }
    return placement;
}

void CFramePlacement::Store(CProfile& profile, bool maximized, bool minimized,
                            const QRect& normal) {
    profile.SetInt(Section, profile::FrameMaximized, maximized && !minimized ? 1 : 0);
    profile.SetInt(Section, profile::FrameLeft, normal.x());
    profile.SetInt(Section, profile::FrameTop, normal.y());
    profile.SetInt(Section, profile::FrameWidth, normal.width());
    profile.SetInt(Section, profile::FrameHeight, normal.height());
}

QRect CFramePlacement::FitInto(const QRect& wanted, const QRect& available) {
    // With no usable area there is nothing to fit into.
    if (available.isEmpty()) {
        return wanted;
    }
    // The size is cut first, so that the upper bound of each clamp below cannot fall under its
    // lower one. A window 800 wide wanted at x 1500 on a screen 1920 wide moves to 1120.
    const int width = std::min(wanted.width(), available.width());
    const int height = std::min(wanted.height(), available.height());
    const int left =
        std::clamp(wanted.x(), available.x(), available.x() + available.width() - width);
    const int top =
        std::clamp(wanted.y(), available.y(), available.y() + available.height() - height);
    return {left, top, width, height};
}

int CFramePlacement::KeywordViewWidth(const CProfile& profile, int desktopWidth) {
    int width = profile.GetInt(Section, profile::KeywordViewWidth, 0);
    // A stored 0 is the same as no entry and selects the default.
    if (width == 0) {
        width = desktopWidth >= profile::WideScreenMinimum ? profile::WideScreenPaneWidth
                                                           : profile::NarrowScreenPaneWidth;
    }
    const int most = desktopWidth - 100; // the link pane keeps at least its minimum
    // A negative stored width, or a desktop under 100 pixels, gives 0, which the splitter takes as
    // a share of the row.
    if (width < 0 || most < 0) {
        return 0;
    }
    return std::min(width, most);
}

void CFramePlacement::StoreKeywordViewWidth(CProfile& profile, int width) {
    profile.SetInt(Section, profile::KeywordViewWidth, width);
}

} // namespace qv

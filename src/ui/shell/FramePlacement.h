#pragma once

#include <QRect>

namespace qv {

class CProfile;

// Where the main window opens and how big the category pane is, as stored in the profile
// ("Settings": "Frame Maximized", "Frame Left", "Frame Top", "Frame Width", "Frame Height",
// "Keyword View Width"), checked against the desktop the program runs on now.
struct CFramePlacement {
    bool Maximized = true;
    // Empty: let the window system choose (nothing stored, or the stored rectangle is not
    // wholly on the current desktop, say because a monitor was removed).
    QRect Normal;

    [[nodiscard]] static CFramePlacement Load(const CProfile& profile, const QRect& desktop);
    // minimized windows are stored as not maximized, with their restored rectangle.
    static void Store(CProfile& profile, bool maximized, bool minimized, const QRect& normal);

    // The window's rectangle moved and, where it must, shrunk into the part of its screen that
    // windows may use (without panels), so that its title bar and menu are on the screen at
    // any scale factor.
    [[nodiscard]] static QRect FitInto(const QRect& wanted, const QRect& available);

    // The stored category pane width, or its default for the desktop width, and never wider
    // than the desktop minus 100 pixels.
    [[nodiscard]] static int KeywordViewWidth(const CProfile& profile, int desktopWidth);
    static void StoreKeywordViewWidth(CProfile& profile, int width);
};

} // namespace qv

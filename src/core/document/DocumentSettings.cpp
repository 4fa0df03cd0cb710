/*
 * Holds the display, search and Recycle Bin settings, read from the profile on construction. Each
 * setter compares before it overwrites, saves even when nothing changed, and returns whether the
 * values differ.
 */
#include "core/document/DocumentSettings.h"

namespace qv {

CDocumentSettings::CDocumentSettings(const CProfile& profile) {
    DisplayValues.Load(profile);
    SearchValues.Load(profile);
    RecycleBinValues.Load(profile);
    BuildLetterTable(LetterValues);
}

bool CDocumentSettings::SetDisplay(const CDisplaySettings& display, CProfile& profile) {
    const bool changed = !DisplayValues.Equals(display);
    DisplayValues = display;
    DisplayValues.Save(profile);
    return changed;
}

bool CDocumentSettings::SetSearch(const CSearchSettings& search, CProfile& profile) {
    const bool changed = !SearchValues.Equals(search);
    SearchValues = search;
    SearchValues.Save(profile);
    return changed;
}

bool CDocumentSettings::SetRecycleBin(const CRecycleBinSettings& recycleBin, CProfile& profile) {
    // Sanitized before the comparison, so an input that is corrected to the lifespan already
    // stored counts as no change.
    const CRecycleBinSettings sanitized{.Lifespan =
                                            CRecycleBinSettings::Sanitize(recycleBin.Lifespan)};
    const bool changed = !RecycleBinValues.Equals(sanitized);
    RecycleBinValues = sanitized;
    RecycleBinValues.Save(profile);
    return changed;
}

} // namespace qv

#pragma once

#include "core/collection/DisplaySettings.h"
#include "core/collection/LetterTable.h"
#include "core/collection/RecycleBinSettings.h"
#include "core/collection/SearchSettings.h"

namespace qv {

class CProfile;

// The settings the document works by: what the link pane shows, how the search matches, how
// long Recycle Bin entries last, and the letter table of the alphabetical mode. Read from the
// profile once; each setter stores what it is given and says whether anything changed.
class CDocumentSettings {
public:
    explicit CDocumentSettings(const CProfile& profile);

    [[nodiscard]] const CDisplaySettings& Display() const { return DisplayValues; }
    [[nodiscard]] const CSearchSettings& Search() const { return SearchValues; }
    [[nodiscard]] const CRecycleBinSettings& RecycleBin() const { return RecycleBinValues; }
    // Built once, by the locale set at start.
    [[nodiscard]] const CLetterTable& Letters() const { return LetterValues; }

    bool SetDisplay(const CDisplaySettings& display, CProfile& profile);
    bool SetSearch(const CSearchSettings& search, CProfile& profile);
    // The lifespan is kept as Load would read it back.
    bool SetRecycleBin(const CRecycleBinSettings& recycleBin, CProfile& profile);

private:
    CDisplaySettings DisplayValues;
    CSearchSettings SearchValues;
    CRecycleBinSettings RecycleBinValues;
    CLetterTable LetterValues;
};

} // namespace qv

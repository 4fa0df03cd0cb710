#pragma once

namespace qv {

class CProfile;

// What the link pane shows of each link and in which order it lists them. Section "Config"
// of the profile. One record per process: the document loads it when it is constructed and
// hands it to the views; the Settings sheet edits a copy and stores it on OK.
struct CDisplaySettings {
    bool DisplayURL = true;
    bool DisplayDescription = true;
    bool DisplayKeywords = false;    // the category path of each link
    bool SelectableKeywords = false; // the shown category names are clickable
    bool DisplayRating = true;
    bool DisplayCreationDate = false;
    bool DisplayModificationDate = false;
    bool DisplayLastCalledDate = false;
    bool DisplayNumberOfCalls = false;
    bool DisplayDeletedDate = true; // Recycle Bin links only
    // 0 name, 1 rating, 2 creation date, 3 modification date, 4 date of last call, 5 number of
    // calls. Kept as stored: a value outside 0..5 orders by name alone.
    int SortOrder = 1;

    // Reads every value; a missing one yields its default, any non-zero boolean reads true.
    void Load(const CProfile& profile);
    // Writes every value, booleans as 0 or 1.
    void Save(CProfile& profile) const;
    // Field-by-field: the views must be refreshed when this is false.
    [[nodiscard]] bool Equals(const CDisplaySettings& other) const;
};

} // namespace qv

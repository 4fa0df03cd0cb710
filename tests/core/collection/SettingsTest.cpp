/*
 * Checks how settings records travel from a profile into memory and back: the default for a
 * missing key, the reading of unusual stored values, what Save writes and which differences Equals
 * notices. Two tables pair each stored key with a field and its default, and one template runs the
 * same checks over both. Sort order and recycle bin lifespan are numbers with rules of their own
 * and have separate tests. Profiles are filled and read back directly, so the stored value is
 * checked as well as the loaded one.
 */
#include "core/collection/DisplaySettings.h"
#include "core/collection/RecycleBinSettings.h"
#include "core/collection/SearchSettings.h"
#include "core/platform/MemoryProfile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

// The keys are spelled out here on purpose: they are the stored format, so a typo in the
// program's own constants must fail a test.
template <class Record> struct CFlagCase {
    const char* Key;
    // A pointer to member, applied with .* to a record, which lets the template reach a flag
    // without knowing its name.
    bool Record::*Field;
    // The value expected after loading from a profile that lacks the key.
    bool Default;
};

// A flag is covered only if it has a row here, so a new display flag needs one. The sort order is
// a number and is tested separately.
const std::vector<CFlagCase<CDisplaySettings>> DisplayFlags = {
    {"Display URL", &CDisplaySettings::DisplayURL, true},
    {"Display Description", &CDisplaySettings::DisplayDescription, true},
    {"Display Keywords", &CDisplaySettings::DisplayKeywords, false},
    {"Selectable Keywords", &CDisplaySettings::SelectableKeywords, false},
    {"Display Rating", &CDisplaySettings::DisplayRating, true},
    {"Display Creation Date", &CDisplaySettings::DisplayCreationDate, false},
    {"Display Modification Date", &CDisplaySettings::DisplayModificationDate, false},
    {"Display Last Called Date", &CDisplaySettings::DisplayLastCalledDate, false},
    {"Display Number Of Calls", &CDisplaySettings::DisplayNumberOfCalls, false},
    {"Display Deleted Date", &CDisplaySettings::DisplayDeletedDate, true},
};

// The keys must be kept letter for letter, "Search Case Sensitiv" included: a value stored under
// one spelling is not found under another, and the flag would fall back to its default.
const std::vector<CFlagCase<CSearchSettings>> SearchFlags = {
    {"Search In Keywords", &CSearchSettings::SearchInKeywords, true},
    {"Search In Name", &CSearchSettings::SearchInName, true},
    {"Search In Description", &CSearchSettings::SearchInDescription, true},
    {"Search In URL", &CSearchSettings::SearchInURL, false},
    {"Search Whole Words Only", &CSearchSettings::SearchWholeWordsOnly, false},
    {"Search Case Sensitiv", &CSearchSettings::SearchCaseSensitive, false},
};

// Load, Save and Equals of a record of boolean flags, checked flag by flag.
template <class Record> void CheckFlags(const std::vector<CFlagCase<Record>>& flags) {
    {
        // An empty profile gives the defaults, and saving writes every key as 0 or 1.
        CMemoryProfile empty;
        Record loaded;
        loaded.Load(empty);
        CMemoryProfile saved;
        loaded.Save(saved);
        for (const auto& flag : flags) {
            EXPECT_EQ(loaded.*flag.Field, flag.Default) << flag.Key;
            ASSERT_TRUE(saved.Has("Config", flag.Key)) << flag.Key;
            // The fallback of -1 is neither 0 nor 1, so a missing key cannot pass for a saved
            // flag.
            EXPECT_EQ(saved.GetInt("Config", flag.Key, -1), flag.Default ? 1 : 0) << flag.Key;
        }
    }
    for (const auto& flag : flags) {
        // Any non-zero value reads as true and is written back as 1; 0 reads as false.
        for (const int stored : {7, -1, 1, 0}) {
            // A new profile for each value holds just this one key, so the result cannot come from
            // an earlier round.
            CMemoryProfile profile;
            profile.SetInt("Config", flag.Key, stored);
            Record record;
            record.Load(profile);
            EXPECT_EQ(record.*flag.Field, stored != 0) << flag.Key << "=" << stored;
            // Saves over the profile just read, so the stored number itself is replaced: 7 loads
            // as true and becomes 1.
            record.Save(profile);
            EXPECT_EQ(profile.GetInt("Config", flag.Key, -1), stored != 0 ? 1 : 0) << flag.Key;
        }
        // Equals notices every single flag.
        Record changed;
        // Starts from a record equal to the default one, so the flipped flag is the only
        // difference. Both directions are asked, as Equals must not depend on which side holds the
        // change.
        EXPECT_TRUE(changed.Equals(Record{}));
        changed.*flag.Field = !(changed.*flag.Field);
        EXPECT_FALSE(changed.Equals(Record{})) << flag.Key;
        EXPECT_FALSE(Record{}.Equals(changed)) << flag.Key;
    }
}

TEST(SettingsTest, DisplayFlagsLoadSaveAndCompare) {
    CheckFlags(DisplayFlags);
}

TEST(SettingsTest, SearchFlagsLoadSaveAndCompare) {
    CheckFlags(SearchFlags);
}

TEST(SettingsTest, SortOrderIsKeptAsStored) {
    // A value outside 0..5 is not mended: the ordering falls through to the name for it.
    for (const int stored : {0, 5, 9, -3}) {
        CMemoryProfile profile;
        profile.SetInt("Config", "Sort Order", stored);
        CDisplaySettings display;
        display.Load(profile);
        EXPECT_EQ(display.SortOrder, stored);
        CMemoryProfile saved;
        display.Save(saved);
        // The fallback of 100 is not among the stored values, so a key that was not saved would
        // fail here.
        EXPECT_EQ(saved.GetInt("Config", "Sort Order", 100), stored);
    }
    CMemoryProfile empty;
    CDisplaySettings display;
    // Set to something other than the default first, so the 1 below must come from Load and not
    // from the record's initial state.
    display.SortOrder = 4;
    display.Load(empty);
    EXPECT_EQ(display.SortOrder, 1) << "sorted by rating by default";

    CDisplaySettings other;
    other.SortOrder = 2;
    EXPECT_FALSE(other.Equals(CDisplaySettings{}));
}

TEST(SettingsTest, LoadOverwritesEveryField) {
    // A record that was changed in memory comes back to what the profile says.
    CMemoryProfile empty;
    CSearchSettings search;
    // Each flag is set to the opposite of its default, so a field that Load skipped would keep the
    // wrong value and make Equals fail.
    search.SearchInKeywords = search.SearchInName = search.SearchInDescription = false;
    search.SearchInURL = search.SearchWholeWordsOnly = search.SearchCaseSensitive = true;
    search.Load(empty);
    EXPECT_TRUE(search.Equals(CSearchSettings{}));
}

TEST(SettingsTest, SearchesAnywhereNeedsOneField) {
    CSearchSettings search;
    EXPECT_TRUE(search.SearchesAnywhere());
    search.SearchInKeywords = search.SearchInName = search.SearchInDescription = false;
    // Both match options are switched on while all four places are off, to show that they do not
    // count as a place.
    search.SearchWholeWordsOnly = search.SearchCaseSensitive = true;
    EXPECT_FALSE(search.SearchesAnywhere()) << "the match options are no place to search";
    search.SearchInURL = true;
    EXPECT_TRUE(search.SearchesAnywhere());
}

TEST(SettingsTest, RecycleBinLifespan) {
    struct CCase {
        // False means the key is left out of the profile altogether, and Value is then not used.
        bool Stored;
        int Value;
        int Loaded;
    };
    // A missing key, 0 and -7 all load as 30, while 1 is kept, so the smallest value accepted is
    // 1. There is no cut at 999 or 1000, and even 1 << 30 comes back unchanged.
    const CCase cases[] = {
        {false, 0, 30},   {true, 30, 30},     {true, 1, 1},
        {true, 999, 999}, {true, 45, 45},     {true, 0, 30},
        {true, -7, 30},   {true, 1000, 1000}, {true, 1 << 30, 1 << 30},
    };
    for (const CCase& c : cases) {
        CMemoryProfile profile;
        if (c.Stored) {
            profile.SetInt("Config", "Recycle Bin Lifespan", c.Value);
        }
        EXPECT_EQ(LoadRecycleBinLifespan(profile), c.Loaded) << c.Value;
        CRecycleBinSettings settings;
        settings.Load(profile);
        EXPECT_EQ(settings.Lifespan, c.Loaded) << c.Value;
        // Saving into the same profile replaces an unusable value: a stored 0 loads as 30, and 30
        // is what the profile holds afterwards. A missing key is written too.
        settings.Save(profile);
        EXPECT_EQ(profile.GetInt("Config", "Recycle Bin Lifespan", -1), c.Loaded) << c.Value;
    }

    CMemoryProfile profile;
    SaveRecycleBinLifespan(profile, 12);
    EXPECT_EQ(profile.GetInt("Config", "Recycle Bin Lifespan", -1), 12);
    // -1 is also the fallback used when reading back, so the 30 shows that a replacement was
    // really stored and that the earlier 12 is gone.
    SaveRecycleBinLifespan(profile, -1);
    EXPECT_EQ(profile.GetInt("Config", "Recycle Bin Lifespan", -1), 30)
        << "a value the program would not read back is never stored";

    EXPECT_TRUE(CRecycleBinSettings{}.Equals(CRecycleBinSettings{.Lifespan = 30}));
    EXPECT_FALSE(CRecycleBinSettings{}.Equals(CRecycleBinSettings{.Lifespan = 31}));
}

TEST(SettingsTest, RecordsKeepToSectionConfig) {
    // All three records save into one profile, and the search keys are then looked for in two
    // other sections, where none may appear.
    CMemoryProfile profile;
    CDisplaySettings{}.Save(profile);
    CSearchSettings{}.Save(profile);
    CRecycleBinSettings{}.Save(profile);
    for (const char* section : {"Settings", "Help"}) {
        for (const auto& flag : SearchFlags) {
            EXPECT_FALSE(profile.Has(section, flag.Key)) << section << " " << flag.Key;
        }
    }
}

} // namespace
} // namespace qv

/*
 * Checks the table of program texts that are looked up by number. One test walks the whole table
 * for order, uniqueness, valid UTF-8 and agreement with LoadString; another pins the exact wording
 * of a chosen set. The others cover numbers without a text, which must give an empty result, and
 * the named constants, which must lead to an entry.
 */
#include "core/collection/StringTable.h"

#include "core/collection/Utf8.h"

#include <gtest/gtest.h>

#include <set>

namespace qv {
namespace {

TEST(StringTableTest, IdsAreSortedAndUniqueAndTextsAreUtf8) {
    const auto table = StringTable();
    // Stops the test if the table is too short, since the loop below would pass over an empty
    // table without checking anything.
    ASSERT_GE(table.size(), 80u);
    std::set<int> seen;
    for (std::size_t i = 0; i < table.size(); ++i) {
        // insert reports false for a number already seen, so a repeated id is named even if the
        // two entries are not neighbours.
        EXPECT_TRUE(seen.insert(table[i].Id).second) << "duplicate id " << table[i].Id;
        if (i > 0) {
            // Strictly less, so equal neighbours fail as well as falling ones.
            EXPECT_LT(table[i - 1].Id, table[i].Id);
        }
        EXPECT_FALSE(table[i].Text.empty()) << table[i].Id;
        EXPECT_TRUE(IsValidUtf8(table[i].Text)) << table[i].Id;
        // Ties the look-up to the table: each entry must be reachable by its id, the first and the
        // last included.
        EXPECT_EQ(LoadString(table[i].Id), table[i].Text);
    }
}

TEST(StringTableTest, TextsAreExactlyAsShown) {
    struct CCase {
        int Id;
        std::string_view Text;
    };
    // Texts are matched byte for byte, so changing one of these in the table needs the same change
    // here. Literals on adjacent lines are joined without a break. In the text of id 128 the line
    // feeds separate seven parts, the second of them empty, so the doubled \n belongs to the
    // format.
    const CCase cases[] = {
        {57344, "Quorvantile"},
        {57345, " "}, // the idle status bar is one blank, not empty
        {1024, "Category"},
        {1026, "Settings"},
        {1029, "New Link"},
        {1088, "Version 2.0.0"},
        {1096, "Number of categories:"},
        {1600, "CATEGORIES"},
        {1604, "HELP TOPICS"},
        {1610, "Please enter at least 2 characters as a search term."},
        {1612, "Recycle Bin"},
        {1617, "no help topics found"},
        {1633, "No links can be entered at the 'CATEGORY' level. Please select an existing "
               "category or insert a new one."},
        {1638, "The Internet site cannot be openend if multiple entries are selected."},
        {1655, "Please select at least one option for 'Search in'."},
        {1681, "The entered category already exists. Do you want to insert the imported links "
               "into the existing category?"},
        {3206, "Delete"},
        {3213, "New Category"},
        {5120, "The category is not unique. Please select the desired category:"},
        {9600, "An entry is required."},
        {32776, "Insert an new category"},
        {57637, "Insert Clipboard contents"},
        {59393, "Show or hide the status bar"},
        {128, "Quorvantile\n\nQuorvantile\nQuorvantile Files (*.qvd)\n.qvd\nQuorvantile.Document\n"
              "Quorvantile Document"},
        // Messages, whose ids are also their help contexts.
        {1609, "Please enter a search term."},
        {1632, "Please select the category where you want to insert the link."},
        {1635, "Properties cannot be edited if multiple entries are selected."},
        {1639, "Locate is not possible if multiple entries are selected."},
        {1650, "The category already belongs to this superordinate category."},
        {1651, "The category cannot become a subcategory of itself."},
        {1654, "To perform this action the hierarchical mode is automatically activated."},
        // Labels of the link pane, the statistics page and the About box.
        {1601, "created"},
        {1603, "last call"},
        {1606, "no entries found"},
        {1615, "Creation date"},
        {1616, "Import date"},
        {1097, "Recycle Bin entries:"},
        {1105, "Operation"},
        // Toolbar labels and status-bar prompts.
        {3200, "Back"},
        {3211, "Locate"},
        {32771, "Import links from other browsers"},
        {32805, "Switch to hierarchical or alphabetical mode and select the current entry again"},
        {32806, "Enter display, startup and Recycle Bin options"},
        {57664, "Display program information, version number and copyright"},
        {57665, "Quit the application"},
        {59392, "Show or hide the toolbar"},
    };
    for (const CCase& c : cases) {
        EXPECT_EQ(LoadString(c.Id), c.Text) << c.Id;
    }
    // Only a fragment is looked for; find gives npos when it is absent.
    EXPECT_NE(LoadString(1111).find("transfered form the Internet Explorer"),
              std::string_view::npos);
    // The beginning and the closing bracket are checked, while the example address between them is
    // left open.
    EXPECT_TRUE(LoadString(8032).starts_with("The Internet site cannot be openend. Please check if "
                                             "the address has a valid format (e.g. "));
    EXPECT_TRUE(LoadString(8032).ends_with(")"));
}

TEST(StringTableTest, UnknownIdsGiveEmptyText) {
    // Besides numbers far outside the table this tries gaps close to real entries: 127 lies just
    // below 128, and 1634 lies between 1633 and 1635, which both have texts.
    for (const int id : {0, -1, 1, 127, 1603 + 100, 1634, 65535, 1 << 30}) {
        EXPECT_TRUE(LoadString(id).empty()) << id;
    }
}

TEST(StringTableTest, NamedIdsHaveTexts) {
    // An empty result would mean that a constant names a number without an entry.
    for (const int id : {ids::Categories, ids::RecycleBin, ids::EntryRequired, ids::AppTitle,
                         ids::SiteCannotBeOpened, ids::ToolbarNewCategory}) {
        EXPECT_FALSE(LoadString(id).empty()) << id;
    }
    // A text that is merely not empty could belong to another entry, so for this constant the
    // wording is checked too.
    EXPECT_EQ(LoadString(ids::RecycleBin), "Recycle Bin");
}

} // namespace
} // namespace qv

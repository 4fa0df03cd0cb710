/*
 * Keeps the program's fixed texts in one constant array ordered by id and finds a text by binary
 * search. The order is a rule the search depends on, so it is checked while compiling: an entry
 * put in the wrong place stops the build instead of making lookups miss. Both public functions
 * only read the array and hand out views into it. Nothing is loaded, allocated or changed at run
 * time, so they need no set-up call and can be used from several threads at once.
 */
#include "core/collection/StringTable.h"

#include <algorithm>
#include <iterator>

namespace qv {

namespace {

// Sorted by id. Texts are kept exactly as the program has always shown them, odd spellings
// included: users and the help file know them in this form.
constexpr CStringEntry Entries[] = {
    // The document description, one field per line: window title, document name (empty), file
    // type name, file filter, extension, registry type id, registry type name.
    {128, "Quorvantile\n\nQuorvantile\nQuorvantile Files "
          "(*.qvd)\n.qvd\nQuorvantile.Document\nQuorvantile Document"},
    {1024, "Category"},
    {1025, "Link"},
    {1026, "Settings"},
    {1029, "New Link"},
    {1030, "New Category"},
    {1088, "Version 2.0.0"},
    {1095, "Number of links:"},
    {1096, "Number of categories:"},
    {1097, "Recycle Bin entries:"},
    {1104, "Introduction"},
    {1105, "Operation"},
    {1107, "Help"},
    {1110, "With the Quorvantile you can manage your Internet addresses (links) easily and "
           "comfortably. To quickly find the links, there is both a hierarchical and an "
           "alphabetical display mode, as well as a search function."},
    {1111,
     "The Quorvantile has a user interface similar to an Internet browser. By clicking a link your "
     "default browser is automatically started and opens the desired Internet site. New links can "
     "automatically be transfered form the Internet Explorer to the Quorvantile. Existing links "
     "can be edited as usual by cut, copy, paste and drag & drop operations."},
    {1112, "We recommend you first take a look at the online help to get familiar with the major "
           "functions of the Quorvantile. To do this just click the button below."},
    {1600, "CATEGORIES"},
    {1601, "created"},
    {1602, "modified"},
    {1603, "last call"},
    {1604, "HELP TOPICS"},
    {1605, "Number of calls"},
    {1606, "no entries found"},
    {1607, "Search"},
    {1608, "Search Options"},
    {1609, "Please enter a search term."},
    {1610, "Please enter at least 2 characters as a search term."},
    {1611, "imported"},
    {1612, "Recycle Bin"},
    {1613, "deleted"},
    {1614, "Search Results"},
    {1615, "Creation date"},
    {1616, "Import date"},
    {1617, "no help topics found"},
    {1632, "Please select the category where you want to insert the link."},
    {1633, "No links can be entered at the 'CATEGORY' level. Please select an existing category or "
           "insert a new one."},
    {1635, "Properties cannot be edited if multiple entries are selected."},
    {1638, "The Internet site cannot be openend if multiple entries are selected."},
    {1639, "Locate is not possible if multiple entries are selected."},
    {1650, "The category already belongs to this superordinate category."},
    {1651, "The category cannot become a subcategory of itself."},
    {1654, "To perform this action the hierarchical mode is automatically activated."},
    {1655, "Please select at least one option for 'Search in'."},
    {1681, "The entered category already exists. Do you want to insert the imported links into the "
           "existing category?"},
    {3200, "Back"},
    {3201, "Forward"},
    {3202, "Cut"},
    {3203, "Copy"},
    {3204, "Paste"},
    {3206, "Delete"},
    {3207, "Properties"},
    {3208, "New Link"},
    {3211, "Locate"},
    {3212, "Help"},
    {3213, "New Category"},
    {5120, "The category is not unique. Please select the desired category:"},
    {8032, "The Internet site cannot be openend. Please check if the address has a valid format "
           "(e.g. http://www.example.com)"},
    {8033, "This computer has no program to open Internet addresses with: xdg-open, which hands "
           "them to the web browser, or the browser itself is missing."},
    {9600, "An entry is required."},
    {9601, "An address cannot contain a line break or a null character. Please enter it on one "
           "line."},
    {32771, "Import links from other browsers"},
    {32773, "Edit the properties of the selected entry"},
    {32774, "Insert a new link"},
    {32775, "Delete the selected entry"},
    {32776, "Insert an new category"},
    {32803, "Show the previous selection"},
    {32804, "Show the next selection"},
    {32805, "Switch to hierarchical or alphabetical mode and select the current entry again"},
    {32806, "Enter display, startup and Recycle Bin options"},
    {32808, "Show help"},
    {32813, "Open the corresponding Internet site"},
    {32814, "Export links to other browsers"},
    {32815, "Delete all Recycle Bin entries"},
    {57344, "Quorvantile"},
    {57345, " "},
    {57634, "Copy the selected entry and put it on the Clipboard"},
    {57635, "Cut the selected entry and put it on the Clipboard"},
    {57637, "Insert Clipboard contents"},
    {57664, "Display program information, version number and copyright"},
    {57665, "Quit the application"},
    {59392, "Show or hide the toolbar"},
    {59393, "Show or hide the status bar"},
};

// Looks for a counterexample: the search returns the first neighbouring pair that breaks the
// order, and reaching the end means there is none. Checking neighbours is enough, since ids that
// rise at each step rise over the whole array.
constexpr bool SortedAndUnique() {
    return std::adjacent_find(std::begin(Entries), std::end(Entries),
                              [](const CStringEntry& a, const CStringEntry& b) {
                                  // Equality counts as a break too: 1029 followed by 1030 passes,
                                  // while 1030 followed by 1030 or by 1029 is reported. With >
                                  // alone a repeated id would compile, and the lookup would only
                                  // ever find the first of the two.
                                  return a.Id >= b.Id;
                              }) == std::end(Entries);
}
// Gaps between ids are fine; a new entry just has to stand between its lower and higher neighbour.
static_assert(SortedAndUnique(), "string ids must be sorted and unique");

} // namespace

// The view points at a string literal, so it stays valid for the whole run and the caller has
// nothing to free. No entry has an empty text (57345 is a single blank), so an empty result can
// only mean an unknown id.
std::string_view LoadString(int id) {
    // Finds the first entry whose id is not below the one asked for, which need not be a match:
    // 1027 lands on the entry 1029, and an id above 59393 lands on the end.
    const auto* it =
        std::lower_bound(std::begin(Entries), std::end(Entries), id,
                         [](const CStringEntry& entry, int key) { return entry.Id < key; });
    // The end test has to come first, because there is no entry to read there. The id test then
    // turns a near miss such as 1027 into an empty text.
    return it != std::end(Entries) && it->Id == id ? it->Text : std::string_view{};
}

// The span refers to the array itself, not to a copy, and takes its length from the array's type,
// so added entries are included without a change here.
std::span<const CStringEntry> StringTable() {
    return Entries;
}

} // namespace qv

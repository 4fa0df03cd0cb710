#pragma once

#include <span>
#include <string_view>

namespace qv {

// The program's user-visible texts by id. Ids are also the help contexts of message boxes, so
// they are stable. Texts keep their printf placeholders (%s, %d) for the caller to fill.
// A command's status-bar prompt is the text with the command's own id.
struct CStringEntry {
    int Id;
    std::string_view Text;
};

// The text of an id; empty for an unknown id.
[[nodiscard]] std::string_view LoadString(int id);

// Every entry, sorted by id without duplicates.
[[nodiscard]] std::span<const CStringEntry> StringTable();

// Names for the ids the code refers to.
namespace ids {
inline constexpr int DocumentDescription = 128;
inline constexpr int KeywordSheetCaption = 1024;   // "Category"
inline constexpr int HyperlinkSheetCaption = 1025; // "Link"
inline constexpr int ConfigSheetCaption = 1026;    // "Settings"
inline constexpr int NewHyperlinkTitle = 1029;     // "New Link"
inline constexpr int NewKeywordTitle = 1030;       // "New Category"
inline constexpr int Version = 1088;
inline constexpr int NumberOfLinksLabel = 1095;
inline constexpr int NumberOfCategoriesLabel = 1096;
inline constexpr int RecycleBinEntriesLabel = 1097;
inline constexpr int WelcomeIntroductionHeading = 1104;
inline constexpr int WelcomeOperationHeading = 1105;
inline constexpr int WelcomeHelpHeading = 1107;
inline constexpr int WelcomeIntroductionText = 1110;
inline constexpr int WelcomeOperationText = 1111;
inline constexpr int WelcomeHelpText = 1112;
inline constexpr int Categories = 1600; // "CATEGORIES", the root
inline constexpr int Created = 1601;
inline constexpr int Modified = 1602;
inline constexpr int LastCall = 1603;
inline constexpr int HelpTopics = 1604;
inline constexpr int NumberOfCalls = 1605;
inline constexpr int NoEntriesFound = 1606;
inline constexpr int Search = 1607;
inline constexpr int SearchOptions = 1608;
inline constexpr int EnterSearchTerm = 1609;
inline constexpr int SearchTermTooShort = 1610;
inline constexpr int Imported = 1611;
inline constexpr int RecycleBin = 1612;
inline constexpr int Deleted = 1613;
inline constexpr int SearchResults = 1614;
inline constexpr int CreationDate = 1615;
inline constexpr int ImportDate = 1616;
inline constexpr int NoHelpTopicsFound = 1617;
inline constexpr int SelectKeywordForNewLink = 1632;
inline constexpr int NoLinksAtRoot = 1633;
inline constexpr int PropertiesOfSeveral = 1635;
inline constexpr int OpenSeveral = 1638;
inline constexpr int LocateSeveral = 1639;
inline constexpr int AlreadyParent = 1650;
inline constexpr int SubcategoryOfItself = 1651;
inline constexpr int HierarchicalModeActivated = 1654;
inline constexpr int SelectSearchField = 1655;
inline constexpr int ImportKeywordExists = 1681;
inline constexpr int ToolbarBack = 3200;
inline constexpr int ToolbarForward = 3201;
inline constexpr int ToolbarCut = 3202;
inline constexpr int ToolbarCopy = 3203;
inline constexpr int ToolbarPaste = 3204;
inline constexpr int ToolbarDelete = 3206;
inline constexpr int ToolbarProperties = 3207;
inline constexpr int ToolbarNewLink = 3208;
inline constexpr int ToolbarLocate = 3211;
inline constexpr int ToolbarHelp = 3212;
inline constexpr int ToolbarNewCategory = 3213;
inline constexpr int KeywordNotUnique = 5120;
inline constexpr int SiteCannotBeOpened = 8032;
inline constexpr int NoProgramToOpen = 8033; // the reason added to 8032 when there is no opener
inline constexpr int EntryRequired = 9600;
inline constexpr int AddressOnOneLine = 9601;
inline constexpr int AppTitle = 57344;    // "Quorvantile"
inline constexpr int IdleMessage = 57345; // the status bar's text when nothing is pointed at
} // namespace ids

} // namespace qv

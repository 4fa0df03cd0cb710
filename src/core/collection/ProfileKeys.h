#pragma once

// Every section and key the program keeps in the per-user profile, spelled once so that every
// room reads and writes the same value. The spellings are part of the stored format: users'
// existing profiles carry them, odd ones ("Search Case Sensitiv") included.
//
// All values but the two folder names are integers; booleans are stored as 0 or 1 and any
// non-zero value reads as true.

namespace qv::profile {

// ---- sections ----
inline constexpr const char* SectionSettings = "Settings";
inline constexpr const char* SectionConfig = "Config";
inline constexpr const char* SectionHelp = "Help";
inline constexpr const char* SectionRecentFileList = "Recent File List";

// The company and application parts of the profile's location.
inline constexpr const char* Organisation = "Pelmorax";
inline constexpr const char* Application = "Quorvantile";

// ---- section "Settings": start-up and the main window ----
inline constexpr const char* ShowWelcomeDialog = "Show Welcome Dialog"; // bool, 1
inline constexpr int DefaultShowWelcomeDialog = 1;
inline constexpr const char* FrameMaximized = "Frame Maximized"; // bool, 1
inline constexpr int DefaultFrameMaximized = 1;
// The main window's normal (restored) rectangle in screen pixels, 0 when never stored.
inline constexpr const char* FrameLeft = "Frame Left";
inline constexpr const char* FrameTop = "Frame Top";
inline constexpr const char* FrameWidth = "Frame Width";
inline constexpr const char* FrameHeight = "Frame Height";
// Width of the category pane; 0 means "not stored": 250 on screens at least 1024 pixels wide,
// else 230.
inline constexpr const char* KeywordViewWidth = "Keyword View Width";

// ---- section "Settings": import and export ----
inline constexpr const char* LastImportType = "Last Import Type";     // int, 0
inline constexpr const char* LastImportFolder = "Last Import Folder"; // string, empty
inline constexpr const char* LastExportType = "Last Export Type";     // int, 0
inline constexpr const char* LastExportFolder = "Last Export Folder"; // string
inline constexpr const char* DefaultLastExportFolder = "Quorvantile";

// ---- section "Settings": the help window ----
inline constexpr const char* HelpMaximized = "Help Maximized"; // bool, 1
inline constexpr int DefaultHelpMaximized = 1;
inline constexpr const char* HelpLeft = "Help Left";
inline constexpr const char* HelpTop = "Help Top";
inline constexpr const char* HelpWidth = "Help Width";
inline constexpr const char* HelpHeight = "Help Height";
// Width of the help window's topic pane; 0 means the same screen-dependent default as the
// category pane.
inline constexpr const char* TopicViewWidth = "Topic View Width";

// Pane widths used when none is stored.
inline constexpr int WideScreenPaneWidth = 250;
inline constexpr int NarrowScreenPaneWidth = 230;
inline constexpr int WideScreenMinimum = 1024;

// ---- section "Settings": kept for compatibility with stored profiles ----
inline constexpr const char* PreviewPages = "PreviewPages";
// Entries of section "Recent File List" are named File1 to File4.
inline constexpr const char* RecentFileFormat = "File%d";
inline constexpr int RecentFileCount = 4;

// ---- section "Config": display settings (CDisplaySettings) ----
inline constexpr const char* DisplayURL = "Display URL";
inline constexpr const char* DisplayDescription = "Display Description";
inline constexpr const char* DisplayKeywords = "Display Keywords";
inline constexpr const char* SelectableKeywords = "Selectable Keywords";
inline constexpr const char* DisplayRating = "Display Rating";
inline constexpr const char* DisplayCreationDate = "Display Creation Date";
inline constexpr const char* DisplayModificationDate = "Display Modification Date";
inline constexpr const char* DisplayLastCalledDate = "Display Last Called Date";
inline constexpr const char* DisplayNumberOfCalls = "Display Number Of Calls";
inline constexpr const char* DisplayDeletedDate = "Display Deleted Date";
inline constexpr const char* SortOrder = "Sort Order";

// ---- section "Config": search settings (CSearchSettings) ----
inline constexpr const char* SearchInKeywords = "Search In Keywords";
inline constexpr const char* SearchInName = "Search In Name";
inline constexpr const char* SearchInDescription = "Search In Description";
inline constexpr const char* SearchInURL = "Search In URL";
// Shared with section "Help", which has its own values under the same two names.
inline constexpr const char* SearchWholeWordsOnly = "Search Whole Words Only";
inline constexpr const char* SearchCaseSensitive = "Search Case Sensitiv";

// ---- section "Config": the Recycle Bin ----
inline constexpr const char* RecycleBinLifespan = "Recycle Bin Lifespan";

// ---- section "Help": search options of the help window ----
inline constexpr const char* SearchInTopics = "Search In Topics"; // bool, 1
inline constexpr const char* SearchInText = "Search In Text";     // bool, 1
// and SearchWholeWordsOnly (0), SearchCaseSensitive (0) above.

} // namespace qv::profile

#pragma once

#include "core/collection/Hyperlink.h"
#include "core/document/LinkEntryCheck.h"
#include "ui/help/HelpPropertySheet.h"

namespace qv {

class CHyperlinkGeneralPage;
class CHyperlinkRatingPage;
class CHyperlinkStatisticsPage;
class CPrompts;
class CSheetPrompts;

// Edits one link on three pages, "General", "Rating" and "Statistics", on a copy of its
// values: the link itself is changed only by the caller, after OK, with StoreInto. A new link
// opens on "General" with the first page open in a browser proposed; an existing one on the
// page that was shown when a link sheet was last closed.
class CHyperlinkPropertySheet : public CHelpPropertySheet {
    Q_OBJECT
public:
    CHyperlinkPropertySheet(bool isNew, const CHyperlink& link,
                            CEditableRecords<CHyperlink> allLinks, CPrompts& prompts,
                            CSheetPrompts& sheetPrompts, QWidget* parent = nullptr);
    ~CHyperlinkPropertySheet() override;

    // A new link taken from outside: its title and address instead of the browsers' first page.
    void Propose(const QString& title, const QString& address);

    [[nodiscard]] const CLinkEntry& Entry() const { return Values; }
    // Takes the values over into the link (after OK).
    void StoreInto(CHyperlink& link) const;

    [[nodiscard]] CHyperlinkGeneralPage& General() const { return *GeneralPage; }
    [[nodiscard]] CHyperlinkRatingPage& Rating() const { return *RatingPage; }
    [[nodiscard]] CHyperlinkStatisticsPage& Statistics() const { return *StatisticsPage; }

    // The page an existing link's sheet opens on, kept while the program runs.
    [[nodiscard]] static int RememberedPage();
    static void ForgetRememberedPage();

protected:
    void done(int result) override;

private:
    bool IsNew;
    CLinkEntry Values;
    CLinkEntryCheck Check;
    CHyperlinkGeneralPage* GeneralPage;
    CHyperlinkRatingPage* RatingPage;
    CHyperlinkStatisticsPage* StatisticsPage;
};

} // namespace qv

/*
 * Puts the three pages of a link's sheet together around one shared copy of the link's values. The
 * general and rating pages write to Values, and the link changes only when the caller uses
 * StoreInto. Those pages hold references to Values, and the general page also to Check, so both
 * members must stay declared ahead of the pages.
 */
#include "ui/views/HyperlinkPropertySheet.h"

#include "core/collection/StringTable.h"
#include "ui/hyperview/UiText.h"
#include "ui/views/HyperlinkGeneralPage.h"
#include "ui/views/HyperlinkRatingPage.h"
#include "ui/views/HyperlinkStatisticsPage.h"

namespace qv {

namespace {

// One value shared by all link sheets, starting at 0. It is returned by reference so that done and
// ForgetRememberedPage can assign to it.
int& LastPage() {
    static int page = 0;
    return page;
}

} // namespace

CHyperlinkPropertySheet::CHyperlinkPropertySheet(bool isNew, const CHyperlink& link,
                                                 CEditableRecords<CHyperlink> allLinks,
                                                 CPrompts& prompts, CSheetPrompts& sheetPrompts,
                                                 QWidget* parent)
    : CHelpPropertySheet(UiText(isNew ? ids::NewHyperlinkTitle : ids::HyperlinkSheetCaption),
                         parent),
      IsNew(isNew), Values(CLinkEntry::Of(link)), Check(allLinks, sheetPrompts),
      GeneralPage(new CHyperlinkGeneralPage(Values, link, isNew, prompts, Check)),
      RatingPage(new CHyperlinkRatingPage(Values)),
      StatisticsPage(new CHyperlinkStatisticsPage(link)) {
    setObjectName(QStringLiteral("HyperlinkPropertySheet"));
    AddPage(GeneralPage);
    AddPage(RatingPage);
    AddPage(StatisticsPage);
    GeneralPage->ProposeFirstBrowserPage();
    // A new link ignores the remembered page. Clamping keeps the index within the pages present:
    // with three of them, 0 to 2.
    SetActivePage(IsNew ? 0 : std::clamp(LastPage(), 0, PageCount() - 1));
    resize(440, 380);
}

CHyperlinkPropertySheet::~CHyperlinkPropertySheet() = default;

void CHyperlinkPropertySheet::Propose(const QString& title, const QString& address) {
    GeneralPage->Propose(title, address);
}

void CHyperlinkPropertySheet::StoreInto(CHyperlink& link) const {
    Values.StoreInto(link, IsNew);
}

int CHyperlinkPropertySheet::RememberedPage() {
    return LastPage();
}

void CHyperlinkPropertySheet::ForgetRememberedPage() {
    LastPage() = 0;
}

// Runs for OK and Cancel alike, and for new links too, so closing a new link's sheet also sets the
// page the next existing link opens on. Without an active page the remembered one stays.
void CHyperlinkPropertySheet::done(int result) {
    if (const CHelpPropertyPage* page = ActivePage()) {
        for (int i = 0; i < PageCount(); ++i) {
            if (Page(i) == page)
                LastPage() = i;
        }
    }
    CHelpPropertySheet::done(result);
}

} // namespace qv

#pragma once

namespace qv {

struct CDisplaySettings;
class CKeyword;
class CHyperlink;
class CHyperListBaseView;

// The lines of one link's row in the link pane: its picture, name and rating, then the
// description, address, dates and categories the display settings ask for. Written into the
// list's current item, so a new row and a rebuilt one look the same.
class CHyperlinkRow {
public:
    // The ids the row's links carry, which tell the pane what a click was on.
    enum ELink { LinkName = 0, LinkCategory = 1, LinkRecycleBin = 2 };

    CHyperlinkRow(CHyperListBaseView& list, const CDisplaySettings& display);

    void Fill(CHyperlink& link);

private:
    void AddDatesLine(const CHyperlink& link);
    void AddCategoriesLine(CHyperlink& link);
    void AddCategory(CKeyword& keyword, bool selectable);

    CHyperListBaseView& List;
    const CDisplaySettings& Display;
};

} // namespace qv

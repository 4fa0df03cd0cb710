#pragma once

#include "core/collection/DisplaySettings.h"
#include "core/collection/Hyperlink.h"
#include "ui/hyperview/HyperListControl.h"

namespace qv {

// The links a dialog asks about, one row each as the link pane draws them but as plain text:
// the name in bold after the link picture, the rating, then the comment, the address, the
// dates line and the categories. Rows follow the sort order of the display settings given;
// the address and the categories are always shown.
class CLinkListControl : public CHyperListControl {
    Q_OBJECT
public:
    explicit CLinkListControl(QWidget* parent = nullptr);

    // Replaces the rows by the links, with the display settings as they are now. The links are
    // only shown, never changed.
    void ShowLinks(const CHyperlinkList& links, const CDisplaySettings& display);
    void ShowLink(const CHyperlink& link, const CDisplaySettings& display);
    // The rows' links, top to bottom.
    [[nodiscard]] std::vector<const CHyperlink*> ShownLinks() const;
    // The texts of one row, in order (for tests and accessible names).
    [[nodiscard]] QStringList RowTexts(std::size_t row) const;

    // The picture of a rating in dialogs (the link list and the rating page); 0 for none.
    [[nodiscard]] static int RatingBitmap(int rating);

    static constexpr ColorRef kNameColor = 0x400000;
    static constexpr int kLinkBitmap = 210;
    static constexpr int kDeletedLinkBitmap = 245;
    static constexpr int kCategoryBitmap = 212;

    QSize sizeHint() const override { return {360, 120}; }

protected:
    [[nodiscard]] bool CompareItems(void* existingData, void* newData) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void AddLinkRow(const CHyperlink& link);
    void AddCategoriesLine(const CHyperlink& link);
    void FitToWidth();

    CDisplaySettings Display;
};

} // namespace qv

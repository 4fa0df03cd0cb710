#pragma once

#include "core/platform/DocumentView.h"
#include "ui/hyperview/HyperTextView.h"
#include "ui/views/CommandTarget.h"

namespace qv {

class CHyperEditElement;
class CPaneHost;
class CQuorvantileDoc;

// The bar across the top of the main window: "CATEGORIES" for the hierarchical mode, the
// letters A to Z for the alphabetical mode, the search field with "Search" and "Search
// Options". The highlight shows the mode the document is in. Links dragged over a tab switch
// to it when they rest there, so the tree below offers the wanted drop target.
class CKeywordTabView : public CHyperTextView, public CDocumentView, public CCommandTarget {
    Q_OBJECT
public:
    static constexpr ColorRef BarColor = 0x640000;

    CKeywordTabView(CQuorvantileDoc& document, CPaneHost& host, QWidget* parent = nullptr);
    ~CKeywordTabView() override;

    // Reads the search field and starts the search, or says why not.
    void RunSearch();

    [[nodiscard]] CHyperLinkElement* CategoriesLink() const { return Categories; }
    [[nodiscard]] CHyperLinkElement* LetterLink(char letter) const;
    [[nodiscard]] CHyperLinkElement* SearchLink() const { return Search; }
    [[nodiscard]] CHyperLinkElement* SearchOptionsLink() const { return Options; }
    [[nodiscard]] CHyperEditElement* SearchField() const { return Field; }

    // ---- CDocumentView ----
    void OnUpdate(CDocumentView* sender, EHint hint, const CHintObject& object) override;

    // ---- CCommandTarget: Enter searches, Del edits the term ----
    [[nodiscard]] bool HandlesCommand(int id) const override;
    [[nodiscard]] bool IsCommandEnabled(int id) const override;
    void OnCommand(int id) override;

    void OnLinkClicked(int linkId, const QString& target, void* linkData,
                       CHyperElement* element) override;
    void UpdateScrollSizes() override;

protected:
    void OnFirstUpdate() override;
    void OnDraw(QPainter& painter) override;
    [[nodiscard]] bool CanDropOnItem(CHyperElement* element, unsigned format,
                                     int& effects) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void resizeEvent(QResizeEvent* event) override;

private:
    // How closely the bar packs its parts: from the roomy look down to the tightest, so that a
    // narrow window still shows the search field and its links.
    enum class ELook { Roomy, Compact, Tight };
    void Build();
    void Highlight();
    void OnEscape();
    void ForgetField();
    // Picks the roomiest look that fits the width, rebuilding only when the look changes;
    // when even the tightest does not fit, the bar is scrolled so its search end shows.
    void FitToWidth();
    [[nodiscard]] int ContentRight() const;

    CQuorvantileDoc& Document;
    CPaneHost& Host;
    CHyperLinkElement* Categories = nullptr;
    CHyperLinkElement* Letters[26] = {};
    CHyperEditElement* Field = nullptr;
    CHyperLinkElement* Search = nullptr;
    CHyperLinkElement* Options = nullptr;
    ELook Look = ELook::Roomy;
    // The width each look needs, measured when it was last built; 0 while unknown.
    int NeededWidth[3] = {};
};

} // namespace qv

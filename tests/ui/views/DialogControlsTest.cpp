// The two controls the editing dialogs and property sheets show records in: the category path
// on one line, and the list of links in the sort order with the rows the dialogs need.

#include "core/collection/DisplaySettings.h"
#include "core/collection/Hyperlink.h"
#include "core/collection/Keyword.h"
#include "core/collection/StringTable.h"
#include "core/document/RecordOrder.h"
#include "ui/hyperview/HyperBitmap.h"
#include "ui/hyperview/HyperFont.h"
#include "ui/hyperview/HyperMaskedBitmapElement.h"
#include "ui/hyperview/HyperTextElement.h"
#include "ui/views/CategoryPathControl.h"
#include "ui/views/DialogColors.h"
#include "ui/views/LinkListControl.h"

#include <QtTest>

#include <memory>

using namespace qv;

namespace {

// The view carries its own length, so the conversion passes it on and doesn't depend on a
// terminating zero. Taking the text from the string table keeps the expectations in step with its
// wording.
QString RecycleBinText() {
    const std::string_view text = LoadString(ids::RecycleBin);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The masked pictures of an element list, by the order they stand in.
template <class Elements> QList<int> BitmapIds(const Elements& elements) {
    // Works on the elements of a whole control as well as on those of one list row. Text elements
    // fail the cast and are skipped, so the result lists pictures only.
    QList<int> ids;
    for (const auto& element : elements) {
        if (const auto* bitmap = dynamic_cast<const CHyperMaskedBitmapElement*>(element.get()))
            ids << bitmap->Bitmap().Id();
    }
    return ids;
}

// A small tree, Garden above Tools, with links that all belong to Tools. Tools.Parent points into
// this same object, so an instance must stay where it was built.
struct SRecords {
    CKeyword Garden;
    CKeyword Tools;
    std::vector<std::unique_ptr<CHyperlink>> Links;

    SRecords() {
        Garden.Name = "Garden";
        // Hebrew letters and an e with a combining accent: names have to reach the controls
        // unchanged, whatever their script or direction.
        Tools.Name = "Tools \u05D0\u05D1 e\u0301";
        Tools.Parent = &Garden;
    }
    CHyperlink& Link(const std::string& name, int rating, Time created = 0) {
        auto link = std::make_unique<CHyperlink>();
        link->Name = name;
        link->Address = "https://" + name + ".example/";
        link->Rating = rating;
        link->CreationDate = created;
        link->Keyword = &Tools;
        Links.push_back(std::move(link));
        // The local pointer is empty after the move, so the reference has to come from the vector.
        return *Links.back();
    }
};

} // namespace

class DialogControlsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pathControlLook();
    void pathShowsEveryLevelOnOneLine();
    void pathOfARecycleBinCategoryStartsWithTheBin();
    void pathIsClearedBeforeEachUse();
    void linkListLook();
    void linkListFollowsTheSortOrder_data();
    void linkListFollowsTheSortOrder();
    void linkListRowAlwaysShowsAddressAndCategories();
    void linkListRatingAndDeletedPictures();
};

void DialogControlsTest::pathControlLook() {
    CCategoryPathControl control;
    QCOMPARE(control.LeftMargin(), 3);
    QCOMPARE(control.RightMargin(), 2);
    QCOMPARE(control.TopMargin(), 2);
    QCOMPARE(control.BottomMargin(), 1);
    // A layout width of 10000, however small the control itself is, leaves a path room to run on
    // without wrapping.
    QCOMPARE(control.MinLayoutWidth(), 10000);
    QCOMPARE(control.LayoutWidth(), 10000);
    QVERIFY(!control.AutomaticScrollBars());
    QCOMPARE(control.BackgroundColor(), ButtonFaceColor());
    QCOMPARE(control.BkColor(), ButtonFaceColor());
    QCOMPARE(control.TextColor(), ColorRef{0});
}

void DialogControlsTest::pathShowsEveryLevelOnOneLine() {
    SRecords records;
    CKeyword leaf;
    // 300 characters are far wider than the 120-pixel control, so a layout that followed the
    // control's width would have to wrap or scroll.
    leaf.Name = std::string(300, 'x');
    leaf.Parent = &records.Tools;
    CCategoryPathControl control;
    control.resize(120, 24);
    control.show();
    control.ShowCategory(&leaf);
    QCOMPARE(control.ShownTexts(),
             (QStringList{"Garden", QString::fromStdString(records.Tools.Name),
                          QString::fromStdString(leaf.Name)}));
    QCOMPARE(BitmapIds(control.Elements()), (QList<int>{212, 212, 212}));
    // One line however narrow the control: every element on the first line, 3 pixels
    // between a name and the next picture, the pictures 4 pixels lower than the names.
    const auto& elements = control.Elements();
    // Elements alternate between picture and name, so index 1 is the first name. The comparisons
    // above have established three of each, which lets the loop step by two and read i + 1.
    const int nameTop = elements[1]->GetRect().Top;
    for (std::size_t i = 0; i < elements.size(); i += 2) {
        QCOMPARE(elements[i]->GetRect().Top, nameTop + 4);
        QCOMPARE(elements[i + 1]->GetRect().Top, nameTop);
        // The first picture has no name before it; its place at the left margin is checked after
        // the loop.
        if (i > 0)
            QCOMPARE(elements[i]->GetRect().Left, elements[i - 1]->GetRect().Right + 3);
    }
    QCOMPARE(elements.front()->GetRect().Left, 3);
    // The content runs past the right edge, yet neither scroll bar may appear.
    QVERIFY(!control.HasHorizontalBar());
    QVERIFY(!control.HasVerticalBar());
}

void DialogControlsTest::pathOfARecycleBinCategoryStartsWithTheBin() {
    SRecords records;
    // Both levels are flagged, but the bin must appear once, at the head of the path, and not once
    // per flagged category.
    records.Garden.InRecycleBin = true;
    records.Tools.InRecycleBin = true;
    CCategoryPathControl control;
    control.ShowCategory(&records.Tools);
    QCOMPARE(control.ShownTexts(),
             (QStringList{RecycleBinText(), "Garden", QString::fromStdString(records.Tools.Name)}));
    // Element 0 is the bin's text itself and element 2 the name Garden. Bold sets the bin apart
    // from the ordinary category names after it.
    const auto* bin = dynamic_cast<const CHyperTextElement*>(control.Elements().front().get());
    QVERIFY(bin != nullptr);
    QVERIFY(bin->Font().Style() & kFontBold);
    const auto* name = dynamic_cast<const CHyperTextElement*>(control.Elements()[2].get());
    QVERIFY(name != nullptr && (name->Font().Style() & kFontBold) == 0);
}

void DialogControlsTest::pathIsClearedBeforeEachUse() {
    SRecords records;
    CCategoryPathControl control;
    control.ShowCategory(&records.Tools);
    // The second path is shorter than the first, so anything left over from Tools would show up in
    // the comparison.
    control.ShowCategory(&records.Garden);
    QCOMPARE(control.ShownTexts(), QStringList{"Garden"});
    // A null category is allowed and leaves the control empty.
    control.ShowCategory(nullptr);
    QVERIFY(control.Elements().empty());
}

void DialogControlsTest::linkListLook() {
    CLinkListControl control;
    QCOMPARE(control.LeftMargin(), 6);
    QCOMPARE(control.TopMargin(), 6);
    QCOMPARE(control.BackgroundColor(), ButtonFaceColor());
    QCOMPARE(control.BkColor(), ButtonFaceColor());
}

void DialogControlsTest::linkListFollowsTheSortOrder_data() {
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("expected");
    // Names sort upwards. Ratings sort from the highest down: gamma 4, alpha 1, beta -2. Creation
    // dates sort from the newest back: beta 300, gamma 200, alpha 100.
    QTest::newRow("name") << int(SortByName) << QStringList{"alpha", "beta", "gamma"};
    QTest::newRow("rating") << int(SortByRating) << QStringList{"gamma", "alpha", "beta"};
    QTest::newRow("creation") << int(SortByCreationDate) << QStringList{"beta", "gamma", "alpha"};
}

void DialogControlsTest::linkListFollowsTheSortOrder() {
    QFETCH(int, order);
    QFETCH(QStringList, expected);
    SRecords records;
    // The list holds plain pointers; records owns the links and has to outlive both the list and
    // the control.
    CHyperlinkList links;
    links.AddTail(&records.Link("beta", -2, 300));
    links.AddTail(&records.Link("gamma", 4, 200));
    links.AddTail(&records.Link("alpha", 1, 100));
    CDisplaySettings display;
    display.SortOrder = order;
    CLinkListControl control;
    control.resize(300, 200);
    control.ShowLinks(links, display);
    QStringList shown;
    for (const CHyperlink* link : control.ShownLinks())
        shown << QString::fromStdString(link->Name);
    QCOMPARE(shown, expected);
}

void DialogControlsTest::linkListRowAlwaysShowsAddressAndCategories() {
    SRecords records;
    // A character outside the 16-bit range and a right-to-left override: both must come through in
    // the name and in the address made from it.
    CHyperlink& link = records.Link("Spade \U0001F331 \u202Eright", 0);
    link.Description = "A comment";
    CDisplaySettings display;
    // Address and categories are switched off here and have to appear all the same, while the call
    // count is shown as its setting asks.
    display.DisplayURL = false;
    display.DisplayKeywords = false;
    display.SelectableKeywords = true;
    display.DisplayNumberOfCalls = true;
    link.NumberOfCalls = 7;
    CLinkListControl control;
    control.resize(400, 200);
    control.ShowLink(link, display);
    const QStringList texts = control.RowTexts(0);
    const QString calls = QString::fromUtf8(LoadString(ids::NumberOfCalls).data()) + ": 7";
    QCOMPARE(texts, (QStringList{QString::fromStdString(link.Name), "A comment",
                                 "https://" + QString::fromStdString(link.Name) + ".example/",
                                 calls, "Garden", QString::fromStdString(records.Tools.Name)}));
    // Names in bold in their own colour; nothing in the row is a link.
    const auto& elements = control.Items()[0]->Elements;
    // Holds even with SelectableKeywords set: the categories in a row are there to be read, not
    // followed.
    for (const auto& element : elements)
        QVERIFY(!element->IsLink());
    // Element 0 is the link's picture, so the name comes second.
    const auto* name = dynamic_cast<const CHyperTextElement*>(elements[1].get());
    QVERIFY(name != nullptr);
    QVERIFY(name->Font().Style() & kFontBold);
    QCOMPARE(name->Look().Text, CLinkListControl::kNameColor);
}

void DialogControlsTest::linkListRatingAndDeletedPictures() {
    SRecords records;
    CHyperlinkList links;
    links.AddTail(&records.Link("a", 3));
    CHyperlink& deleted = records.Link("b", -5);
    // Only the link is flagged, not its categories, so the bin in this row comes from the link's
    // own state.
    deleted.InRecycleBin = true;
    links.AddTail(&deleted);
    links.AddTail(&records.Link("c", 0));
    CDisplaySettings display;
    display.SortOrder = SortByName;
    CLinkListControl control;
    control.ShowLinks(links, display);
    // Sorting by name puts a, b and c in rows 0, 1 and 2. Row 0 has the link picture, the picture
    // for rating 3, and one 212 for each of the two categories.
    QCOMPARE(BitmapIds(control.Items()[0]->Elements), (QList<int>{210, 194, 212, 212}));
    // A deleted link has a different first picture, and its path gains a third 212 because the bin
    // stands ahead of Garden and Tools.
    QCOMPARE(BitmapIds(control.Items()[1]->Elements), (QList<int>{245, 237, 212, 212, 212}));
    QCOMPARE(control.RowTexts(1).mid(3),
             (QStringList{RecycleBinText(), "Garden", QString::fromStdString(records.Tools.Name)}));
    // A rating of 0 has no picture, so the categories follow the link picture directly.
    QCOMPARE(BitmapIds(control.Items()[2]->Elements), (QList<int>{210, 212, 212}));
    display.DisplayRating = false;
    control.ShowLinks(links, display);
    // With ratings switched off, row 0 loses its 194 and keeps everything else.
    QCOMPARE(BitmapIds(control.Items()[0]->Elements), (QList<int>{210, 212, 212}));
    // RatingBitmap() returns 0 for "no picture". From -5 to 5, only rating 0 may do so.
    for (int rating = -5; rating <= 5; ++rating)
        QCOMPARE(CLinkListControl::RatingBitmap(rating) == 0, rating == 0);
}

QTEST_MAIN(DialogControlsTest)
#include "DialogControlsTest.moc"

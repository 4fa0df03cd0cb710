// The toolkit gallery: every element kind in every draw state, the text view family, the
// dialog controls and every picture of the program, so the toolkit can be looked at without
// the rest of the program. With --screenshots DIR it writes one PNG per page and exits;
// without, it shows the pages in tabs.

#include "ui/hyperview/HyperBannerElement.h"
#include "ui/hyperview/HyperBitmapElement.h"
#include "ui/hyperview/HyperDibElement.h"
#include "ui/hyperview/HyperEditElement.h"
#include "ui/hyperview/HyperListControl.h"
#include "ui/hyperview/HyperListView.h"
#include "ui/hyperview/HyperMaskedBitmapElement.h"
#include "ui/hyperview/HyperTextControl.h"
#include "ui/hyperview/HyperTextView.h"
#include "ui/hyperview/HyperTreeView.h"
#include "ui/hyperview/ProgramImages.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QTabWidget>

#include <cstdio>
#include <vector>

using namespace qv;

namespace {

const QString kHelpText = QStringLiteral(
    "Every link is filed under a category. Click a link to open its address in your browser; "
    "the link counts the call and remembers when you last visited it. Drag links onto a "
    "category to move them there, or hold Ctrl to copy them.");

// The states a view passes, with their names.
const std::vector<std::pair<int, const char*>> kStates = {
    {0, "normal"},
    {kStateSelected, "selected"},
    {kStateHot, "hot"},
    {kStateCut, "cut"},
    {kStateCut | kStateSelected, "cut+sel"},
    {kStateCut | kStateHot, "cut+hot"},
    {kStateDropTarget, "drop"},
    {kStateSelected | kStateDropTarget, "sel+drop"}};

// Makes three-byte pixels in blue, green, red order, with row 0 at the bottom. The stride comes
// from the element class, so any padding at the end of a row matches what CHyperDibElement
// expects; padding bytes stay zero.
std::vector<std::uint8_t> Gradient(int width, int height) {
    const std::size_t stride = CHyperDibElement::RowStride(width);
    std::vector<std::uint8_t> pixels(stride * height);
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = pixels.data() + stride * row + x * 3;
            // The ramps stop short of 255, because x and row stop one below the size: at width 24
            // the last column gets 255 * 23 / 24 = 244, and at height 12 the top row gets 255 * 11
            // / 12 = 233.
            p[0] = static_cast<std::uint8_t>(255 * x / width);    // blue grows to the right
            p[1] = static_cast<std::uint8_t>(255 * row / height); // green grows upwards
            p[2] = 120;
        }
    return pixels;
}

// Every element kind (rows) in every state (columns), drawn straight onto an image.
QImage ElementStates() {
    // The settings object serves as the element factory here, so no view is needed. The colours
    // are set before the elements are made from it.
    CHyperSettings look;
    look.SetUnderlineHover(true);
    look.SetHoverColor(MakeColorRef(0, 0, 255));
    look.SetSelTextColor(MakeColorRef(255, 255, 255));
    look.SetSelBkColor(MakeColorRef(0, 84, 166));
    const SHyperStripCells folderCells{0, 1, 0, 2, 2, 2};
    const std::vector<std::uint8_t> pixels = Gradient(24, 12);
    std::vector<std::pair<QString, std::unique_ptr<CHyperElement>>> rows;
    rows.emplace_back("text", look.MakeText(QStringLiteral("Plain text"), 0));
    rows.emplace_back("link", look.MakeLink(QStringLiteral("Garden & Tools"), 1, {}, nullptr, 0));
    rows.emplace_back("banner", look.MakeBanner(QStringLiteral("Banner"), 0, 2));
    rows.emplace_back("strip 199", look.MakeImageStrip(199, 3, folderCells, 0));
    rows.emplace_back("masked 207", look.MakeMaskedBitmap(207, 0));
    rows.emplace_back("bitmap 284", look.MakeBitmap(284, 0));
    rows.emplace_back("pixels", std::make_unique<CHyperDibElement>(24, 12, pixels, 0));
    rows.emplace_back("placeholder", look.MakeImageStrip(199, 3, folderCells, kFlagPlaceholder));
    const int labelWidth = 90;
    const int column = 110;
    int height = 30;
    // A first layout at the origin only measures. Each row takes its height plus 8, but at least
    // 24, below a header of 30: an element 16 high takes 24, one 40 high takes 48.
    for (auto& row : rows) {
        row.second->Layout(0, 0, 100, true);
        height += std::max(24, row.second->GetRect().Height() + 8);
    }
    // Eight states give a width of 90 + 8 * 110 = 970. A new QImage holds undefined pixels, so it
    // is filled before anything is drawn.
    QImage image(labelWidth + column * static_cast<int>(kStates.size()), height,
                 QImage::Format_RGB32);
    image.fill(QColor(236, 236, 236));
    QPainter painter(&image);
    painter.setFont(look.CurrentFont().Font());
    for (std::size_t i = 0; i < kStates.size(); ++i)
        painter.drawText(labelWidth + static_cast<int>(i) * column, 18, kStates[i].second);
    int y = 30;
    for (auto& row : rows) {
        // Set again for each row, so that the label is black whatever pen the drawing of the row
        // above left behind.
        painter.setPen(Qt::black);
        painter.drawText(4, y + 12, row.first);
        for (std::size_t i = 0; i < kStates.size(); ++i) {
            const int x = labelWidth + static_cast<int>(i) * column;
            // The white cell reaches 2 pixels beyond the element's area of 100 on both sides,
            // which leaves 6 of the 110 pixels of the column as a grey gap.
            painter.fillRect(x - 2, y - 2, 104, row.second->GetRect().Height() + 4, Qt::white);
            // One element serves all eight columns: it is laid out at the next cell and drawn
            // there with a zero offset, and what was already painted stays in the image.
            row.second->Layout(x, y, 100, true);
            row.second->Draw(painter, kStates[i].first, 0, 0);
        }
        // This must stay the same formula as in the measuring loop above, or the rows would no
        // longer fit the height of the image.
        y += std::max(24, row.second->GetRect().Height() + 8);
    }
    return image;
}

// A help page as the text view shows it, with a hot link and a current tab-like link.
class CGalleryTextView : public CHyperTextView {
public:
    CGalleryTextView() {
        SetBackgroundColor(0xFFFFFF);
        SetHoverColor(MakeColorRef(0, 0, 255));
        SetUnderlineHover(true);
        SetSelTextColor(MakeColorRef(0, 0, 0));
        SetSelBkColor(MakeColorRef(255, 230, 150));
    }
    // Builds the page from top to bottom. The font and colour setters act on the elements added
    // after them, so each change stands before the text it is meant for. Call it once the view has
    // its size, as the layout width is taken from the client area.
    void Fill() {
        DeleteAllItems();
        SetLayoutWidth(ClientSize().width());
        SetBkColor(MakeColorRef(0, 84, 166));
        SetTextColor(0xFFFFFF);
        SetFont(10, QStringLiteral("Verdana"), kFontBold);
        AddBanner(QStringLiteral("Working with links"), 0, 6);
        NewLine();
        SetFont(8, QStringLiteral("Verdana"), 0);
        SetBkColor(0xFFFFFF);
        SetTextColor(0);
        // The reference is kept while the rest of the line is added, because the element is made
        // current only further down.
        CHyperLinkElement& current = AddLink(QStringLiteral("CATEGORIES"), 1, {}, nullptr, 0);
        MoveBy(8, 0);
        for (const char* letter : {"A", "B", "C", "D", "E"}) {
            AddLink(QString::fromLatin1(letter), 2, {}, nullptr, 0);
            MoveBy(8, 0);
        }
        AddEditField(120, 20).SetText(QStringLiteral("garden"));
        SetCurrentElement(&current);
        NewLine();
        MoveBy(0, 8);
        AddText(kHelpText, kFlagWrap);
        NewLine();
        MoveBy(0, 6);
        AddBitmap(284);
        MoveBy(6, 0);
        CHyperLinkElement& hot =
            AddLink(QStringLiteral("See also: moving and copying"), 3, {}, nullptr, 0);
        NewLine();
        MoveBy(0, 6);
        const std::vector<std::uint8_t> pixels = Gradient(160, 40);
        AddDib(160, 40, pixels);
        NewLine();
        SetIndent(20);
        AddText(QStringLiteral("An indented paragraph that wraps at the layout width just like "
                               "the help window does when it is resized narrower."),
                kFlagWrap);
        // The layout is brought up to date first, since the rectangle of the hot link is read
        // next.
        UpdateView();
        // Show one link hot, as if the mouse were over it.
        const QPoint over(hot.GetRect().Left + 3, hot.GetRect().Top + 3);
        // The rectangle is in document coordinates and has to be converted for the link tracking.
        // The 3 pixels put the point inside the link instead of on its edge.
        Links().Move(DocToClient(over));
    }
};

// The category tree as the main window shows it: categories with their sub-categories, the
// Recycle Bin below them, one category selected (with the focus frame), one cut, one hot.
class CGalleryTreeView : public CHyperTreeView {
public:
    // Used for the view and for the items, both normal and selected, so a selected category stands
    // out by its text colour and focus frame and not by a filled bar.
    static constexpr ColorRef kPane = 0x6E3A14;
    CGalleryTreeView() {
        SetBackgroundColor(kPane);
        SetItemSpacing(1);
        SetTopMargin(14);
        SetLeftMargin(5);
    }

    // Keeps pointers only to the items that get a special state. Those states are set after
    // UpdateView, when the whole tree is in place and its rectangles can be asked for.
    void Fill() {
        DeleteAllItems();
        CHyperTreeItem* root = Add(nullptr, QStringLiteral("CATEGORIES"), true);
        CHyperTreeItem* garden = Add(root, QStringLiteral("Garden"), false);
        Add(garden, QStringLiteral("Tools"), false);
        CHyperTreeItem* seeds = Add(garden, QStringLiteral("Seeds & Bulbs"), false);
        CHyperTreeItem* kitchen = Add(root, QStringLiteral("Kitchen"), false);
        CHyperTreeItem* recipes = Add(kitchen, QStringLiteral("Recipes"), false);
        Add(kitchen, QStringLiteral("Knives"), false);
        CHyperTreeItem* travel = Add(root, QStringLiteral("Travel"), false);
        Add(travel, QStringLiteral("Maps and timetables for the long weekend"), false);
        Add(root, QStringLiteral("Music"), false);
        Add(nullptr, QStringLiteral("Recycle Bin"), true);
        UpdateView();
        SetCutItem(seeds);
        SelectItem(recipes);
        // The focus frame needs the keyboard focus, so the window should be active before Fill is
        // called.
        setFocus();
        // One category hot, as if the mouse rested on it.
        const CHyperRect rect = GetItemRect(travel->Elements.back().get());
        // The rectangle belongs to the last element of the item, which is the name, because Add
        // puts the link in after the picture.
        TrackHotElement(QPoint(rect.Left + 3, rect.Top + 3));
    }

private:
    // Adds one item and then its contents: the setters and Add calls name no item and go to the
    // one just added. A null parent makes a top-level item, as for CATEGORIES and the Recycle Bin.
    // Values count up from 0 in the order of the calls, so Fill hands out 0 to 10; Value is not
    // reset by a second Fill.
    CHyperTreeItem* Add(CHyperTreeItem* parent, const QString& name, bool bold) {
        CHyperTreeItem* item = parent != nullptr ? AddChildItem(parent, nullptr, name, Value++)
                                                 : AddItem(nullptr, name, Value++);
        SetFont(8, CHyperSettings::kDefaultFace, bold ? kFontBold : 0);
        SetTextColor(0xFFFFFF);
        SetBkColor(kPane);
        SetSelBkColor(kPane);
        SetHoverColor(0x88E8FF);
        SetSelTextColor(0x20DEFF);
        SetCutColor(0x808080);
        // The root has no picture; its name starts right at the item's edge.
        if (name != QStringLiteral("CATEGORIES")) {
            // Lowers the picture by 3 pixels against the name. The move back below must cancel
            // this one, or the name would be shifted too.
            MoveBy(0, 3);
            const bool bin = name == QStringLiteral("Recycle Bin");
            // The bin and the categories use different strips and different cells in them; the
            // cell count is looked up by the same id, so the two have to change together.
            AddImageStrip(
                bin ? 201 : 199, ProgramStripCellCount(bin ? 201 : 199),
                bin ? SHyperStripCells{0, 0, 0, 1, 1, 1} : SHyperStripCells{0, 1, 0, 0, 2, 0}, 0);
            MoveBy(0, -3);
            SetIndent(7);
        }
        AddLink(name, 0, QString(), nullptr, kFlagFocus);
        return item;
    }
    int Value = 0;
};

// Rows as the link pane shows them: icon, bold name as a link, rating, a comment and the
// address that wrap, the dates; one row selected (focus frame), one cut, one hot.
class CGalleryListView : public CHyperListView {
public:
    CGalleryListView() {
        SetBackgroundColor(0xFFFFFF);
        SetItemSpacing(8);
        SetLeftMargin(10);
        SetRightMargin(15);
        SetTopMargin(11);
        // Switched on before Fill, which picks its rows through the selection.
        EnableSelection(true);
    }

    // Adds all rows first, then updates the layout, and only then sets the selected, cut and hot
    // rows, since these need finished items and rectangles.
    void Fill() {
        DeleteAllItems();
        SetLayoutWidth(ClientSize().width());
        struct SRow {
            const char* Name;
            // The id of the picture strip for the rating mark, not a number of points; 0 means the
            // link has no rating.
            int Rating;
            // May be empty, but not null: the first character is read without a check.
            const char* Comment;
            const char* Address;
        };
        const SRow rows[] = {
            {"Garden & Tools", 180,
             "Spades, forks and hoes, with a guide to keeping blades sharp "
             "through the winter.",
             "https://garden-tools.example.org/catalogue/hand-tools"},
            {"Seed exchange", 236, "Swap seeds with growers nearby.", "https://seeds.example.net/"},
            {"Weather for the week", 187, "",
             "https://weather.example.com/forecast?place=home&days=7"},
            {"Composting made simple", 0, "Everything about heaps, bins and worms.",
             "https://compost.example.org/start"},
        };
        std::vector<CHyperListItem*> items;
        for (const SRow& row : rows) {
            items.push_back(AddItem(nullptr));
            // Font and colours are set anew for each row, because the row before ended in grey
            // text.
            SetFont(8, CHyperSettings::kDefaultFace, 0);
            SetCutColor(0xC0C0C0);
            SetBkColor(0xFFFFFF);
            MoveBy(0, 4);
            AddImageStrip(189, 3, SHyperStripCells{0, 1, 0, 2, 2, 2}, 0);
            MoveBy(0, -4);
            SetIndent(11);
            SetBold(true);
            SetUnderlineHover(true);
            SetTextColor(0);
            SetHoverColor(0);
            SetSelTextColor(0x14A0C8);
            // The name is the second element of the row, after the icon. The hot row below finds
            // it as Elements[1], so an element added before it would shift that index.
            AddLink(QString::fromUtf8(row.Name), 0, QString::fromUtf8(row.Address), nullptr,
                    kFlagWrap | kFlagFocus);
            MoveBy(4, -1);
            // An unrated row, such as the fourth one, gets a placeholder strip in the same
            // position, so rated and unrated rows are built from the same sequence of elements.
            if (row.Rating != 0)
                AddImageStrip(row.Rating, 2, SHyperStripCells{0, 0, 0, 1, 1, 1}, 0);
            else
                AddImageStrip(188, 2, SHyperStripCells{0, 0, 0, 1, 1, 1}, kFlagPlaceholder);
            // Takes back the 1 pixel by which the rating was raised, before the line is ended.
            MoveBy(0, 1);
            NewLine();
            MoveBy(0, 1);
            // Bold and underline were meant for the name only; left on, they would carry over to
            // the comment, the address and the dates.
            SetBold(false);
            SetUnderlineHover(false);
            // Without this test an empty comment, as in the third row, would still end a line and
            // leave a gap above the address.
            if (*row.Comment != '\0') {
                AddText(QString::fromUtf8(row.Comment), kFlagWrap);
                NewLine();
            }
            AddText(QString::fromUtf8(row.Address), kFlagWrap);
            NewLine();
            SetTextColor(0x808080);
            AddText(QStringLiteral("Created: 12/03/2024   Modified: 01/04/2024   Called: 7 times"),
                    kFlagWrap);
        }
        UpdateView();
        // Cutting works on the selection, so the second row is selected, marked as cut, and then
        // the selection moves to the first row. In the other order the first row would be both
        // selected and cut.
        SelectOnly(items[1]);
        MarkSelectedAsCut();
        SelectOnly(items[0]);
        setFocus();
        const CHyperRect hot = GetItemRect(items[2]->Elements[1].get());
        TrackHotElement(QPoint(hot.Left + 3, hot.Top + 3));
    }

protected:
    // The base class handles the new size first; then the wrap width follows the client area and
    // the rows are wrapped again. Thus a plain resize is enough to re-flow this view.
    void resizeEvent(QResizeEvent* event) override {
        CHyperListView::resizeEvent(event);
        SetLayoutWidth(ClientSize().width());
        Reflow();
    }
};

// Both controls are children of the page and are deleted with it. The page itself has no parent,
// so the caller must delete it or hand it to a widget that takes it over.
QWidget* TextControls() {
    auto* page = new QWidget;
    page->resize(640, 300);
    page->setAutoFillBackground(true);
    auto* about = new CHyperTextControl(page);
    about->setGeometry(10, 10, 300, 280);
    about->SetHeaderBand(true);
    about->SetUnderlineHover(true);
    about->SetHoverColor(MakeColorRef(0, 0, 255));
    // Comes after setGeometry, because the layout width is taken from the control's size, and
    // before the text that wraps to it.
    about->FitLayoutToClient();
    about->SetFont(12, QStringLiteral("Verdana"), kFontBold);
    about->SetBkColor(0xFBEDE3);
    about->MoveBy(8, 10);
    about->AddText(QStringLiteral("Quorvantile"), 0);
    about->NewLine();
    about->SetFont(8, QStringLiteral("Verdana"), 0);
    about->SetBkColor(0xFFFFFF);
    about->MoveBy(0, 20);
    // The picture does not advance the position, so the paragraph starts level with it; the indent
    // of 50 keeps the text clear of the picture.
    about->AddMaskedBitmap(207, kFlagNoAdvance);
    about->SetIndent(50);
    about->AddText(QStringLiteral("Keeps your links in categories and opens them in your "
                                  "browser. This text flows beside the picture and the control "
                                  "gains a scroll bar when it no longer fits."),
                   kFlagWrap);
    about->NewLine();
    about->AddLink(QStringLiteral("Visit the home page"), 1, {}, nullptr, 0);
    about->NewLine();
    about->AddText(kHelpText, kFlagWrap);
    about->UpdateView();

    auto* list = new CHyperListControl(page);
    list->setGeometry(330, 10, 300, 280);
    list->FitLayoutToClient();
    list->SetItemSpacing(4);
    static const char* names[] = {"Garden",  "Garden > Tools",
                                  "Kitchen", "Kitchen > Knives",
                                  "Travel",  "Travel > Maps",
                                  "Music",   "Books",
                                  "Films",   "Recipes",
                                  "Sport",   "Weather",
                                  "News",    "Work"};
    for (const char* name : names) {
        list->AddItem(nullptr);
        list->AddMaskedBitmap(193, 0);
        list->MoveBy(6, 0);
        list->AddText(QString::fromUtf8(name), 0);
    }
    list->UpdateView();
    return page;
}

// Every picture with its id: bitmaps and strips, rating marks, icons, cursors.
QImage Pictures() {
    std::vector<int> ids = {147, 149, 255, 256, 189, 199, 201, 246, 259,
                            138, 170, 178, 207, 210, 212, 245, 284, 285};
    // Runs of consecutive ids are appended by loops: 180 to 188, 191 to 195 and 232 to 241, which
    // makes 42 pictures with the 18 above.
    for (int id = 180; id <= 188; ++id)
        ids.push_back(id);
    for (int id = 191; id <= 195; ++id)
        ids.push_back(id);
    for (int id = 232; id <= 241; ++id)
        ids.push_back(id);
    // Icons and cursors are loaded by functions of their own, so an id may occur here and among
    // the bitmaps too, as 182, 183 and 185 do.
    const int icons[] = {128, 130, 182, 183, 185, 216, 217, 218};
    const int cursors[] = {105, 139, 140, 164, 165, 166};
    // The height is a working size; the unused part at the bottom is cut off at the end.
    QImage image(820, 1200, QImage::Format_RGB32);
    image.fill(QColor(236, 236, 236));
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(8);
    painter.setFont(font);
    int x = 10;
    int y = 10;
    int rowHeight = 0;
    // Starts a new row when the next cell would pass the right margin: at x = 760 a width of 60
    // ends at 820, beyond 810, so x returns to 10. The 22 pixels below a row are 14 for the label
    // line and 8 of space. The caller moves x on after drawing; place only wraps and tracks the
    // tallest cell.
    auto place = [&](int width, int height) {
        if (x + width > image.width() - 10) {
            x = 10;
            y += rowHeight + 22;
            rowHeight = 0;
        }
        rowHeight = std::max(rowHeight, height);
    };
    for (int id : ids) {
        const QPixmap pixmap = LoadProgramBitmap(id);
        // Even a very narrow picture steps on by 30 + 16 = 46 pixels, which leaves room for its
        // label.
        const int width = std::max(pixmap.width(), 30);
        place(width, pixmap.height());
        painter.setPen(Qt::black);
        painter.drawText(x, y + 10,
                         QStringLiteral("%1 (%2)").arg(id).arg(ProgramStripCellCount(id)));
        // The white ground makes transparent parts of a picture stand out against the grey page.
        painter.fillRect(x, y + 14, pixmap.width(), pixmap.height(), Qt::white);
        painter.drawPixmap(x, y + 14, pixmap);
        x += width + 16;
    }
    for (int id : icons) {
        const QIcon icon = LoadProgramIcon(id);
        // Both sizes fit in the 60 pixels: the small icon ends at 16, the large one starts at 20
        // and ends at 52. The icons carry on in the row where the bitmaps stopped.
        place(60, 32);
        painter.drawText(x, y + 10, QStringLiteral("icon %1").arg(id));
        icon.paint(&painter, QRect(x, y + 14, 16, 16));
        icon.paint(&painter, QRect(x + 20, y + 14, 32, 32));
        x += 70;
    }
    for (int id : cursors) {
        const QCursor cursor = LoadProgramCursor(id);
        const QPixmap pixmap = cursor.pixmap();
        place(60, 32);
        painter.drawText(x, y + 10, QStringLiteral("cursor %1").arg(id));
        painter.fillRect(x, y + 14, 32, 32, Qt::white);
        painter.drawPixmap(x, y + 14, pixmap);
        x += 70;
    }
    painter.end();
    // Keeps the last row with its label line and some space below: with y = 500 and a row height
    // of 32 the result is 592 high. The limit stops the copy from reaching past the image.
    return image.copy(0, 0, image.width(), std::min(image.height(), y + rowHeight + 60));
}

// The file type follows from the ending of the name. Written paths go to standard output and
// failures to standard error, so the output can be read as a list of the files made.
bool Save(const QImage& image, const QString& dir, const char* name) {
    const QString path = QDir(dir).filePath(QString::fromLatin1(name));
    if (!image.save(path)) {
        std::fprintf(stderr, "gallery: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int at = static_cast<int>(args.indexOf(QStringLiteral("--screenshots")));

    // The views get their sizes here, ahead of Fill, which takes its layout width from them.
    CGalleryTextView text;
    text.resize(520, 420);
    QWidget* controls = TextControls();
    CGalleryTreeView tree;
    tree.resize(260, 360);
    CGalleryListView list;
    list.resize(520, 460);

    // If --screenshots is the last argument, with no folder after it, the tabs are shown instead.
    if (at >= 0 && at + 1 < args.size()) {
        const QString dir = args.at(at + 1);
        QDir().mkpath(dir);
        // Shown before it is filled and grabbed, so that the page is laid out for a visible
        // widget; processEvents then handles the pending events before each grab.
        text.show();
        controls->show();
        text.Fill();
        app.processEvents();
        bool ok = Save(ElementStates(), dir, "elements.png");
        // Save stands before && ok on purpose: the other way round, one failed file would keep all
        // later ones from being written.
        ok = Save(text.grab().toImage(), dir, "textview.png") && ok;
        // The same page re-flowed narrower.
        text.resize(300, 420);
        // The text view's own class here does not react to a resize, so the new width is set and
        // applied by hand; the list further down does this in its resizeEvent.
        text.SetLayoutWidth(text.ClientSize().width());
        text.Reflow();
        app.processEvents();
        ok = Save(text.grab().toImage(), dir, "textview-narrow.png") && ok;
        ok = Save(controls->grab().toImage(), dir, "controls.png") && ok;
        // The focus frame shows only in the view that has the keyboard focus: one shot each.
        tree.show();
        tree.activateWindow();
        tree.Fill();
        app.processEvents();
        ok = Save(tree.grab().toImage(), dir, "tree.png") && ok;
        list.show();
        list.activateWindow();
        list.Fill();
        app.processEvents();
        ok = Save(list.grab().toImage(), dir, "list.png") && ok;
        list.resize(300, 520);
        app.processEvents();
        ok = Save(list.grab().toImage(), dir, "list-narrow.png") && ok;
        ok = Save(Pictures(), dir, "pictures.png") && ok;
        // In this branch nothing has taken over the page, so it is deleted here. In the other
        // branch the tab widget owns it.
        delete controls;
        // A single file that could not be written is enough for exit code 1.
        return ok ? 0 : 1;
    }

    // Declared after the three views and therefore destroyed before them, at a time when they
    // would still be its children or grandchildren.
    QTabWidget tabs;
    auto addImage = [&](const QImage& image, const QString& title) {
        auto* label = new QLabel;
        label->setPixmap(QPixmap::fromImage(image));
        auto* scroll = new QScrollArea;
        // The scroll area takes over the label and the tabs take over the scroll area, so nothing
        // has to be deleted here.
        scroll->setWidget(label);
        tabs.addTab(scroll, title);
    };
    addImage(ElementStates(), QStringLiteral("Elements"));
    tabs.addTab(&text, QStringLiteral("Text view"));
    tabs.addTab(controls, QStringLiteral("Controls"));
    auto* treeAndList = new QWidget;
    auto* layout = new QHBoxLayout(treeAndList);
    // Adding the views makes them children of treeAndList. The stretch factors give the list twice
    // the tree's share of the width.
    layout->addWidget(&tree, 1);
    layout->addWidget(&list, 2);
    tabs.addTab(treeAndList, QStringLiteral("Tree and list"));
    addImage(Pictures(), QStringLiteral("Pictures"));
    tabs.resize(900, 600);
    tabs.show();
    // Filled after tabs.show(), so that the tabs have been laid out; if the list gets another size
    // later, its resizeEvent wraps the rows again.
    text.Fill();
    tree.Fill();
    list.Fill();
    // The result is held back because the views must be released after the event loop ends and
    // before the tabs are destroyed on return.
    const int result = app.exec();
    // The tab widget would delete its pages; these views live on the stack.
    for (QWidget* page :
         {static_cast<QWidget*>(&text), static_cast<QWidget*>(&tree), static_cast<QWidget*>(&list)})
        page->setParent(nullptr);
    return result;
}

/*
 * Lets the user choose the start mode and previews the selection that belongs to it. The document
 * is read but not changed: pressing the button just sets UseCurrent, which the sheet queries later
 * together with the radio state. Each redraw goes through DrawSelection, which picks the
 * selection, and DrawDescription, which turns it into text and pictures. The page keeps a
 * reference to the document, so the document must outlive it.
 */
#include "ui/views/ConfigStartupPage.h"

#include "core/collection/Keyword.h"
#include "core/collection/Selection.h"
#include "core/collection/StringTable.h"
#include "core/document/QuorvantileDoc.h"
#include "ui/views/CategoryPathControl.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qv {

namespace {

constexpr unsigned SettingsHelpContext = 17;
constexpr int PictureDrop = 4; // the picture sits this much lower than the names

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The view's length is passed along because a string_view need not end in a null character.
QString Text(int id) {
    const std::string_view text = LoadString(id);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

CConfigStartupPage::CConfigStartupPage(const CQuorvantileDoc& document, QWidget* parent)
    : CHelpPropertyPage(SettingsHelpContext, QStringLiteral("Startup"), parent),
      BeforeExit(new QRadioButton(QStringLiteral("Start with selection &before exit"))),
      StartWith(new QRadioButton(QStringLiteral("Start &with:"))),
      Selection(new CCategoryPathControl),
      SetCurrent(new QPushButton(QStringLiteral("&Set current selection"))), Document(document) {
    BeforeExit->setObjectName(QStringLiteral("beforeExit"));
    StartWith->setObjectName(QStringLiteral("startWith"));
    Selection->setObjectName(QStringLiteral("startupSelection"));
    SetCurrent->setObjectName(QStringLiteral("setCurrent"));
    auto* group = new QButtonGroup(this);
    group->addButton(BeforeExit);
    group->addButton(StartWith);

    auto* box = new QGroupBox(QStringLiteral("Startup"));
    auto* boxLayout = new QGridLayout(box);
    boxLayout->addWidget(BeforeExit, 0, 0, 1, 2);
    boxLayout->addWidget(StartWith, 1, 0, 1, 2);
    Selection->setFixedHeight(Selection->sizeHint().height());
    boxLayout->addWidget(Selection, 2, 0, 1, 2);
    boxLayout->addWidget(SetCurrent, 3, 1, Qt::AlignRight);
    boxLayout->setColumnMinimumWidth(0, 20);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addStretch(1);

    const bool fixed = Document.StartWithFixedSelection();
    (fixed ? StartWith : BeforeExit)->setChecked(true);
    // The fixed mode can't be chosen until there is a selection to start with: either the document
    // is already in that mode, or OnSetCurrentSelection enables the button.
    StartWith->setEnabled(fixed);
    connect(SetCurrent, &QPushButton::clicked, this, &CConfigStartupPage::OnSetCurrentSelection);
    DrawSelection();
}

bool CConfigStartupPage::StartWithFixedSelection() const {
    return StartWith->isChecked();
}

void CConfigStartupPage::OnSetCurrentSelection() {
    // Set before DrawSelection, which reads it to decide which selection to show.
    UseCurrent = true;
    StartWith->setEnabled(true);
    StartWith->setChecked(true);
    DrawSelection();
}

// A newly taken selection wins over the stored one. With neither, the field is left empty. The
// choice depends on the document's mode and not on the radio buttons, so switching between them
// does not alter the preview.
void CConfigStartupPage::DrawSelection() {
    Selection->DeleteAllItems();
    if (UseCurrent) {
        DrawDescription(Document.CurrentSelection());
    } else if (Document.StartWithFixedSelection()) {
        DrawDescription(Document.StartupSelection());
    }
    Selection->UpdateView();
    Selection->viewport()->update();
}

// Moves right by shift and down by 4, adds the picture, then moves 2 right and 4 up, so the name
// that follows has a small gap and is back at text height.
void CConfigStartupPage::AddCategoryPicture(int shift) {
    Selection->MoveBy(shift, PictureDrop);
    Selection->AddMaskedBitmap(CCategoryPathControl::kCategoryBitmap, 0);
    Selection->MoveBy(2, -PictureDrop);
}

// Appends one selection to the field; clearing before and updating after are left to
// DrawSelection. The kinds are tested in a fixed order: a search first, then the category tree,
// and what remains is a letter with names.
void CConfigStartupPage::DrawDescription(const CSelection& selection) {
    CCategoryPathControl& text = *Selection;
    // Switches bold off again so that the names added afterwards are plain.
    const auto bold = [&text](const QString& words) {
        text.SetBold(true);
        text.AddText(words, 0);
        text.SetBold(false);
    };
    if (selection.Search) {
        text.AddText(QStringLiteral("'%1'").arg(Q(selection.SearchText)), 0);
        for (const std::string& name : selection.Names) {
            AddCategoryPicture(4);
            text.AddText(Q(name), 0);
        }
        return;
    }
    if (selection.Hierarchical) {
        // A path is drawn for exactly one category. None or several give null, and then just the
        // bold heading is shown.
        const CKeyword* single =
            selection.Keywords.GetCount() == 1 ? selection.Keywords.GetHead() : nullptr;
        if (selection.RecycleBin) {
            AddCategoryPicture(1);
            bold(Text(ids::RecycleBin));
            if (single != nullptr) {
                for (const CKeyword* step : single->PathFromTop()) {
                    // 1 here and 3 in the picture's shift put 4 pixels before each step.
                    text.MoveBy(1, 0);
                    AddCategoryPicture(3);
                    text.AddText(Q(step->Name), 0);
                }
            }
            return;
        }
        if (single == nullptr) {
            bold(Text(ids::Categories));
            return;
        }
        bool first = true;
        for (const CKeyword* step : single->PathFromTop()) {
            // From the second step on, 3 and 1 add up to the same distance of 4; the first picture
            // gets just 1.
            if (!first) {
                text.MoveBy(3, 0);
            }
            AddCategoryPicture(1);
            text.AddText(Q(step->Name), 0);
            first = false;
        }
        return;
    }
    // A blank letter means there is nothing to describe, so the field stays empty.
    if (selection.Letter == ' ') {
        return;
    }
    bold(QString(QLatin1Char(selection.Letter)));
    bool first = true;
    for (const std::string& name : selection.Names) {
        // With letter B and two names, the first picture comes 3 pixels after the bold B and the
        // second 1 + 3 = 4 after the first name.
        if (!first) {
            text.MoveBy(1, 0);
        }
        AddCategoryPicture(3);
        text.AddText(Q(name), 0);
        first = false;
    }
}

} // namespace qv

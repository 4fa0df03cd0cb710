/*
 * Asks whether to go on with a link although others like it exist, and lists those others. A fixed
 * table gives each dialog id its title, question and list label. The constructor looks the id up
 * and lays out header, list and buttons; Ask runs the dialog modally and reduces the outcome to a
 * bool.
 */
#include "ui/views/LinksQuestionDialog.h"

#include "core/platform/SheetPrompts.h"
#include "ui/views/DialogHeader.h"
#include "ui/views/LinkListControl.h"
#include "ui/views/SheetHelp.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace qv {

namespace {

struct SQuestion {
    int Id;
    const char* Title;
    const char* Text;
    const char* ListLabel;
};

// A new question needs a row here as well as its id, since the wording is found through this table
// alone.
constexpr SQuestion Questions[] = {
    {dialogs::InsertSameNameLink, "Existing Link",
     "A link with the same name already exists in the category. Do you still want to insert "
     "the link?",
     "Existing link:"},
    {dialogs::UpdateSameNameLink, "Existing Link",
     "A link with the same name already exists in the category. Do you still want to update "
     "the link?",
     "Existing link:"},
    {dialogs::InsertSimilarLinks, "Similar Links",
     "Similar links with the same name or address already exist in the Quorvantile. Do you "
     "still want to insert the link?",
     "Similar links:"},
    {dialogs::UpdateSimilarLinks, "Similar Links",
     "Similar links with the same name or address already exist in the Quorvantile. Do you "
     "still want to update the link?",
     "Similar links:"},
};

// An id that is not in the table gets the first row, so the reference is valid for every id. It
// points into static data and can be kept.
const SQuestion& QuestionOf(int id) {
    for (const SQuestion& question : Questions) {
        if (question.Id == id)
            return question;
    }
    return Questions[0];
}

} // namespace

CLinksQuestionDialog::CLinksQuestionDialog(int dialogId, const CHyperlinkList& links,
                                           const CDisplaySettings& display, QWidget* parent)
    : CHelpDialog(LinkSheetHelp, parent), Text(QString::fromUtf8(QuestionOf(dialogId).Text)),
      List(new CLinkListControl(this)) {
    const SQuestion& question = QuestionOf(dialogId);
    setWindowTitle(QString::fromUtf8(question.Title));
    // The id makes the object name distinct for each question: 216 gives Dialog216.
    setObjectName(QStringLiteral("Dialog%1").arg(dialogId));
    QHBoxLayout* top = MakeDialogHeader(*this, QStyle::SP_MessageBoxQuestion, Text);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, this);
    buttons->button(QDialogButtonBox::Yes)->setDefault(true);
    // Yes ends in accept and No in reject, which is what lets Ask tell them apart by comparing
    // with Accepted.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(new QLabel(QString::fromUtf8(question.ListLabel), this));
    // The stretch factor gives the list the spare height when the dialog grows, as the label and
    // buttons have none.
    layout->addWidget(List, 1);
    layout->addWidget(buttons);
    resize(460, 320);
    List->ShowLinks(links, display);
}

bool CLinksQuestionDialog::Ask(int dialogId, const CHyperlinkList& links,
                               const CDisplaySettings& display, QWidget* parent) {
    CLinksQuestionDialog dialog(dialogId, links, display, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace qv

/*
 * Lets the user pick an import source and a destination category, and hands both to the caller
 * once the dialog closes with OK. Each format change ends in OnFormatChanged, which redraws the
 * place line and the profile list. Nothing is read from those widgets until accept, which checks
 * the name, stores the choices, asks about an existing category and then has TakeSource fill
 * SourcePath. A preset file or folder bypasses both the place list and the file question as long
 * as its own format stays selected.
 */
#include "ui/exchange/ImportDialog.h"

#include "core/collection/ProfileKeys.h"
#include "core/collection/StringTable.h"
#include "core/document/QuorvantileDoc.h"
#include "core/exchange/ExchangeFormat.h"
#include "core/exchange/ExchangeTexts.h"
#include "core/platform/Profile.h"
#include "core/platform/Prompts.h"
#include "ui/exchange/ExchangeFileChooser.h"
#include "ui/exchange/ExchangeFormatChoice.h"
#include "ui/exchange/ExchangePlaces.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

namespace {

constexpr unsigned ImportHelpContext = 15;

} // namespace

CImportDialog::CImportDialog(CQuorvantileDoc& document, CProfile& profile, CPrompts& prompts,
                             CExchangeFileChooser& files, const std::string& home, QWidget* parent)
    : CHelpDialog(ImportHelpContext, parent),
      Formats(new CExchangeFormatChoice(QStringLiteral("Source"))), Place(new QLabel),
      PlaceChoice(new QComboBox), Category(new QLineEdit), Document(document), Settings(profile),
      Prompts(prompts), Files(files), Home(home) {
    setWindowTitle(QStringLiteral("Import"));
    Place->setObjectName(QStringLiteral("place"));
    Place->setWordWrap(true);
    PlaceChoice->setObjectName(QStringLiteral("placeChoice"));
    Category->setObjectName(QStringLiteral("category"));

    // The place line and the profile list go inside the format group, below its own rows. With 5
    // rows already there, they land in rows 5 and 6, each across both columns.
    auto* sourceLayout = qobject_cast<QGridLayout*>(Formats->layout());
    const int rows = sourceLayout->rowCount();
    sourceLayout->addWidget(Place, rows, 0, 1, 2);
    sourceLayout->addWidget(PlaceChoice, rows + 1, 0, 1, 2);

    auto* destination = new QGroupBox(QStringLiteral("Destination Category"));
    auto* destinationLayout = new QHBoxLayout(destination);
    auto* label = new QLabel(QStringLiteral("&Category:"));
    label->setBuddy(Category);
    destinationLayout->addWidget(label);
    destinationLayout->addWidget(Category, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                         QDialogButtonBox::Help);
    connect(buttons, &QDialogButtonBox::accepted, this, &CImportDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CImportDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, &CImportDialog::OnHelp);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Formats);
    layout->addWidget(destination);
    layout->addWidget(buttons);

    // A format without a reader is disabled with no reason given, and a browser format without
    // profiles is disabled with its own reason text. A favorites format stays enabled even if its
    // folder is not found.
    for (const CExchangeFormat& format : ExchangeFormats()) {
        if (format.MakeReader == nullptr) {
            Formats->Disable(format.Number, {});
        } else if (format.Source == EExchangeSource::BrowserProfile &&
                   FindExchangePlaces(format, Settings, Home).empty()) {
            Formats->Disable(format.Number, QString::fromUtf8(format.NoPlaceReason));
        }
    }
    connect(Formats, &CExchangeFormatChoice::Changed, this, &CImportDialog::OnFormatChanged);
    Formats->Select(Settings.GetInt(profile::SectionSettings, profile::LastImportType, 0));
    const std::string folder =
        Settings.GetString(profile::SectionSettings, profile::LastImportFolder, "");
    Category->setText(QString::fromStdString(folder.empty() ? texts::DefaultImportFolder : folder));
    // Called directly so that the place line matches the selection even if Select did not emit
    // Changed, for instance because the format was already the selected one.
    OnFormatChanged();
}

// The address of format is kept and later compared with Format(), so it must be the very object
// the format choice returns, not a copy, and must outlive the dialog. The preset is stored before
// Select, so a Changed signal sent from there already finds it.
void CImportDialog::PresetFile(const CExchangeFormat& format, const QString& path) {
    PresetFormat = &format;
    PresetPath = path;
    Formats->Select(format.Number);
    OnFormatChanged();
}

const CExchangeFormat& CImportDialog::Format() const {
    return Formats->Selected();
}

QString CImportDialog::CategoryName() const {
    return Category->text();
}

void CImportDialog::OnFormatChanged() {
    const CExchangeFormat& format = Format();
    // Choosing another format brings back the ordinary place line without dropping the preset;
    // returning to the preset's format shows its path again.
    if (PresetFormat != nullptr && &format == PresetFormat) {
        Place->setText((format.Source == EExchangeSource::File ? QStringLiteral("File: ")
                                                               : QStringLiteral("Folder: ")) +
                       PresetPath);
        Place->show();
        PlaceChoice->hide();
        return;
    }
    ShowPlaces(format, Settings, Home, *Place, *PlaceChoice);
}

// Fills SourcePath for the selected format. False means that the user gave up the file question,
// and SourcePath then keeps its former value.
bool CImportDialog::TakeSource() {
    const CExchangeFormat& format = Format();
    if (PresetFormat == &format) {
        SourcePath = PresetPath;
        return true;
    }
    switch (format.Source) {
    case EExchangeSource::File:
        if (const std::optional<QString> path = Files.OpenFile(this, format)) {
            SourcePath = *path;
            return true;
        }
        return false;
    case EExchangeSource::FavoritesFolder:
    case EExchangeSource::BrowserProfile:
        // The place may be empty here and still counts as taken, so the caller has to check
        // Source() for that.
        SourcePath = ChosenPlace(format, Settings, Home, *PlaceChoice);
        return true;
    }
    return false;
}

// The steps run from cheap to costly: an empty name stops before anything is stored, and the file
// is asked for last, so nobody picks a file only to decline the category question afterwards. Each
// early return leaves the dialog open for another try.
void CImportDialog::accept() {
    const std::string name = CategoryName().toStdString();
    if (name.empty()) {
        (void)Prompts.ShowMessage({texts::EntryRequired, EButtons::Ok, EIcon::Warning, 0});
        return;
    }
    // Remembered even when a question below keeps the dialog open.
    Settings.SetInt(profile::SectionSettings, profile::LastImportType, Format().Number);
    Settings.SetString(profile::SectionSettings, profile::LastImportFolder, name);
    // The null parent makes this a search among the top-level categories. The question appears
    // just for a name found there, and any answer but Yes, including closing the box, returns to
    // the dialog.
    if (Document.FindChildKeyword(nullptr, name) != nullptr &&
        Prompts.ShowMessage({texts::CategoryExists, EButtons::YesNo, EIcon::Question,
                             ids::ImportKeywordExists}) != EAnswer::Yes) {
        return;
    }
    if (!TakeSource()) {
        return;
    }
    CHelpDialog::accept();
}

} // namespace qv

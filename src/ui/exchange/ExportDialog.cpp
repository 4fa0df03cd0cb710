/*
 * Lets the user pick an export format and works out where the export goes. A change of format runs
 * OnFormatChanged, which refreshes the place shown and decides whether the folder name can be
 * edited. OK goes through accept, which saves the choices and then takes one of two ways to fill
 * DestinationPath: CheckFavoritesFolder for the favorites, the file chooser for the rest. A
 * refusal or a cancelled chooser leaves the dialog open.
 */
#include "ui/exchange/ExportDialog.h"

#include "core/collection/ProfileKeys.h"
#include "core/exchange/ExchangeFormat.h"
#include "core/exchange/ExchangeTexts.h"
#include "core/exchange/FavoritesImporter.h"
#include "core/exchange/FileName.h"
#include "core/platform/Profile.h"
#include "core/platform/Prompts.h"
#include "ui/exchange/ExchangeFileChooser.h"
#include "ui/exchange/ExchangeFormatChoice.h"
#include "ui/exchange/ExchangePlaces.h"
#include "ui/hyperview/ProgramImages.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace qv {

namespace {

constexpr unsigned ExportHelpContext = 16;
constexpr int FolderPicture = 183;

} // namespace

// The widgets are created without a parent here; the layouts below hand them to the dialog, which
// then deletes them.
CExportDialog::CExportDialog(CProfile& profile, CPrompts& prompts, CExchangeFileChooser& files,
                             const std::string& home, QWidget* parent)
    : CHelpDialog(ExportHelpContext, parent),
      Formats(new CExchangeFormatChoice(QStringLiteral("Destination"))), Place(new QLabel),
      PlaceChoice(new QComboBox), Folder(new QLineEdit), Settings(profile), Prompts(prompts),
      Files(files), Home(home) {
    setWindowTitle(QStringLiteral("Export"));
    Place->setObjectName(QStringLiteral("place"));
    Place->setWordWrap(true);
    PlaceChoice->setObjectName(QStringLiteral("placeChoice"));
    Folder->setObjectName(QStringLiteral("folder"));

    auto* sourceLayout = qobject_cast<QGridLayout*>(Formats->layout());
    // Read once before anything is added, since adding a widget makes the grid grow. With 4 rows
    // present, the place goes into row 4 and its choice into row 5.
    const int rows = sourceLayout->rowCount();
    sourceLayout->addWidget(Place, rows, 0, 1, 2);
    sourceLayout->addWidget(PlaceChoice, rows + 1, 0, 1, 2);

    auto* destination = new QGroupBox(QStringLiteral("Destination Folder"));
    auto* destinationLayout = new QHBoxLayout(destination);
    auto* picture = new QLabel;
    picture->setPixmap(LoadProgramIcon(FolderPicture).pixmap(32, 32));
    destinationLayout->addWidget(picture);
    destinationLayout->addWidget(Folder, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                         QDialogButtonBox::Help);
    connect(buttons, &QDialogButtonBox::accepted, this, &CExportDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CExportDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, &CExportDialog::OnHelp);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Formats);
    layout->addWidget(destination);
    layout->addWidget(buttons);

    // A format without an export function cannot be written, so it is not offered.
    for (const CExchangeFormat& format : ExchangeFormats()) {
        if (format.Export == nullptr) {
            Formats->Hide(format.Number);
        }
    }
    connect(Formats, &CExchangeFormatChoice::Changed, this, &CExportDialog::OnFormatChanged);
    Formats->Select(Settings.GetInt(profile::SectionSettings, profile::LastExportType, 0));
    // Called directly so that the place and folder fields are filled at the start, whether or not
    // Select reported a change.
    OnFormatChanged();
}

const CExchangeFormat& CExportDialog::Format() const {
    return Formats->Selected();
}

QString CExportDialog::FolderName() const {
    return Folder->text();
}

void CExportDialog::OnFormatChanged() {
    const CExchangeFormat& format = Format();
    ShowPlaces(format, Settings, Home, *Place, *PlaceChoice);
    if (format.Source != EExchangeSource::FavoritesFolder) {
        Folder->clear();
        Folder->setEnabled(false);
        return;
    }
    Folder->setEnabled(true);
    // A name already typed is kept. The field is empty at the start and after a visit to another
    // format, and is then filled from the settings; a name typed but not yet confirmed with OK is
    // lost by such a visit.
    if (Folder->text().isEmpty()) {
        Folder->setText(QString::fromStdString(
            Settings.GetString(profile::SectionSettings, profile::LastExportFolder,
                               profile::DefaultLastExportFolder)));
    }
}

// Checks run from cheap to costly: name present, name allowed, favorites folder found, and last
// the question about an existing folder. DestinationPath is set after all of them pass, so a
// refusal leaves it as it was.
bool CExportDialog::CheckFavoritesFolder() {
    const std::string name = FolderName().toStdString();
    const auto warn = [this](const std::string& text) {
        (void)Prompts.ShowMessage({text, EButtons::Ok, EIcon::Warning, 0});
        return false;
    };
    if (name.empty()) {
        return warn(texts::EntryRequired);
    }
    // Leading or trailing blanks are refused too: the folder would get another name.
    if (MakeFileName(name) != name) {
        return warn(texts::FolderNameNotAllowed);
    }
    const QString favorites = ChosenPlace(Format(), Settings, Home, *PlaceChoice);
    if (favorites.isEmpty() || !IsFolder(favorites.toStdString())) {
        return warn(texts::FavoritesNotFound);
    }
    // The question is asked just when the folder exists; an answer other than Yes goes back to the
    // dialog.
    if (IsFolder(JoinPath(favorites.toStdString(), name)) &&
        Prompts.ShowMessage({texts::FolderExists, EButtons::YesNo, EIcon::Question, 0}) !=
            EAnswer::Yes) {
        return false;
    }
    // This is the favorites folder itself, without the new folder's name; the caller gets that
    // from FolderName.
    DestinationPath = favorites;
    return true;
}

void CExportDialog::accept() {
    const CExchangeFormat& format = Format();
    // Saved before the checks, so the choices are remembered even if the dialog stays open or is
    // cancelled afterwards.
    Settings.SetInt(profile::SectionSettings, profile::LastExportType, format.Number);
    // The field is blank for formats other than the favorites; saving that would wipe the
    // remembered name.
    if (!FolderName().isEmpty()) {
        Settings.SetString(profile::SectionSettings, profile::LastExportFolder,
                           FolderName().toStdString());
    }
    if (format.Source == EExchangeSource::FavoritesFolder) {
        if (!CheckFavoritesFolder()) {
            return;
        }
    } else if (const std::optional<QString> path = Files.SaveFile(this, format)) {
        DestinationPath = *path;
    } else {
        return;
    }
    CHelpDialog::accept();
}

} // namespace qv

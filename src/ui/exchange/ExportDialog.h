#pragma once

#include "ui/help/HelpDialog.h"

#include <string>

class QComboBox;
class QLabel;
class QLineEdit;

namespace qv {

class CExchangeFileChooser;
class CExchangeFormatChoice;
class CProfile;
class CPrompts;
struct CExchangeFormat;

// "Export": the destination format and, for the favorites, the name of the folder to write
// into (emptied and disabled for every other format). OK remembers the choices and checks the
// folder name, or asks for the file to write.
class CExportDialog : public CHelpDialog {
    Q_OBJECT
public:
    CExportDialog(CProfile& profile, CPrompts& prompts, CExchangeFileChooser& files,
                  const std::string& home, QWidget* parent = nullptr);

    [[nodiscard]] const CExchangeFormat& Format() const;
    [[nodiscard]] QString FolderName() const;
    // The file to write, or the favorites folder.
    [[nodiscard]] const QString& Destination() const { return DestinationPath; }

    CExchangeFormatChoice* Formats;
    QLabel* Place;
    QComboBox* PlaceChoice;
    QLineEdit* Folder;

public Q_SLOTS:
    void accept() override;

private:
    void OnFormatChanged();
    [[nodiscard]] bool CheckFavoritesFolder();

    CProfile& Settings;
    CPrompts& Prompts;
    CExchangeFileChooser& Files;
    std::string Home;
    QString DestinationPath;
};

} // namespace qv

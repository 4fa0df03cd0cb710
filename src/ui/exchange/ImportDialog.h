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
class CQuorvantileDoc;
struct CExchangeFormat;

// "Import": the source format, where it is (the favorites folder, a browser profile, or a
// file asked for on OK) and the destination category. OK remembers the choices, asks before
// filing into an existing top-level category and, for a file format, asks for the file.
class CImportDialog : public CHelpDialog {
    Q_OBJECT
public:
    CImportDialog(CQuorvantileDoc& document, CProfile& profile, CPrompts& prompts,
                  CExchangeFileChooser& files, const std::string& home, QWidget* parent = nullptr);

    // A file chosen before the dialog opened (dropped, or named on the command line): its
    // format is selected and OK imports it without asking for a file.
    void PresetFile(const CExchangeFormat& format, const QString& path);

    [[nodiscard]] const CExchangeFormat& Format() const;
    [[nodiscard]] QString CategoryName() const;
    // The file, folder or profile to read; empty for a favorites folder that was not found.
    [[nodiscard]] const QString& Source() const { return SourcePath; }

    CExchangeFormatChoice* Formats;
    QLabel* Place;          // where the chosen format reads from
    QComboBox* PlaceChoice; // the profiles of a browser format
    QLineEdit* Category;

public Q_SLOTS:
    void accept() override;

private:
    void OnFormatChanged();
    [[nodiscard]] bool TakeSource();

    CQuorvantileDoc& Document;
    CProfile& Settings;
    CPrompts& Prompts;
    CExchangeFileChooser& Files;
    std::string Home;
    const CExchangeFormat* PresetFormat = nullptr;
    QString PresetPath;
    QString SourcePath;
};

} // namespace qv

#pragma once

#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace qv {

class CExchangeFileChooser;
class CExchangeProgress;
class CProfile;
class CQuorvantileDoc;

// File > Import and File > Export: the dialogs, then the run of the chosen format with its
// questions, progress, report and save. Also the import of a file the user dropped on the
// window or named on the command line.
class CExchangeCommands {
public:
    CExchangeCommands(CQuorvantileDoc& document, CProfile& profile, QWidget& window,
                      CExchangeFileChooser& files, std::string home);

    void OnImport();
    void OnExport();
    // The Import dialog with the file's format (recognised from what it holds) and the file
    // filled in; a file no format knows opens the dialog as File > Import does.
    void OnImportFile(const QString& path);

    // Tests see each progress before the run starts (to shorten its delay).
    void SetProgressHook(std::function<void(CExchangeProgress&)> hook) {
        ProgressHook = std::move(hook);
    }

private:
    void Import(const QString& presetPath);

    CQuorvantileDoc& Document;
    CProfile& Settings;
    QWidget& Window;
    CExchangeFileChooser& Files;
    std::string Home;
    std::function<void(CExchangeProgress&)> ProgressHook;
};

} // namespace qv

#pragma once

#include "ui/help/HelpFrame.h"

#include <QObject>
#include <QPointer>

#include <string>

class QWidget;

namespace qv {

class CProfile;
class CShell;

// Opens the help window or brings it forward at a topic. There is at most one help window; it
// lives until the user closes it. Closing the main window closes the help window first, and is
// refused while one of the help window's dialogs is open.
class CHelpWindowHost : public QObject {
    Q_OBJECT
public:
    // helpFile: the help file to show; empty: the one installed with the program.
    CHelpWindowHost(CProfile& profile, CShell& shell, QWidget* mainWindow,
                    std::string helpFile = {});
    ~CHelpWindowHost() override;

    void ShowHelp(unsigned context);
    [[nodiscard]] CHelpFrame* Frame() const { return Window; }

    // Beside the executable, or in the data folder of an installed program.
    [[nodiscard]] static std::string FindHelpFile();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowMainWindow();

    CProfile& Profile;
    CShell& Shell;
    QPointer<QWidget> MainWindow;
    std::string HelpFile;
    QPointer<CHelpFrame> Window;
};

} // namespace qv

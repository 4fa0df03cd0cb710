#pragma once

#include "ui/help/HelpDialog.h"

namespace qv {

class CAboutText;
class CHyperTextControl;
class CQuorvantileDoc;
class CShell;

// "About Quorvantile": the version, the size of the collection as it is when the box opens,
// and the project's contact lines, whose web and mail addresses open with the desktop.
class CAboutDialog : public CHelpDialog {
    Q_OBJECT
public:
    CAboutDialog(const CQuorvantileDoc& document, CShell& shell, QWidget* parent = nullptr);

    [[nodiscard]] CHyperTextControl& Text() const;

    // The project's contact lines.
    static constexpr const char* WebAddress = "https://www.quorvantile.example";
    static constexpr const char* SupportAddress = "support@quorvantile.example";

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Fill();
    // Grows the box until its whole text shows without scroll bars.
    void FitToContent();

    const CQuorvantileDoc& Document;
    CAboutText* Content;
    bool Filled = false;
};

} // namespace qv

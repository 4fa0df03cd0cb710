#pragma once

#include "core/platform/Prompts.h"
#include "core/platform/Shell.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

namespace qv {

// Opens addresses through the desktop (QDesktopServices), which hands them to the default
// browser or to whatever opener was installed for the scheme. An address the desktop cannot
// take fails at once; an opener that fails later reports it here, and the failure handler
// tells the user.
class CQtShell : public QObject, public CShell {
    Q_OBJECT
public:
    using FailureHandler = std::function<void(const QString& address)>;

    explicit CQtShell(QObject* parent = nullptr);

    [[nodiscard]] bool OpenAddress(const std::string& address) override;
    // What an address becomes for the desktop; an invalid URL when it cannot be opened.
    [[nodiscard]] static QUrl UrlOf(const std::string& address);

    // The message shown when an address could not be opened (8032).
    [[nodiscard]] static CMessage OpenFailureMessage();

    void SetFailureHandler(FailureHandler handler);
    // An opener that failed after accepting the address calls this.
    void ReportLaterFailure(const QString& address);

private:
    FailureHandler OnFailure;
};

} // namespace qv

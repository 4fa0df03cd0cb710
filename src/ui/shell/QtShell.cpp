#include "ui/shell/QtShell.h"

#include "core/collection/StringTable.h"

#include <QDesktopServices>
#include <QRegularExpression>

#include <utility>

namespace qv {

CQtShell::CQtShell(QObject* parent) : QObject(parent) {}

QUrl CQtShell::UrlOf(const std::string& address) {
    const QString text = QString::fromStdString(address).trimmed();
    if (text.isEmpty()) {
        return {};
    }
    // With a scheme the address is taken as written (blanks and the like tolerated); without
    // one it is what people type, "www.example.com", and the desktop needs a scheme added.
    static const QRegularExpression withScheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+-]*:"));
    const QUrl url = withScheme.match(text).hasMatch() ? QUrl(text, QUrl::TolerantMode)
                                                       : QUrl::fromUserInput(text);
    if (!url.isValid() || url.scheme().isEmpty()) {
        return {};
    }
    // Schemes that run code are not what a link collection opens, and a browser's own
    // query addresses (place: from Firefox exports) mean nothing outside that browser.
    static const QStringList refused{QStringLiteral("javascript"), QStringLiteral("data"),
                                     QStringLiteral("vbscript"), QStringLiteral("place")};
    if (refused.contains(url.scheme().toLower())) {
        return {};
    }
    return url;
}

bool CQtShell::OpenAddress(const std::string& address) {
    const QUrl url = UrlOf(address);
    if (!url.isValid()) {
        return false;
    }
    return QDesktopServices::openUrl(url);
}

void CQtShell::OpenAddressThen(const std::string& address, std::function<void(bool)> done) {
    Reason.clear();
    const QUrl url = UrlOf(address);
    if (!url.isValid()) {
        done(false);
        return;
    }
    if (Launch && LaunchedSchemes.contains(url.scheme().toLower())) {
        Launch(url, std::move(done));
        return;
    }
    done(QDesktopServices::openUrl(url));
}

void CQtShell::SetLauncher(Launcher launcher, QStringList schemes) {
    Launch = std::move(launcher);
    LaunchedSchemes = std::move(schemes);
}

CMessage CQtShell::OpenFailureMessage() {
    constexpr int id = 8032;
    CMessage message;
    message.Text = std::string(LoadString(id));
    message.Buttons = EButtons::Ok;
    message.HelpId = id;
    return message;
}

void CQtShell::SetFailureHandler(FailureHandler handler) {
    OnFailure = std::move(handler);
}

std::string CQtShell::FailureReason() const {
    return Reason;
}

void CQtShell::NoteNoProgramToOpen() {
    Reason = std::string(LoadString(ids::NoProgramToOpen));
}

void CQtShell::ReportLaterFailure(const QString& address) {
    if (OnFailure) {
        OnFailure(address);
    }
}

} // namespace qv

/*
 * Asks for the file to import from or export to, and fits the desktop's dialogs to an exchange
 * format by converting its filter and completing a saved name. Opening takes one dialog, while
 * saving repeats until a name is settled or the user cancels. The steps of saving that need the
 * user are virtual, so a subclass can replace them and keep the loop's rules.
 */
#include "ui/exchange/ExchangeFileChooser.h"

#include "core/exchange/ExchangeFormat.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

namespace qv {

QString CExchangeFileChooser::QtFilter(const char* filter) {
    // "Name (shown)|patterns|Name|patterns||": pairs of a name and its patterns. Qt reads the
    // patterns from the parentheses of the name, separated by blanks, so the name is rebuilt
    // from the patterns; "*.*" means every file, which on this system is "*".
    const QStringList parts = QString::fromUtf8(filter).split(QLatin1Char('|'));
    QStringList filters;
    // For "HTML Files (*.htm;*.html)|*.htm;*.html|All Files (*.*)|*.*||" the split gives six
    // parts, the last two empty. The pairs at 0 and 2 become "HTML Files (*.htm *.html);;All Files
    // (*)", and the empty name at 4 ends the loop. Testing i + 1 keeps a name without patterns
    // from reading past the list.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty()) {
            break;
        }
        QString name = parts[i];
        if (const int open = name.indexOf(QStringLiteral(" (")); open >= 0) {
            name.truncate(open);
        }
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString trimmed = pattern.trimmed();
            patterns << (trimmed == QStringLiteral("*.*") ? QStringLiteral("*") : trimmed);
        }
        filters << name + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

QString CExchangeFileChooser::WithExtension(const QString& path, const CExchangeFormat& format) {
    // Any suffix counts, not just the format's: with the extension "htm", "links" becomes
    // "links.htm", but "links.txt" stays as it is. An empty path stays empty.
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) {
        return path;
    }
    return path + QLatin1Char('.') + QString::fromUtf8(format.DefaultExtension);
}

std::optional<QString> CExchangeFileChooser::OpenFile(QWidget* parent,
                                                      const CExchangeFormat& format) {
    const QString path = QFileDialog::getOpenFileName(parent, QStringLiteral("Open"),
                                                      QDir::homePath(), QtFilter(format.Filter));
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return path;
}

std::optional<QString> CExchangeFileChooser::SaveFile(QWidget* parent,
                                                      const CExchangeFormat& format) {
    QString start;
    for (;;) {
        const std::optional<QString> chosen = ChooseSaveName(parent, format, start);
        if (!chosen) {
            return std::nullopt;
        }
        // The desktop's dialog asked before replacing the file as it was named there; with the
        // extension added it names another file, which may be there too.
        const QString path = WithExtension(*chosen, format);
        // An unchanged name was already confirmed in the dialog, so asking again would put the
        // same question twice. Only a completed name that exists needs ConfirmReplace().
        if (path == *chosen || !QFileInfo::exists(path) || ConfirmReplace(parent, path)) {
            return path;
        }
        // After a refusal the dialog reopens on the completed name. Accepting it unchanged then
        // leaves nothing to add, so the dialog's own question covers it.
        start = path;
    }
}

std::optional<QString> CExchangeFileChooser::ChooseSaveName(QWidget* parent,
                                                            const CExchangeFormat& format,
                                                            const QString& start) {
    // An empty start, as on the first round, proposes the format's file name in the home folder.
    const QString path = QFileDialog::getSaveFileName(
        parent, QStringLiteral("Save As"),
        start.isEmpty() ? QDir::home().filePath(QString::fromUtf8(format.DefaultFileName)) : start,
        QtFilter(format.Filter));
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return path;
}

bool CExchangeFileChooser::ConfirmReplace(QWidget* parent, const QString& path) {
    // Closing the box without choosing Yes counts as a refusal.
    return QMessageBox::question(parent, QStringLiteral("Save As"),
                                 QStringLiteral("The file '%1' already exists. Do you want to "
                                                "replace it?")
                                     .arg(QDir::toNativeSeparators(path))) == QMessageBox::Yes;
}

} // namespace qv

#include "ui/shell/QtProfile.h"

#include "core/collection/ProfileKeys.h"

namespace qv {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// QSettings treats '/' and '\' in a key as group separators; the program's keys have
// neither, but a section and key are always joined explicitly so that nothing else does.
QString Path(const std::string& section, const std::string& key) {
    return Q(section) + QLatin1Char('/') + Q(key);
}

} // namespace

CQtProfile::CQtProfile()
    : Settings(QSettings::NativeFormat, QSettings::UserScope,
               QString::fromLatin1(profile::Organisation),
               QString::fromLatin1(profile::Application)) {}

CQtProfile::CQtProfile(const QString& fileName) : Settings(fileName, QSettings::IniFormat) {}

int CQtProfile::GetInt(const std::string& section, const std::string& key, int defaultValue) const {
    const QVariant value = Settings.value(Path(section, key));
    if (!value.isValid()) {
        return defaultValue;
    }
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    return ok ? number : defaultValue;
}

void CQtProfile::SetInt(const std::string& section, const std::string& key, int value) {
    Settings.setValue(Path(section, key), value);
}

std::string CQtProfile::GetString(const std::string& section, const std::string& key,
                                  const std::string& defaultValue) const {
    const QVariant value = Settings.value(Path(section, key));
    if (!value.isValid()) {
        return defaultValue;
    }
    // An unquoted comma in a hand-edited file makes QSettings split the text into a list;
    // the program's strings are single texts, so the pieces are put back together.
    if (value.typeId() == QMetaType::QStringList) {
        return value.toStringList().join(QStringLiteral(", ")).toStdString();
    }
    return value.toString().toStdString();
}

void CQtProfile::SetString(const std::string& section, const std::string& key,
                           const std::string& value) {
    Settings.setValue(Path(section, key), Q(value));
}

void CQtProfile::Sync() {
    Settings.sync();
}

QString CQtProfile::FileName() const {
    return Settings.fileName();
}

} // namespace qv

#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace qv {

struct CExchangeFormat;

// The file dialogs of the Import and Export dialogs: the desktop's own where it has one, with
// the format's filter, and for saving its file name and extension. Tests put a script in its
// place.
class CExchangeFileChooser {
public:
    virtual ~CExchangeFileChooser() = default;

    // nullopt: the user cancelled.
    [[nodiscard]] virtual std::optional<QString> OpenFile(QWidget* parent,
                                                          const CExchangeFormat& format);
    [[nodiscard]] virtual std::optional<QString> SaveFile(QWidget* parent,
                                                          const CExchangeFormat& format);

    // The format's filter as Qt writes filters: "HTML Files (*.htm *.html);;All Files (*)".
    [[nodiscard]] static QString QtFilter(const char* filter);
    // A chosen name without an extension gets the format's.
    [[nodiscard]] static QString WithExtension(const QString& path, const CExchangeFormat& format);

protected:
    // The name chosen in the desktop's Save dialog, as the user gave it; nullopt: cancelled.
    // The dialog starts at start, or at the format's file name in the home folder.
    [[nodiscard]] virtual std::optional<QString>
    ChooseSaveName(QWidget* parent, const CExchangeFormat& format, const QString& start);
    // Whether the file at path, which exists, may be replaced.
    [[nodiscard]] virtual bool ConfirmReplace(QWidget* parent, const QString& path);
};

} // namespace qv

#pragma once

#include <QString>

#include <string>

class QComboBox;
class QLabel;

namespace qv {

class CProfile;
struct CExchangeFormat;

// The line of the Import and Export dialogs that says where a format reads or writes: the
// favorites folder (or that it was not found), or the list of a browser's profiles. Nothing
// is shown for a file format, whose file is asked for on OK.
void ShowPlaces(const CExchangeFormat& format, const CProfile& profile, const std::string& home,
                QLabel& label, QComboBox& choice);
// The place the user chose; empty when the format has none here.
[[nodiscard]] QString ChosenPlace(const CExchangeFormat& format, const CProfile& profile,
                                  const std::string& home, const QComboBox& choice);

} // namespace qv

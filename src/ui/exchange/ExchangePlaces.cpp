/*
 * Shows where a format reads or writes, and later returns the path to use. ShowPlaces stores each
 * profile's path as the data of its combo box entry and ChosenPlace reads it back, so for a
 * browser profile the box must have been filled for the same format first. For other sources the
 * places are looked up again and the first is taken.
 */
#include "ui/exchange/ExchangePlaces.h"

#include "core/exchange/ExchangeFormat.h"

#include <QComboBox>
#include <QLabel>

namespace qv {

void ShowPlaces(const CExchangeFormat& format, const CProfile& profile, const std::string& home,
                QLabel& label, QComboBox& choice) {
    // Profiles of the format shown before must not stay selectable.
    choice.clear();
    choice.hide();
    if (format.Source == EExchangeSource::File) {
        label.clear();
        label.hide();
        return;
    }
    const std::vector<CExchangePlace> places = FindExchangePlaces(format, profile, home);
    label.show();
    if (places.empty()) {
        label.setText(QString::fromUtf8(format.NoPlaceReason));
        return;
    }
    if (format.Source == EExchangeSource::FavoritesFolder) {
        label.setText(QStringLiteral("Favorites folder: ") +
                      QString::fromStdString(places.front().Path));
        return;
    }
    label.setText(QStringLiteral("Profile:"));
    for (const CExchangePlace& place : places) {
        choice.addItem(QString::fromStdString(place.Name), QString::fromStdString(place.Path));
    }
    choice.show();
}

QString ChosenPlace(const CExchangeFormat& format, const CProfile& profile, const std::string& home,
                    const QComboBox& choice) {
    if (format.Source == EExchangeSource::BrowserProfile) {
        // With no entry in the box, currentData is invalid and yields an empty string.
        return choice.currentData().toString();
    }
    const std::vector<CExchangePlace> places = FindExchangePlaces(format, profile, home);
    return places.empty() ? QString() : QString::fromStdString(places.front().Path);
}

} // namespace qv

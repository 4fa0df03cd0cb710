#pragma once

#include "core/exchange/ExchangeFormat.h"
#include "core/exchange/ImportContext.h"
#include "core/exchange/ImportReader.h"

#include <optional>
#include <string>
#include <vector>

namespace qv {

class CProfile;

// Where the favorites folder is here: the profile value "Favorites Folder" of "Settings"
// when set, otherwise home + "/Favorites" when that folder exists.
[[nodiscard]] std::optional<std::string> GetFavoritesFolder(const CProfile& profile,
                                                            const std::string& home);
// The same as the one place of the favorites format (none when not found).
[[nodiscard]] std::vector<CExchangePlace> FindFavoritesPlaces(const CProfile& profile,
                                                              const std::string& home);
// Whether path is a folder (symbolic links followed).
[[nodiscard]] bool IsFolder(const std::string& path);

// Imports a favorites folder tree: every subfolder a category, every .url file a link. The
// walk keeps its own stack and one open folder at a time, relative to the folder above, so
// neither the depth of the tree nor the length of its paths is limited; symbolic links to
// folders are not followed, so a loop cannot make it walk for ever.
class CFavoritesImporter : public CImportReader {
public:
    explicit CFavoritesImporter(CImportContext& context);

    // The whole run. Without a favorites folder (nullopt, or an empty path) it reports that
    // none was found and changes nothing.
    void Import(const std::string& destination, const std::optional<std::string>& folder);

    [[nodiscard]] std::string Unavailable(const std::string& folder) const override;
    [[nodiscard]] bool Read(CKeyword* root, const std::string& folder) override;

private:
    [[nodiscard]] bool ImportFavoritesFolder(CKeyword* root, const std::string& folder);

    CImportContext& Context;
};

} // namespace qv

#pragma once

#include "core/exchange/ImportContext.h"

#include <optional>
#include <string>

namespace qv {

class CProfile;

// Where the favorites folder is here: the profile value "Favorites Folder" of "Settings"
// when set, otherwise home + "/Favorites" when that folder exists.
[[nodiscard]] std::optional<std::string> GetFavoritesFolder(const CProfile& profile,
                                                            const std::string& home);

// Imports a favorites folder tree: every subfolder a category, every .url file a link. The
// walk keeps its own stack and one open folder at a time, relative to the folder above, so
// neither the depth of the tree nor the length of its paths is limited; symbolic links to
// folders are not followed, so a loop cannot make it walk for ever.
class CFavoritesImporter {
public:
    explicit CFavoritesImporter(CImportContext& context);

    // The whole run. Without a favorites folder it reports that none was found and changes
    // nothing.
    void Import(const std::string& destination, const std::optional<std::string>& folder);

private:
    [[nodiscard]] bool ImportFavoritesFolder(CKeyword* root, const std::string& folder);

    CImportContext& Context;
};

} // namespace qv

/*
 * Lists the profiles of Chromium and Google Chrome found under the configuration folder.
 * FindChromiumProfiles parses each product's "Local State" where it can and passes it to
 * ListChromiumProfiles, then joins the lists with Chromium's first. ListChromiumProfiles gathers
 * folder names from the browser's own cache and from a scan of the disk into one map, drops those
 * without a folder, and sorts the rest by shown name. Sorting and the default mark apply within
 * one product, so the joined list is not sorted as a whole.
 */
#include "core/exchange/ChromiumProfiles.h"

#include "core/exchange/BoundedJson.h"
#include "core/exchange/ImportedText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <map>

namespace qv {

namespace {

namespace fs = std::filesystem;

// The blank belongs to the prefix: "Profile 2" passes, "Profiles" does not. Only the disk scan
// asks this; names from the cache need only be plain.
bool IsProfileFolderName(const std::string& name) {
    return name == "Default" || name.starts_with("Profile ");
}

// A profile folder's name must stay inside the user-data folder.
bool IsPlainName(const std::string& name) {
    // ".." holds no slash, so it needs a test of its own.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// The folder the browser opens with: profile.last_used, else the first of
// profile.last_active_profiles, else "Default".
std::string LastUsed(const nlohmann::json* localState) {
    if (localState != nullptr) {
        if (const nlohmann::json* profile = JsonMember(*localState, "profile")) {
            if (std::string used = JsonText(*profile, "last_used"); !used.empty()) {
                return used;
            }
            const nlohmann::json* active = JsonMember(*profile, "last_active_profiles");
            // The order of the tests matters: front() may only be called on an array that is not
            // empty.
            if (active != nullptr && active->is_array() && !active->empty() &&
                active->front().is_string()) {
                return active->front().get<std::string>();
            }
        }
    }
    return "Default";
}

} // namespace

std::vector<CBrowserProfile> ListChromiumProfiles(const std::string& userData,
                                                  const std::string& product,
                                                  const nlohmann::json* localState) {
    // Each folder appears once, and the map's order by folder name later decides between equal
    // shown names.
    std::map<std::string, std::string> names; // folder name -> shown name
    if (localState != nullptr) {
        const nlohmann::json* profile = JsonMember(*localState, "profile");
        const nlohmann::json* cache =
            profile != nullptr ? JsonMember(*profile, "info_cache") : nullptr;
        if (cache != nullptr && cache->is_object()) {
            for (const auto& [folder, info] : cache->items()) {
                if (IsPlainName(folder)) {
                    names[folder] = JsonText(info, "name");
                }
            }
        }
    }
    // Folders the cache does not know still count when they hold bookmarks.
    std::error_code error;
    for (fs::directory_iterator it(userData, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        // A folder the cache already named is passed over, so its shown name is not overwritten
        // with an empty one.
        if (IsProfileFolderName(name) && !names.contains(name) &&
            fs::is_regular_file(it->path() / "Bookmarks", error)) {
            names[name] = std::string();
        }
    }
    const std::string lastUsed = LastUsed(localState);
    std::vector<CBrowserProfile> profiles;
    for (const auto& [folder, name] : names) {
        const std::string path = userData + "/" + folder;
        // The cache can name folders that no longer exist. If the one last used is among them, no
        // profile of this product is marked as default.
        if (!fs::is_directory(path, error)) {
            continue;
        }
        CBrowserProfile profile;
        profile.Browser = EBrowser::Chromium;
        profile.Product = product;
        profile.Name = name.empty() ? folder : name;
        profile.Folder = path;
        // Compared by folder name, not by the name shown: "Profile 1" may be displayed as "Work".
        profile.IsDefault = folder == lastUsed;
        profiles.push_back(std::move(profile));
    }
    // Names compare byte by byte, capitals before small letters. Two profiles shown as "Work" in
    // "Profile 1" and "Profile 2" stay in that order because the sort is stable.
    std::stable_sort(
        profiles.begin(), profiles.end(),
        [](const CBrowserProfile& a, const CBrowserProfile& b) { return a.Name < b.Name; });
    return profiles;
}

std::vector<CBrowserProfile> FindChromiumProfiles(const CUserFolders& folders) {
    const std::pair<const char*, const char*> products[] = {
        {"chromium", "Chromium"},
        {"google-chrome", "Google Chrome"},
    };
    CJsonLimits limits;
    // 16 << 20 is 16,777,216 bytes, the limit set here for "Local State" alone.
    limits.MaxBytes = std::size_t{16} << 20;
    std::vector<CBrowserProfile> found;
    for (const auto& [folder, product] : products) {
        const std::string userData = folders.Config + "/" + folder;
        std::error_code error;
        if (!fs::is_directory(userData, error)) {
            continue;
        }
        nlohmann::json localState;
        std::string ignored; // a broken Local State only loses the names
        const bool haveState =
            ReadBoundedJson(userData + "/Local State", limits, localState, ignored);
        // Without a state the null pointer leaves the disk scan as the only source, and "Default"
        // counts as last used.
        for (CBrowserProfile& profile :
             ListChromiumProfiles(userData, product, haveState ? &localState : nullptr)) {
            found.push_back(std::move(profile));
        }
    }
    return found;
}

} // namespace qv

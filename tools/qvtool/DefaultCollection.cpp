/*
 * Builds the path of the program's own collection from the chosen folder, and a usage line that
 * shows it.
 */
#include "DefaultCollection.h"

#include "core/collection/CollectionFolder.h"
#include "core/collection/ProgramFolder.h"

namespace qv::tool {

std::string DefaultCollection() {
    const std::string folder = ChooseCollectionFolder(GetProgramFolder(), UserDataFolder());
    // An empty folder must stay empty; adding the file name would point at the root directory.
    return folder.empty() ? std::string() : folder + "/QuorvantileLinks.qvd";
}

std::string DefaultCollectionNote() {
    const std::string path = DefaultCollection();
    return "without FILE or COLLECTION: the program's own collection, " +
           (path.empty() ? std::string("which needs $HOME or $XDG_DATA_HOME") : "'" + path + "'");
}

} // namespace qv::tool

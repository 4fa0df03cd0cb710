#pragma once

#include <string>

namespace qv::tool {

// Earlier versions of qvtool worked on a copy of the collection in a folder "qvtool-XXXXXX"
// under the temporary folder, which a killed run left behind with a full copy in it. This
// removes such folders of this user that no live qvtool can own: only folders that hold
// nothing but a work copy, and only when every other running qvtool started after the folder
// was last changed. Returns how many were removed.
int RemoveDeadWorkFolders(const std::string& temporaryFolder);

} // namespace qv::tool

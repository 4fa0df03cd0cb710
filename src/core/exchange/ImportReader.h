#pragma once

#include <string>

namespace qv {

class CKeyword;

// The one shape of every importer: a reader of one kind of source (a file, a favorites folder,
// a browser profile) that files what it finds under the destination category through the
// import context it was made with. The context does the rest of a run: the destination
// category, the similar-link questions, progress, the report and the save.
class CImportReader {
public:
    virtual ~CImportReader() = default;

    // Why source cannot be read at all (nothing is changed and no category is made then);
    // empty when it can.
    [[nodiscard]] virtual std::string Unavailable(const std::string& source) const { return {}; }
    // Files the folders and links of source under root. False when the run did not complete
    // (the reason has been shown, or the user cancelled a question).
    [[nodiscard]] virtual bool Read(CKeyword* root, const std::string& source) = 0;
};

} // namespace qv

#include "core/collection/TextCompare.h"

#include "core/collection/Utf8.h"

#include <cwchar>
#include <cwctype>
#include <string>

namespace qv {

namespace {

std::wstring Folded(std::string_view text) {
    std::wstring wide = WidenUtf8(text);
    for (wchar_t& c : wide) {
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    }
    return wide;
}

int Sign(int value) { return (value > 0) - (value < 0); }

} // namespace

int CompareExact(std::string_view a, std::string_view b) { return Sign(a.compare(b)); }

int CompareNoCase(std::string_view a, std::string_view b) {
    // Fast path: plain ASCII needs no conversion.
    std::size_t i = 0;
    for (; i < a.size() && i < b.size(); ++i) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        if (ca >= 0x80 || cb >= 0x80) {
            return Sign(Folded(a.substr(i)).compare(Folded(b.substr(i))));
        }
        const int la = std::towlower(ca);
        const int lb = std::towlower(cb);
        if (la != lb) {
            return Sign(la - lb);
        }
    }
    return Sign(static_cast<int>(a.size() > i) - static_cast<int>(b.size() > i));
}

int CompareCollate(std::string_view a, std::string_view b) {
    const std::wstring fa = Folded(a);
    const std::wstring fb = Folded(b);
    const int collated = std::wcscoll(fa.c_str(), fb.c_str());
    return collated != 0 ? Sign(collated) : Sign(fa.compare(fb));
}

} // namespace qv

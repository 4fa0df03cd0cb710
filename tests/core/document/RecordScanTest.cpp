#include "core/document/RecordScan.h"
#include "core/collection/Keyword.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qv {
namespace {

// The scan walks from both ends and tests some records later than it reads them: for lists
// shorter than, as long as and longer than those distances, with an even and an odd count, it
// must ask about every record once and keep the list's order.
TEST(RecordScanTest, SelectsInListOrderAskingEachRecordOnce) {
    for (const std::size_t count :
         {0, 1, 2, 3, 8, 9, 16, 17, 24, 25, 26, 48, 49, 50, 51, 100, 1001}) {
        COwningList<CKeyword> list;
        for (std::size_t i = 0; i < count; ++i) {
            auto keyword = std::make_unique<CKeyword>();
            keyword->Name = std::to_string(i);
            list.AddTail(std::move(keyword));
        }
        std::vector<int> asked(count, 0);
        std::size_t prefetched = 0;
        const std::vector<CKeyword*> selected = SelectInListOrder(
            CEditableRecords<CKeyword>(list), [&prefetched](const CKeyword&) { ++prefetched; },
            [&asked](const CKeyword& keyword) {
                const std::size_t i = std::stoul(keyword.Name);
                ++asked[i];
                return i % 3 == 0 || i % 7 == 1;
            });
        std::vector<CKeyword*> expected;
        for (CKeyword* keyword : CEditableRecords<CKeyword>(list)) {
            const std::size_t i = std::stoul(keyword->Name);
            if (i % 3 == 0 || i % 7 == 1) {
                expected.push_back(keyword);
            }
        }
        EXPECT_EQ(selected, expected) << count << " records";
        EXPECT_EQ(asked, std::vector<int>(count, 1)) << count << " records";
        EXPECT_LE(prefetched, count);
    }
}

} // namespace
} // namespace qv

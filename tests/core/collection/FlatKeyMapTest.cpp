#include "core/collection/FlatKeyMap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <unordered_map>

namespace qv {
namespace {

// Random adds, changes and removals over few keys, so that probe runs form, wrap round the end
// of the table and lose entries from their middle: after each step the map holds exactly what
// a standard map holds.
TEST(FlatKeyMapTest, AgreesWithAStandardMapThroughAddsAndRemovals) {
    for (const unsigned seed : {1U, 2U, 3U}) {
        std::mt19937 random(seed);
        CFlatKeyMap<std::uint64_t, int> map;
        std::unordered_map<std::uint64_t, int> oracle;
        for (int step = 0; step < 20000; ++step) {
            // Keys that differ only in their high bits, or only in their low ones, meet in
            // the same places.
            const std::uint64_t key = random() % 3 == 0
                                          ? (static_cast<std::uint64_t>(random() % 64) << 58) + 1
                                          : 1 + random() % 300;
            const unsigned operation = random() % 4;
            if (operation == 0) {
                ASSERT_EQ(map.Erase(key), oracle.erase(key) == 1) << "step " << step;
            } else if (operation == 1) {
                // A key that is new starts from the value's default.
                map.FindOrAdd(key) += 3;
                oracle[key] += 3;
            } else {
                const int value = static_cast<int>(random());
                map.Set(key, value);
                oracle[key] = value;
            }
            ASSERT_EQ(map.Size(), oracle.size()) << "step " << step;
            if (step % 97 == 0) {
                for (const auto& [stored, value] : oracle) {
                    const int* found = map.Find(stored);
                    ASSERT_NE(found, nullptr) << "step " << step << " key " << stored;
                    ASSERT_EQ(*found, value);
                }
            }
        }
    }
}

TEST(FlatKeyMapTest, PointerKeysReserveMoveAndTheFreeKey) {
    int records[200] = {};
    CFlatKeyMap<const int*, std::size_t> map;
    map.Reserve(0);
    map.Reserve(150);
    for (std::size_t i = 0; i < 200; ++i) {
        map.Set(&records[i], i);
    }
    EXPECT_EQ(map.Find(nullptr), nullptr); // the free key is never found
    EXPECT_FALSE(map.Erase(nullptr));
    CFlatKeyMap<const int*, std::size_t> moved = std::move(map);
    EXPECT_EQ(map.Size(), 0U);
    EXPECT_EQ(map.Find(&records[3]), nullptr);
    map.Set(&records[3], 7); // a map moved from takes entries again
    EXPECT_EQ(*map.Find(&records[3]), 7U);
    ASSERT_EQ(moved.Size(), 200U);
    for (std::size_t i = 0; i < 200; ++i) {
        ASSERT_NE(moved.Find(&records[i]), nullptr);
        EXPECT_EQ(*moved.Find(&records[i]), i);
    }
    moved.Clear();
    EXPECT_FALSE(moved.Contains(&records[0]));
}

} // namespace
} // namespace qv

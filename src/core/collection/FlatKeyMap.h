#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace qv {

// A map from small keys (pointers, or 64-bit hashes) to values in one open-addressing array:
// no allocation per entry, so filling it with a hundred thousand entries costs a few growths
// of one array, and a look-up touches one or two neighbouring places. The key K{} (a null
// pointer, 0) marks a free place and is never stored.
template <class K, class V> class CFlatKeyMap {
public:
    CFlatKeyMap() = default;
    CFlatKeyMap(const CFlatKeyMap&) = default;
    CFlatKeyMap& operator=(const CFlatKeyMap&) = default;
    // A map moved from is empty, ready to be filled again.
    CFlatKeyMap(CFlatKeyMap&& other) noexcept
        : Slots(std::move(other.Slots)), Used(std::exchange(other.Used, 0)),
          Shift(std::exchange(other.Shift, 64)) {
        other.Slots.clear();
    }
    CFlatKeyMap& operator=(CFlatKeyMap&& other) noexcept {
        if (this != &other) {
            Slots = std::move(other.Slots);
            other.Slots.clear();
            Used = std::exchange(other.Used, 0);
            Shift = std::exchange(other.Shift, 64);
        }
        return *this;
    }
    ~CFlatKeyMap() = default;

    [[nodiscard]] V* Find(K key) {
        const std::size_t at = Place(key);
        return at == npos ? nullptr : &Slots[at].Value;
    }
    [[nodiscard]] const V* Find(K key) const {
        const std::size_t at = Place(key);
        return at == npos ? nullptr : &Slots[at].Value;
    }
    [[nodiscard]] bool Contains(K key) const { return Place(key) != npos; }

    // Sets the value of key, adding the key when it is new.
    void Set(K key, V value) { FindOrAdd(key) = std::move(value); }

    // The value of key, added as V{} when the key is new: one probe where Find and Set take
    // two. The reference holds until the next change of the map.
    V& FindOrAdd(K key) {
        if ((Used + 1) * 4 > Slots.size() * 3) {
            Rehash(Slots.empty() ? 16 : Slots.size() * 2);
        }
        std::size_t i = Home(key);
        while (Slots[i].Key != K{} && Slots[i].Key != key) {
            i = (i + 1) & Mask();
        }
        if (Slots[i].Key == K{}) {
            ++Used;
            Slots[i].Key = key;
            Slots[i].Value = V{};
        }
        return Slots[i].Value;
    }

    // Takes key out; false when it was not there. With linear probing the entries after the
    // freed place that could no longer be found move back into it.
    bool Erase(K key) {
        std::size_t i = Place(key);
        if (i == npos) {
            return false;
        }
        Slots[i] = CSlot{};
        --Used;
        for (std::size_t j = (i + 1) & Mask(); Slots[j].Key != K{}; j = (j + 1) & Mask()) {
            const std::size_t home = Home(Slots[j].Key);
            // The entry at j stays when its home lies in the cyclic range (i, j].
            const bool stays = i <= j ? (home > i && home <= j) : (home > i || home <= j);
            if (!stays) {
                Slots[i] = std::move(Slots[j]);
                Slots[j] = CSlot{};
                i = j;
            }
        }
        return true;
    }

    // Room for count entries without growing.
    void Reserve(std::size_t count) {
        const std::size_t wanted = std::bit_ceil(std::max<std::size_t>(16, count * 4 / 3 + 2));
        if (wanted > Slots.size()) {
            Rehash(wanted);
        }
    }
    void Clear() {
        Slots.clear();
        Used = 0;
        Shift = 64;
    }
    [[nodiscard]] std::size_t Size() const { return Used; }

private:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    struct CSlot {
        K Key{};
        V Value{};
    };

    [[nodiscard]] static std::uint64_t Bits(K key) {
        if constexpr (std::is_pointer_v<K>) {
            return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
        } else {
            return static_cast<std::uint64_t>(key);
        }
    }
    [[nodiscard]] std::size_t Mask() const { return Slots.size() - 1; }
    // Fibonacci hashing: the high bits of the product, which every bit of the key moves.
    [[nodiscard]] std::size_t Home(K key) const {
        return static_cast<std::size_t>((Bits(key) * 0x9E3779B97F4A7C15ULL) >> Shift);
    }
    [[nodiscard]] std::size_t Place(K key) const {
        if (Slots.empty() || key == K{}) {
            return npos;
        }
        for (std::size_t i = Home(key);; i = (i + 1) & Mask()) {
            if (Slots[i].Key == key) {
                return i;
            }
            if (Slots[i].Key == K{}) {
                return npos;
            }
        }
    }

    void Rehash(std::size_t size) {
        std::vector<CSlot> old = std::move(Slots);
        Slots.clear();
        Slots.resize(size);
        Shift = 64 - std::countr_zero(size);
        Used = 0;
        for (CSlot& slot : old) {
            if (slot.Key != K{}) {
                Set(slot.Key, std::move(slot.Value));
            }
        }
    }

    std::vector<CSlot> Slots;
    std::size_t Used = 0;
    int Shift = 64;
};

} // namespace qv

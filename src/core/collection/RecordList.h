#pragma once

#include "core/collection/FlatKeyMap.h"
#include "core/collection/RecordPool.h"

#include <cstddef>
#include <iterator>
#include <list>
#include <memory>
#include <type_traits>

namespace qv {

// A list of record pointers that only refers: destroying it forgets the pointers. Keeps the
// order of insertion; a position is an iterator that stays valid until its entry is removed.
template <class T> class CRefList {
public:
    using Container = std::list<T*>;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;

    CRefList() = default;
    CRefList(std::initializer_list<T*> items) : Items(items) {}

    void AddHead(T* item) { Items.push_front(item); }
    void AddTail(T* item) { Items.push_back(item); }
    iterator InsertBefore(iterator position, T* item) { return Items.insert(position, item); }
    iterator RemoveAt(iterator position) { return Items.erase(position); }
    // Removes the first entry that is item; false when there is none.
    bool Remove(const T* item) {
        auto it = Find(item);
        if (it == Items.end()) {
            return false;
        }
        Items.erase(it);
        return true;
    }
    // Removes every entry that is item.
    void RemoveEvery(const T* item) { Items.remove(const_cast<T*>(item)); }
    void RemoveAll() { Items.clear(); }

    [[nodiscard]] iterator Find(const T* item) {
        for (auto it = Items.begin(); it != Items.end(); ++it) {
            if (*it == item) {
                return it;
            }
        }
        return Items.end();
    }
    [[nodiscard]] bool Contains(const T* item) const {
        for (const T* entry : Items) {
            if (entry == item) {
                return true;
            }
        }
        return false;
    }
    [[nodiscard]] std::size_t GetCount() const { return Items.size(); }
    [[nodiscard]] bool IsEmpty() const { return Items.empty(); }
    [[nodiscard]] T* GetHead() const { return Items.empty() ? nullptr : Items.front(); }
    [[nodiscard]] T* GetTail() const { return Items.empty() ? nullptr : Items.back(); }

    iterator begin() { return Items.begin(); }
    iterator end() { return Items.end(); }
    const_iterator begin() const { return Items.begin(); }
    const_iterator end() const { return Items.end(); }
    auto rbegin() { return Items.rbegin(); }
    auto rend() { return Items.rend(); }
    auto rbegin() const { return Items.rbegin(); }
    auto rend() const { return Items.rend(); }

    bool operator==(const CRefList& other) const { return Items == other.Items; }

private:
    Container Items;
};

// A list that owns its records: destroying it, or DeleteAll, destroys every record it holds.
// Iteration yields plain pointers in insertion order, to const records when the list is const,
// so whoever is handed a list to read cannot change its records. Looking up, detaching and
// destroying a given record take constant time, so taking records out of large collections
// stays linear. The table that finds a record's position is made at the first look-up and kept
// up to date from then on: a list that is filled and only walked (a collection file being read)
// never pays for it. A look-up on a const list may so make the table; lists are used from one
// thread only.
template <class T> class COwningList {
    // The list's nodes, one per record, come from a pool like the records.
    using Container = std::list<std::unique_ptr<T>, CPooledAllocator<std::unique_ptr<T>>>;

    template <class V> class BasicIterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = V*;
        using difference_type = std::ptrdiff_t;
        using pointer = V* const*;
        using reference = V*;

        BasicIterator() = default;
        explicit BasicIterator(typename Container::const_iterator it) : It(it) {}
        // A mutable position reads as a const one.
        template <class W>
        requires(std::is_const_v<V> && !std::is_const_v<W>)
            BasicIterator(const BasicIterator<W>& other)
            : It(other.Position()) {}
        V* operator*() const { return It->get(); }
        BasicIterator& operator++() {
            ++It;
            return *this;
        }
        BasicIterator operator++(int) {
            auto copy = *this;
            ++It;
            return copy;
        }
        BasicIterator& operator--() {
            --It;
            return *this;
        }
        BasicIterator operator--(int) {
            auto copy = *this;
            --It;
            return copy;
        }
        bool operator==(const BasicIterator& other) const { return It == other.It; }
        bool operator!=(const BasicIterator& other) const { return It != other.It; }
        [[nodiscard]] typename Container::const_iterator Position() const { return It; }

    private:
        typename Container::const_iterator It;
    };

public:
    using const_iterator = BasicIterator<const T>;
    using iterator = BasicIterator<T>;

    COwningList() = default;
    COwningList(const COwningList&) = delete;
    COwningList& operator=(const COwningList&) = delete;
    COwningList(COwningList&&) noexcept = default;
    COwningList& operator=(COwningList&&) noexcept = default;
    ~COwningList() = default;

    // Makes room in the position table for `count` records, so filling a large list that is
    // looked up in does not rehash. Without a table yet there is nothing to make room in.
    void Reserve(std::size_t count) {
        if (Indexed) {
            Index.Reserve(count);
        }
    }

    // Takes ownership and appends; returns the record.
    T* AddTail(std::unique_ptr<T> item) {
        T* raw = item.get();
        Items.push_back(std::move(item));
        Remember(raw, std::prev(Items.end()));
        return raw;
    }
    T* AddHead(std::unique_ptr<T> item) {
        T* raw = item.get();
        Items.push_front(std::move(item));
        Remember(raw, Items.begin());
        return raw;
    }
    T* InsertBefore(const_iterator position, std::unique_ptr<T> item) {
        T* raw = item.get();
        Remember(raw, Items.insert(position.Position(), std::move(item)));
        return raw;
    }

    // Takes a record out of the list without destroying it; null when the list does not hold it.
    std::unique_ptr<T> Detach(const T* item) {
        const auto* found = Positions().Find(item);
        if (found == nullptr) {
            return nullptr;
        }
        // An empty erase turns the table's read-only position into one that may change.
        const typename Container::iterator position = Items.erase(*found, *found);
        std::unique_ptr<T> owned = std::move(*position);
        Items.erase(position);
        (void)Index.Erase(item);
        return owned;
    }
    // Removes and destroys a record; false when the list does not hold it.
    bool Destroy(const T* item) { return Detach(item) != nullptr; }
    void DeleteAll() {
        Index = CPositions();
        Indexed = false;
        Items.clear();
    }

    [[nodiscard]] bool Contains(const T* item) const { return Positions().Contains(item); }
    [[nodiscard]] const_iterator Find(const T* item) const {
        const auto* found = Positions().Find(item);
        return found == nullptr ? end() : const_iterator(*found);
    }
    [[nodiscard]] std::size_t GetCount() const { return Items.size(); }
    [[nodiscard]] bool IsEmpty() const { return Items.empty(); }
    [[nodiscard]] const T* GetHead() const { return Items.empty() ? nullptr : Items.front().get(); }
    [[nodiscard]] const T* GetTail() const { return Items.empty() ? nullptr : Items.back().get(); }
    [[nodiscard]] T* GetHead() { return Items.empty() ? nullptr : Items.front().get(); }
    [[nodiscard]] T* GetTail() { return Items.empty() ? nullptr : Items.back().get(); }

    const_iterator begin() const { return const_iterator(Items.cbegin()); }
    const_iterator end() const { return const_iterator(Items.cend()); }
    iterator begin() { return iterator(Items.cbegin()); }
    iterator end() { return iterator(Items.cend()); }
    auto rbegin() const { return std::reverse_iterator<const_iterator>(end()); }
    auto rend() const { return std::reverse_iterator<const_iterator>(begin()); }
    auto rbegin() { return std::reverse_iterator<iterator>(end()); }
    auto rend() { return std::reverse_iterator<iterator>(begin()); }

private:
    using CPositions = CFlatKeyMap<const T*, typename Container::const_iterator>;

    void Remember(const T* item, typename Container::const_iterator position) {
        if (Indexed) {
            Index.Set(item, position);
        }
    }

    const CPositions& Positions() const {
        if (!Indexed) {
            Index.Reserve(Items.size());
            for (auto it = Items.cbegin(); it != Items.cend(); ++it) {
                Index.Set(it->get(), it);
            }
            Indexed = true;
        }
        return Index;
    }

    Container Items;
    mutable CPositions Index;
    mutable bool Indexed = false;
};

// The records of an owning list handed out for changing, while the list itself (which records
// it holds, and in which order) stays with its owner.
template <class T> class CEditableRecords {
public:
    // Only a list one may change converts.
    CEditableRecords(COwningList<T>& list) : List(list) {}

    [[nodiscard]] bool Contains(const T* item) const { return List.Contains(item); }
    [[nodiscard]] std::size_t GetCount() const { return List.GetCount(); }
    [[nodiscard]] bool IsEmpty() const { return List.IsEmpty(); }
    [[nodiscard]] T* GetHead() const { return List.GetHead(); }
    [[nodiscard]] T* GetTail() const { return List.GetTail(); }
    typename COwningList<T>::iterator begin() const { return List.begin(); }
    typename COwningList<T>::iterator end() const { return List.end(); }
    // For readers that take the list itself.
    operator const COwningList<T>&() const { return List; }

private:
    COwningList<T>& List;
};

} // namespace qv

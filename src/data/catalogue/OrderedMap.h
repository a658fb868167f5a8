#pragma once
// A map that walks its entries in the order they were added. The catalogue's rules speak of
// "the first card in catalogue order", which is the order of the files, not the order of the ids.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tuvex {

template <class K, class V>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;

  // Adds key with value; false (and no change) when the key is already there.
  bool Add(const K& key, V value) {
    if ((entries_.size() + 1) * 2 > slots_.size()) Rehash(std::max<std::size_t>(16, slots_.size() * 2));
    const std::size_t slot = SlotOf(key);
    if (slots_[slot] != 0) return false;
    slots_[slot] = static_cast<uint32_t>(entries_.size() + 1);
    entries_.emplace_back(key, std::move(value));
    return true;
  }

  bool Contains(const K& key) const { return Position(key) != NONE; }

  // The value under key, or nullptr.
  const V* Find(const K& key) const {
    const std::size_t at = Position(key);
    return at == NONE ? nullptr : &entries_[at].second;
  }
  V* Find(const K& key) {
    const std::size_t at = Position(key);
    return at == NONE ? nullptr : &entries_[at].second;
  }

  // Makes room for n entries in all.
  void reserve(std::size_t n) {
    entries_.reserve(n);
    std::size_t size = std::max<std::size_t>(16, slots_.size());
    while (n * 2 > size) size *= 2;
    if (size > slots_.size()) Rehash(size);
  }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() {
    entries_.clear();
    slots_.clear();
  }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }

 private:
  static constexpr std::size_t NONE = SIZE_MAX;

  // The slot that holds key, or the empty slot where it would go (slots_ must not be empty).
  std::size_t SlotOf(const K& key) const {
    const std::size_t mask = slots_.size() - 1;
    // Fibonacci hashing spreads the runs of consecutive ids the catalogue is made of.
    std::size_t slot = (static_cast<uint64_t>(std::hash<K>{}(key)) * 0x9E3779B97F4A7C15ull) >> 32 & mask;
    while (slots_[slot] != 0 && !(entries_[slots_[slot] - 1].first == key)) slot = (slot + 1) & mask;
    return slot;
  }

  std::size_t Position(const K& key) const {
    if (slots_.empty()) return NONE;
    const uint32_t entry = slots_[SlotOf(key)];
    return entry == 0 ? NONE : entry - 1;
  }

  void Rehash(std::size_t size) {
    slots_.assign(size, 0);
    for (std::size_t i = 0; i < entries_.size(); ++i) slots_[SlotOf(entries_[i].first)] = static_cast<uint32_t>(i + 1);
  }

  std::vector<Entry> entries_;  // in the order added
  // Open addressing over the entries, at most half full: each slot holds 1 + an entry's position,
  // 0 when empty. Entries are never removed one by one, so a search ends at the first empty slot.
  std::vector<uint32_t> slots_;
};

// Card id to the shared card object: the player's collection holds the same objects.
template <class T>
using CardMap = OrderedMap<int32_t, std::shared_ptr<T>>;

}  // namespace tuvex

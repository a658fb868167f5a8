#pragma once
// A map that walks its entries in the order they were added. The catalogue's rules speak of
// "the first card in catalogue order", which is the order of the files, not the order of the ids.
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tuvex {

template <class K, class V>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;

  // Adds key with value; false (and no change) when the key is already there.
  bool Add(const K& key, V value) {
    if (index_.count(key) != 0) return false;
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(value));
    return true;
  }

  bool Contains(const K& key) const { return index_.count(key) != 0; }

  // The value under key, or nullptr.
  const V* Find(const K& key) const {
    const auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  V* Find(const K& key) {
    const auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }

  // Makes room for n entries in all.
  void reserve(std::size_t n) {
    entries_.reserve(n);
    index_.reserve(n);
  }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() {
    entries_.clear();
    index_.clear();
  }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<K, std::size_t> index_;
};

// Card id to the shared card object: the player's collection holds the same objects.
template <class T>
using CardMap = OrderedMap<int32_t, std::shared_ptr<T>>;

}  // namespace tuvex

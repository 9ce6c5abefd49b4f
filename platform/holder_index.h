// For a list that must find an entry by its value without walking: for each value, the first
// entry holding it and how many hold it. Open addressing with linear probing over a table kept
// at most half full; it allocates only when it grows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace zw {

template <typename Key, typename Entry>
class HolderIndex {
 public:
  struct Holders {
    Key key{};
    Entry* first = nullptr;  // none: the slot is free
    std::size_t count = 0;
  };

  // The holders of `key`, or none.
  Holders* find(const Key& key) {
    if (slots_.empty()) return nullptr;
    for (std::size_t i = home(key);; i = (i + 1) & mask()) {
      Holders& slot = slots_[i];
      if (!slot.first) return nullptr;
      if (slot.key == key) return &slot;
    }
  }

  // The holders of `key`, made empty (no first entry, count 0) when there were none; the caller
  // fills them in before anything else is asked.
  Holders& add(const Key& key) {
    if (Holders* found = find(key)) return *found;
    if (2 * (used_ + 1) > slots_.size()) grow();
    std::size_t i = home(key);
    while (slots_[i].first) i = (i + 1) & mask();
    ++used_;
    slots_[i].key = key;
    return slots_[i];
  }

  // Frees the slot of holders that `find` or `add` returned, moving later slots of the same
  // probe run back so that every key stays reachable from its home.
  void erase(Holders& holders) {
    std::size_t hole = std::size_t(&holders - slots_.data());
    for (std::size_t i = (hole + 1) & mask(); slots_[i].first; i = (i + 1) & mask()) {
      const std::size_t want = home(slots_[i].key);
      const bool stays = hole <= i ? (hole < want && want <= i) : (hole < want || want <= i);
      if (stays) continue;
      slots_[hole] = slots_[i];
      hole = i;
    }
    slots_[hole] = Holders{};
    --used_;
  }

 private:
  std::size_t mask() const { return slots_.size() - 1; }
  std::size_t home(const Key& key) const {
    // Fibonacci hashing spreads keys that differ only in their low bits, such as addresses.
    const std::uint64_t h = std::uint64_t(std::hash<Key>{}(key)) * 0x9E3779B97F4A7C15ull;
    return std::size_t(h >> 32) & mask();
  }
  void grow() {
    std::vector<Holders> old(slots_.empty() ? 16 : 2 * slots_.size());
    old.swap(slots_);
    for (const Holders& slot : old) {
      if (!slot.first) continue;
      std::size_t i = home(slot.key);
      while (slots_[i].first) i = (i + 1) & mask();
      slots_[i] = slot;
    }
  }

  std::vector<Holders> slots_;  // a power of two long
  std::size_t used_ = 0;
};

}  // namespace zw

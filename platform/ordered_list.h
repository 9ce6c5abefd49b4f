// The ordered list that holds the actors: a ring of entries closed by a head entry.
// Removing an entry leaves its own links in place, so an enumeration standing on it
// can still walk on; the game's update pass depends on exactly that. Entries are kept for
// reuse, so a list that stays about the same size allocates nothing once it has grown, and an
// index finds the entry to remove without walking the list.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "platform/holder_index.h"

namespace zw {

// How the list tells values apart: shared pointers by the object they point to, other values by
// themselves.
template <typename T>
struct ListKey {
  using Type = T;
  static const T& of(const T& value) { return value; }
};
template <typename U>
struct ListKey<std::shared_ptr<U>> {
  using Type = const U*;
  static const U* of(const std::shared_ptr<U>& value) { return value.get(); }
};

template <typename T>
class OrderedList {
  struct Entry {
    Entry* next = nullptr;
    Entry* prev = nullptr;
    T value{};
    bool linked = false;
  };

 public:
  OrderedList() { head_.next = head_.prev = &head_; }
  ~OrderedList() {
    clear();
    releaseUnlinked();
    while (spare_) delete std::exchange(spare_, spare_->next);
  }
  OrderedList(const OrderedList&) = delete;
  OrderedList& operator=(const OrderedList&) = delete;

  using Key = typename ListKey<T>::Type;

  // Walks the list in order. Holds the entry it will visit next; entries removed while it
  // runs yield nothing and are passed over along the links they had when removed. A value
  // removed while any enumeration runs is kept until the last one ends, so what a walk has
  // yielded stays valid for as long as the walk.
  class Enumeration {
   public:
    explicit Enumeration(OrderedList& list) : list_(&list), next_(list.head_.next) {
      ++list_->enumerations_;
    }
    ~Enumeration() {
      if (--list_->enumerations_ == 0) list_->releaseUnlinked();
    }
    Enumeration(const Enumeration&) = delete;
    Enumeration& operator=(const Enumeration&) = delete;

    // Stores the next value in `out` and returns true, or returns false at the end.
    bool next(T& out) {
      const T* value = nextValue();
      if (value) out = *value;
      return value != nullptr;
    }

    // The next value, held by the list until the enumeration ends, or none at the end.
    const T* nextValue() {
      while (next_ != &list_->head_) {
        Entry* entry = next_;
        next_ = entry->next;
        if (entry->linked) return &entry->value;
      }
      return nullptr;
    }

   private:
    OrderedList* list_;
    Entry* next_;
  };

  Enumeration enumerate() { return Enumeration(*this); }

  void addLast(T value) { linkBefore(&head_, std::move(value)); }
  void addFirst(T value) { linkBefore(head_.next, std::move(value)); }

  // Unlinks the first entry, from the front, whose value equals `value`; nothing happens when
  // there is none.
  void remove(const T& value) { removeKey(ListKey<T>::of(value)); }
  void removeKey(const Key& key) {
    if (auto* holders = holders_.find(key)) unlink(holders->first);
  }

  void removeFirst() {
    if (head_.next != &head_) unlink(head_.next);
  }

  void clear() {
    while (head_.next != &head_) unlink(head_.next);
  }

  // A separate list of the same values in the same order.
  void copyInto(OrderedList& target) const {
    for (const Entry* e = head_.next; e != &head_; e = e->next) target.addLast(e->value);
  }

  // The first value, or an empty value for an empty list.
  T first() const { return head_.next != &head_ ? head_.next->value : T{}; }

  std::size_t count() const { return count_; }
  bool empty() const { return count_ == 0; }

  // The value at a 0-based position from the front, or an empty value out of range.
  // Positions are served from an index that is rebuilt only after the list changed.
  T valueAtIndex(std::size_t index) {
    const T* value = valueAt(index);
    return value ? *value : T{};
  }
  // The same value as the list holds it, valid until the list changes, or none out of range:
  // no copy, which for a shared pointer saves counting a reference up and down again.
  const T* valueAt(std::size_t index) {
    if (indexDirty_) forEachIndexing([](const T&) {});
    return index < index_.size() ? &index_[index]->value : nullptr;
  }

  // Calls `visit` with each value in order; the list must not change meanwhile.
  template <typename Visit>
  void forEach(Visit&& visit) const {
    for (const Entry* e = head_.next; e != &head_; e = e->next) visit(e->value);
  }

  // The same walk, bringing the index of valueAtIndex up to date on the way: a list walked
  // anyway saves valueAtIndex a walk of its own. With the index up to date it is a plain walk.
  template <typename Visit>
  void forEachIndexing(Visit&& visit) {
    if (!indexDirty_) return forEach(visit);
    index_.clear();
    for (Entry* e = head_.next; e != &head_; e = e->next) {
      index_.push_back(e);
      visit(std::as_const(e->value));
    }
    indexDirty_ = false;
  }

 private:
  void linkBefore(Entry* at, T value) {
    const bool atFront = at == head_.next;
    Entry* entry = spare_ ? std::exchange(spare_, spare_->next) : new Entry;
    entry->value = std::move(value);
    entry->linked = true;
    entry->next = at;
    entry->prev = at->prev;
    at->prev->next = entry;
    at->prev = entry;
    ++count_;
    indexDirty_ = true;
    auto& holders = holders_.add(ListKey<T>::of(entry->value));
    if (!holders.first || atFront) holders.first = entry;
    ++holders.count;
  }

  // The entry leaves the ring but keeps its links and its value; it is emptied and reused only
  // once no enumeration can still be standing on it.
  void unlink(Entry* entry) {
    auto* holders = holders_.find(ListKey<T>::of(entry->value));
    if (--holders->count == 0) {
      holders_.erase(*holders);
    } else if (holders->first == entry) {
      holders->first = nextHolder(entry);
    }
    entry->prev->next = entry->next;
    entry->next->prev = entry->prev;
    entry->linked = false;
    --count_;
    indexDirty_ = true;
    unlinked_.push_back(entry);
    if (enumerations_ == 0) releaseUnlinked();
  }

  // The first entry after `entry` holding the same value; only lists holding a value twice ask.
  Entry* nextHolder(Entry* entry) const {
    Entry* e = entry->next;
    while (e->value != entry->value) e = e->next;
    return e;
  }

  void releaseUnlinked() {
    for (Entry* e : unlinked_) {
      e->value = T{};
      e->next = spare_;
      spare_ = e;
    }
    unlinked_.clear();
  }

  Entry head_;
  std::size_t count_ = 0;
  int enumerations_ = 0;
  std::vector<Entry*> unlinked_;
  Entry* spare_ = nullptr;  // entries ready for reuse, chained through `next`
  HolderIndex<Key, Entry> holders_;
  std::vector<Entry*> index_;
  bool indexDirty_ = false;
};

}  // namespace zw

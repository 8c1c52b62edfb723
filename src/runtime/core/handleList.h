#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/core/handle.h"

namespace wz {

// Items that each live as long as their handle is active. Items may be added and cancelled during a walk; those added
// are first met by the next walk.
template <class Item>
class HandleList {
 public:
  Handle add(const Owner& owner, Item item) {
    if (entries_.size() == entries_.capacity()) prune();
    return entries_.emplace_back(std::make_unique<Entry>(Entry{Handle(owner), std::move(item)}))->handle;
  }

  // Calls `visit(item, handle)`, oldest first.
  template <class Visit>
  void forEach(Visit visit) {
    ++walks_;
    for (std::size_t i = 0, end = entries_.size(); i < end; ++i) {
      if (Entry& entry = *entries_[i]; entry.handle.active()) visit(entry.item, entry.handle);
    }
    --walks_;
    prune();
  }

  // Calls `test(item)`, newest first, until one answers true.
  template <class Test>
  bool anyNewestFirst(Test test) {
    ++walks_;
    bool found = false;
    for (std::size_t i = entries_.size(); i > 0 && !found; --i) {
      Entry& entry = *entries_[i - 1];
      found = entry.handle.active() && test(entry.item);
    }
    --walks_;
    return found;
  }

  int count() const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& entry) { return entry->handle.active(); }));
  }

 private:
  struct Entry {
    Handle handle;
    Item item;
  };

  void prune() {
    if (walks_ == 0) std::erase_if(entries_, [](const auto& entry) { return !entry->handle.active(); });
  }

  std::vector<std::unique_ptr<Entry>> entries_;
  int walks_ = 0;
};

}  // namespace wz

/*
 * The threads draw indices from one atomic counter, and each failure goes into the slot of its
 * index, so no lock is needed.
 */
#include "bake/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace wz::bake {

void parallelFor(size_t count, const std::function<void(size_t)>& work) {
  std::vector<std::exception_ptr> failures(count);
  std::atomic<size_t> next = 0;
  const auto drain = [&] {
    for (size_t i = next++; i < count; i = next++) {
      try {
        work(i);
      } catch (...) {
        failures[i] = std::current_exception();
      }
    }
  };

  std::vector<std::jthread> workers;
  // Starts at 1 because the caller drains too.
  for (size_t i = 1; i < std::min<size_t>(count, std::thread::hardware_concurrency()); ++i) workers.emplace_back(drain);
  drain();
  // Joins the threads, after which the failures can be read.
  workers.clear();

  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace wz::bake

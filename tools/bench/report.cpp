#include "bench/report.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

namespace wz {

void Report::add(const std::string& name, double value) {
  figures_[name] = value;
  fmt::print("{} {:.{}f}\n", name, value, value == std::round(value) ? 0 : 2);
  std::fflush(stdout);
}

double medianMs(int runs, const std::function<void()>& work) {
  using Clock = std::chrono::steady_clock;
  work();
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    const Clock::time_point start = Clock::now();
    work();
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::ranges::sort(times);
  return times[times.size() / 2];
}

}  // namespace wz

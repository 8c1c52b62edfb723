/*
 * Prints the figures as they are taken and holds the timing helpers behind them; medianMs rests on
 * percentile.
 */
#include "bench/report.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace wz {

void Report::add(const std::string& name, double value) {
  figures_[name] = value;
  // A whole value is printed without decimals, others with two: 12 gives "12" and 12.5 gives
  // "12.50".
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
  return percentile(std::move(times), 0.5);
}

double percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  // The nearest rank, counted from 1: for 41 values and a share of 0.5, 20.5 rounds up to 21,
  // which is index 20, the middle one. The clamp lets a share of 0 give the smallest.
  const auto place = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
  return values[std::clamp<std::size_t>(place, 1, values.size()) - 1];
}

std::function<void(std::chrono::nanoseconds)> TickTimes::recorder() {
  return [this](std::chrono::nanoseconds time) {
    if (on) us.push_back(std::chrono::duration<double, std::micro>(time).count());
  };
}

void note(const std::string& line) { fmt::print(stderr, "bench: {}\n", line); }

}  // namespace wz

#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace wz {

// Prints each figure as a line "name value", and keeps it for the figures that are measured against it.
class Report {
 public:
  void add(const std::string& name, double value);
  double operator[](const std::string& name) const { return figures_.at(name); }

 private:
  std::map<std::string, double> figures_;
};

// The median time of some runs of `work`, after one that warms up shaders and textures.
double medianMs(int runs, const std::function<void()>& work);

// The value below which that share of them lie, from 0 to 1. There must be some.
double percentile(std::vector<double> values, double share);

// Keeps the wall time of every tick while it is on, in microseconds.
class TickTimes {
 public:
  // For `SessionDef::onTick`. The recorder must not outlive this.
  std::function<void(std::chrono::nanoseconds)> recorder();

  bool on = true;
  std::vector<double> us;
};

// Says on the standard error what a figure was measured on.
void note(const std::string& line);

}  // namespace wz

#pragma once

#include <functional>
#include <map>
#include <string>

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

}  // namespace wz

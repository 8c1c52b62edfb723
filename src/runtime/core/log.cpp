#include "runtime/core/log.h"

#include <cstdio>
#include <string>

namespace wz {

bool Log::isErrorLine(std::string_view line) {
  for (std::string_view mark : {"ERROR", "Error", "WARNING", "Warning", "called on removed object"}) {
    if (line.find(mark) != std::string_view::npos) return true;
  }
  return false;
}

std::vector<std::string> Log::errorsIn(std::vector<std::string> lines) {
  std::erase_if(lines, [](const std::string& line) { return !isErrorLine(line); });
  return lines;
}

void Log::write(fmt::string_view format, fmt::format_args args) const {
  const std::string line = fmt::vformat(format, args);
  if (sink_) {
    sink_(line);
  } else {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

}  // namespace wz

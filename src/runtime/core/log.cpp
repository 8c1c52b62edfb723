#include "runtime/core/log.h"

#include <cstdio>
#include <string>

namespace wz {
namespace {

// Text from a file can hold any byte. A control character could end the line early or break it in two, so it is shown
// by its number; a tab stays as it is.
std::string printable(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\t') || byte == 0x7f) {
      line += fmt::format("\\x{:02x}", byte);
    } else {
      line += c;
    }
  }
  return line;
}

}  // namespace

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
  const std::string line = printable(fmt::vformat(format, args));
  if (sink_) {
    sink_(line);
  } else {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

}  // namespace wz

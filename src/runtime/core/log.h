#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wz {

// The console. Nothing written here is ever shown to the player.
class Log {
 public:
  using Sink = std::function<void(std::string_view line)>;

  // Without a sink, lines go to the standard error.
  explicit Log(Sink sink = {}) : sink_(std::move(sink)) {}

  // Writes a line in every build.
  template <class... Args>
  void print(fmt::format_string<Args...> format, Args&&... args) const {
    write(format, fmt::make_format_args(args...));
  }

  // Writes a line while the debug log is on.
  template <class... Args>
  void debug(fmt::format_string<Args...> format, Args&&... args) const {
    if (debugEnabled_) write(format, fmt::make_format_args(args...));
  }

  void setDebugEnabled(bool enabled) { debugEnabled_ = enabled; }

  // True for a line that reports a fault, by which tests and tools fail a run.
  static bool isErrorLine(std::string_view line);
  static std::vector<std::string> errorsIn(std::vector<std::string> lines);

 private:
  void write(fmt::string_view format, fmt::format_args args) const;

  Sink sink_;
  bool debugEnabled_ = false;
};

}  // namespace wz

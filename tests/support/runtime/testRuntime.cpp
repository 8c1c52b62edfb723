#include "support/runtime/testRuntime.h"

namespace wz {
namespace {

RuntimeDef loggingTo(std::vector<std::string>& log, RuntimeDef def) {
  def.logSink = [&log](std::string_view line) { log.emplace_back(line); };
  return def;
}

}  // namespace

TestRuntime::TestRuntime(RuntimeDef def) : runtime(loggingTo(log, std::move(def))) {
  runtime.log().setDebugEnabled(true);
}

std::vector<std::string> TestRuntime::errors() const {
  std::vector<std::string> lines = log;
  std::erase_if(lines, [](const std::string& line) { return !Log::isErrorLine(line); });
  return lines;
}

}  // namespace wz

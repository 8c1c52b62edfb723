/*
 * Completes a runtime definition with default folders and a log sink before the runtime is built
 * from it.
 */
#include "support/runtime/testRuntime.h"

#include <filesystem>

namespace wz {
namespace {

RuntimeDef withFolders(const ScratchFolder& scratch, RuntimeDef def) {
  auto& [resources, documents, temporary] = def.folders;
  // Only folders left empty are filled in, so a test can replace one and keep the other defaults.
  if (resources.empty()) resources = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../resources";
  if (documents.empty()) documents = scratch.path() + "/documents";
  if (temporary.empty()) temporary = scratch.path();
  return def;
}

RuntimeDef loggingTo(std::vector<std::string>& log, RuntimeDef def) {
  // The sink keeps a reference to the vector, which must outlive the runtime; `TestRuntime`
  // declares `log` before `runtime` for that order.
  def.logSink = [&log](std::string_view line) { log.emplace_back(line); };
  return def;
}

}  // namespace

TestRuntime::TestRuntime(RuntimeDef def) : runtime(loggingTo(log, withFolders(scratch, std::move(def)))) {
  runtime.log().setDebugEnabled(true);
}

std::vector<std::string> TestRuntime::errors() const { return Log::errorsIn(log); }

}  // namespace wz

/*
 * Builds the app's folder paths from the environment and the place of the running program, with a
 * fallback wherever a variable is unset or not absolute.
 */
#include "runtime/system/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace wz {
namespace {

namespace fs = std::filesystem;

// A relative path in one of these variables is to be ignored, say the XDG rules.
std::optional<fs::path> pathFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  if (!value || value[0] != '/') return std::nullopt;
  return fs::path(value);
}

fs::path homeFolder() {
  if (const auto home = pathFromEnvironment("HOME")) return *home;
  // Without a usable HOME the user database is asked, and failing that the working folder serves.
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_dir : ".";
}

fs::path executableFolder() {
  std::error_code error;
  // Drops the program's name: "/opt/app/game" gives "/opt/app".
  return fs::read_symlink("/proc/self/exe", error).parent_path();
}

}  // namespace

Folders desktopFolders(std::string_view appName) {
  return {.resources = executableFolder() / "resources",
          .documents = pathFromEnvironment("XDG_DATA_HOME").value_or(homeFolder() / ".local/share") / appName,
          .temporary = pathFromEnvironment("TMPDIR").value_or("/tmp")};
}

}  // namespace wz

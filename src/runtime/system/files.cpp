#include "runtime/system/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

namespace wz {
namespace {

namespace fs = std::filesystem;

bool staysInsideFolder(std::string_view name) {
  const fs::path path(name);
  return name.find('\0') == std::string_view::npos && path.is_relative() &&
         std::find(path.begin(), path.end(), "..") == path.end();
}

bool isTaken(const std::string& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

bool writeAll(int file, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(file, contents.data(), contents.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    contents.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// A rename survives a power cut only once its folder has been synced too.
void syncFolder(const fs::path& folder) {
  const int file = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (file < 0) return;
  fsync(file);
  close(file);
}

std::string makePrivateFolder(const std::string& parent) {
  std::error_code error;
  fs::create_directories(parent, error);
  std::string pattern = fs::path(parent) / "downloads-XXXXXX";
  return mkdtemp(pattern.data()) ? pattern : std::string();
}

}  // namespace

Files::Files(Folders folders) : folders_(std::move(folders)) {}

Files::~Files() {
  std::error_code error;
  if (!privateFolder_.empty()) fs::remove_all(privateFolder_, error);
}

const std::string& Files::root(Folder folder) const {
  if (folder == Folder::resources) return folders_.resources;
  if (folder == Folder::documents) return folders_.documents;
  if (privateFolder_.empty() && !folders_.temporary.empty()) privateFolder_ = makePrivateFolder(folders_.temporary);
  return privateFolder_;
}

std::string Files::path(std::string_view name, Folder folder) const {
  const std::string& base = root(folder);
  if (base.empty() || !staysInsideFolder(name)) return {};
  return fs::path(base) / name;
}

bool Files::exists(std::string_view name, Folder folder) const {
  std::error_code error;
  return fs::exists(path(name, folder), error);
}

std::optional<std::string> Files::read(std::string_view name, Folder folder) const {
  const std::string source = path(name, folder);
  std::error_code error;
  const auto size = fs::file_size(source, error);
  if (error) return std::nullopt;
  std::string contents(size, '\0');
  std::ifstream file(source, std::ios::binary);
  if (!file.read(contents.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return contents;
}

bool Files::write(std::string_view name, std::string_view contents, Folder folder) {
  const std::string target = path(name, folder);
  if (target.empty()) return false;
  const fs::path parent = fs::path(target).parent_path();
  std::error_code error;
  fs::create_directories(parent, error);

  std::string draft = target + ".XXXXXX";
  const int file = mkostemp(draft.data(), O_CLOEXEC);
  if (file < 0) return false;
  const bool stored = writeAll(file, contents) && fsync(file) == 0;
  if (close(file) != 0 || !stored || rename(draft.c_str(), target.c_str()) != 0) {
    unlink(draft.c_str());
    return false;
  }
  syncFolder(parent);
  return true;
}

bool Files::renameAside(std::string_view name, Folder folder) {
  const std::string source = path(name, folder);
  if (source.empty()) return false;
  std::string aside = source + ".damaged";
  for (int copy = 2; isTaken(aside); ++copy) aside = source + ".damaged" + std::to_string(copy);
  return rename(source.c_str(), aside.c_str()) == 0;
}

}  // namespace wz

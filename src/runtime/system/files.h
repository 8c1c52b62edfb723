#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/system/folders.h"

namespace wz {

enum class Folder { resources, documents, temporary };

// Whole-file access to the app's three folders. A name is relative to its folder and may hold sub-folders
// ("texts/x_lang_de.xml"); one that would lead out of the folder names no file. Nothing here throws.
class Files {
 public:
  explicit Files(Folders folders);
  ~Files();  // deletes the private temporary folder
  Files(const Files&) = delete;
  Files& operator=(const Files&) = delete;

  // The full path, whether or not the file exists; empty when there can be no such file.
  std::string path(std::string_view name, Folder folder = Folder::resources) const;
  bool exists(std::string_view name, Folder folder = Folder::resources) const;
  std::optional<std::string> read(std::string_view name, Folder folder = Folder::resources) const;

  // Replaces the file in one step, so that a crash or a full disk leaves the old contents. False on failure.
  bool write(std::string_view name, std::string_view contents, Folder folder = Folder::documents);

  // Keeps a damaged file as "<name>.damaged" (then ".damaged2" and so on), never over an earlier copy.
  bool renameAside(std::string_view name, Folder folder = Folder::documents);

 private:
  const std::string& root(Folder folder) const;

  Folders folders_;
  mutable std::string privateFolder_;  // made on first use
};

}  // namespace wz

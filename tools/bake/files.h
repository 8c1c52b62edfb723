#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace wz::bake {

namespace fs = std::filesystem;

// A fault in a source. Its message starts with the file's name.
class SourceError : public std::runtime_error {
 public:
  SourceError(const fs::path& source, const std::string& fault) : runtime_error(source.string() + ": " + fault) {}
};

// One baked file. `name` is relative to the folder that its source bakes into.
struct Output {
  std::string name;
  std::string bytes;
};
using Outputs = std::vector<Output>;

std::string readFile(const fs::path& path);

// Makes the folders and replaces the file in one step, so that no reader sees half of it.
void writeFile(const fs::path& path, std::string_view bytes);

// A folder's entries by name, without hidden ones and Python's caches. A missing folder has none.
std::vector<fs::path> entriesOf(const fs::path& folder);

// Every file below a folder, or the file itself.
std::vector<fs::path> filesUnder(const fs::path& path);

// Forty hexadecimal digits.
std::string hashOf(std::string_view bytes);

// A private folder that is removed with this object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

}  // namespace wz::bake

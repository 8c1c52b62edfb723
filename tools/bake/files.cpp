/*
 * Reads, writes, lists and hashes files for the other parts of the baker. Listings are sorted, so
 * that whatever is built from them does not depend on the order in which the file system returns
 * entries. A file that cannot be read or written throws a SourceError.
 */
#include "bake/files.h"

#include <glib.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace wz::bake {

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) throw SourceError(path, "cannot be read");
  // The stream was opened at its end, so its position is the size.
  std::string bytes(static_cast<size_t>(in.tellg()), '\0');
  if (!in.seekg(0).read(bytes.data(), std::ssize(bytes))) throw SourceError(path, "cannot be read");
  return bytes;
}

void writeFile(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  if (!g_file_set_contents_full(
          path.c_str(), bytes.empty() ? "" : bytes.data(), std::ssize(bytes),
          GFileSetContentsFlags(G_FILE_SET_CONTENTS_CONSISTENT | G_FILE_SET_CONTENTS_ONLY_EXISTING), 0666, nullptr)) {
    throw SourceError(path, "cannot be written");
  }
}

std::vector<fs::path> entriesOf(const fs::path& folder) {
  std::vector<fs::path> entries;
  if (!fs::is_directory(folder)) return entries;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    if (!name.starts_with('.') && name != "__pycache__") entries.push_back(entry.path());
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

std::vector<fs::path> filesUnder(const fs::path& path) {
  // A file named directly is returned even if its name is one that entriesOf would leave out.
  if (fs::is_regular_file(path)) return {path};
  std::vector<fs::path> files;
  for (const fs::path& entry : entriesOf(path)) {
    for (fs::path& file : filesUnder(entry)) files.push_back(std::move(file));
  }
  return files;
}

std::string hashOf(std::string_view bytes) {
  gchar* digits =
      g_compute_checksum_for_data(G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  std::string hash = digits;
  g_free(digits);
  return hash;
}

TempFolder::TempFolder() {
  // mkdtemp writes the name it chose over the X's, so the string is the folder's path afterwards.
  std::string pattern = fs::temp_directory_path() / "wuzzlets-bake-XXXXXX";
  if (!mkdtemp(pattern.data())) throw SourceError(pattern, "cannot be made");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // A destructor must not throw, so a folder that cannot be removed is left behind.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace wz::bake

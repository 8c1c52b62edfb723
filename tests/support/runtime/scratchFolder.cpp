/*
 * Ties a uniquely named temporary folder to an object's lifetime.
 */
#include "support/runtime/scratchFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace wz {

ScratchFolder::ScratchFolder() : path_(std::filesystem::temp_directory_path() / "wuzzlets-test-XXXXXX") {
  // `mkdtemp` replaces the X's in place, so `path_` then holds the real name.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code error;
  // With an error code, a failed removal doesn't throw from the destructor.
  std::filesystem::remove_all(path_, error);
}

}  // namespace wz

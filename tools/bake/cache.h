#pragma once

#include <optional>
#include <string>

#include "bake/files.h"

namespace wz::bake {

// Results kept under the hash of all they were made from, shared by every checkout and by bakers running at once.
// It only saves time: a damaged entry or a folder that cannot be written is a miss.
class Cache {
 public:
  explicit Cache(fs::path folder) : folder_(std::move(folder)) {}

  // $XDG_CACHE_HOME/wuzzlets-bake
  static fs::path usersFolder();

  std::optional<Outputs> find(const std::string& key) const;
  void store(const std::string& key, const Outputs& outputs) const;
  void forgetUnused() const;

 private:
  fs::path folder_;
};

}  // namespace wz::bake

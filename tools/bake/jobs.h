#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/files.h"

namespace wz::bake {

// The work for one source: a file, or a sheet's folder.
struct Job {
  std::string source;  // relative to the source root
  fs::path folder;     // where its outputs go, relative to the resource folder
  std::string key;     // changes whenever the outputs could
  std::function<Outputs()> make;
  bool worthCaching = true;
};

// One job for everything in `root`'s art/, resources/ and level_data/.
std::vector<Job> findJobs(const fs::path& root);

}  // namespace wz::bake

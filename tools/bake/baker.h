#pragma once

#include <string>
#include <vector>

#include "bake/files.h"

namespace wz::bake {

struct BakeRequest {
  fs::path sourceRoot;  // holds art/, resources/ and level_data/; each may be absent
  fs::path outFolder;
  fs::path cacheFolder;
};

// The counts are of sources, except `removed`, which is of files that no source makes any more.
struct BakeReport {
  int made = 0;
  int fromCache = 0;
  int removed = 0;
  std::vector<std::string> errors;  // each starts with the name of a file
};

// Brings the resource folder up to date. A broken source keeps its last good outputs and holds up no other.
BakeReport bakeResources(const BakeRequest& request);

}  // namespace wz::bake

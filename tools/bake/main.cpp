/*
 * Runs one bake from the command line and reports on stderr; the exit code is 0 for success, 1 if
 * a source or the whole bake failed and 2 for a wrong number of arguments.
 */
#include <fmt/core.h>

#include "bake/baker.h"
#include "bake/cache.h"

int main(int argc, char** argv) {
  using namespace wz::bake;
  if (argc != 3) {
    fmt::print(stderr, "usage: bake SOURCE_ROOT OUT_DIR\n");
    return 2;
  }
  try {
    const BakeReport report =
        bakeResources({.sourceRoot = argv[1], .outFolder = argv[2], .cacheFolder = Cache::usersFolder()});
    // No summary when every count is zero.
    if (report.made + report.fromCache + report.removed > 0) {
      fmt::print(stderr, "bake: {} made, {} from the cache, {} removed\n", report.made, report.fromCache,
                 report.removed);
    }
    for (const std::string& error : report.errors) fmt::print(stderr, "bake: error: {}\n", error);
    return report.errors.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "bake: error: {}\n", error.what());
    return 1;
  }
}

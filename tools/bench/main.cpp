#include <cstdio>
#include <cstdlib>
#include <exception>

#include "bench/measures.h"

int main() {
  try {
    wz::Report report;
    for (const auto measure : {wz::measureFill, wz::measureSprites}) measure(report);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench: %s\n", error.what());
    return EXIT_FAILURE;
  }
}

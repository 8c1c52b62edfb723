#include <cstdio>
#include <cstdlib>
#include <exception>

#include "bench/measures.h"

int main() {
  // Every figure is for Mesa's software driver, whatever the machine has, and the programs it starts inherit this.
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  try {
    wz::Report report;
    wz::measureFill(report);
    wz::measureSprites(report);
    const wz::GameStart busiest = wz::findBusiestLevel();
    wz::measureLevel(report, busiest);
    wz::measureMenu(report);
    wz::measureChains(report, wz::findLongestChain());
    wz::measureStart(report);
    wz::measurePeakMemory(report, busiest);
    wz::measureGrowth(report);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench: %s\n", error.what());
    return EXIT_FAILURE;
  }
}

/*
 * Works out the configuration once, at construction, from the build, the device and the date. The
 * getters then answer from those values, and the bug counts come from a table by difficulty and
 * chapter that the defaults fill.
 */
#include "foundation/settings.h"

#include <utility>

#include "runtime/core/log.h"

namespace wz {
namespace {

// The window runs over the turn of the year, from 28 November to 10 January, both days included.
bool isInWinterWindow(const Date& date) {
  return (date.month == 11 && date.day >= 28) || date.month == 12 || (date.month == 1 && date.day <= 10);
}

}  // namespace

Build configuredBuild() { return WUZZLETS_TEST_BUILD ? Build::test : Build::release; }

Hosts configuredHosts() { return {WUZZLETS_MAKER_HOST, WUZZLETS_REACHABILITY_HOST, WUZZLETS_CONNECTION_HOST}; }

Settings::Settings(Log& log, Build build, DeviceInfo device, const Date& today)
    : xMas(isInWinterWindow(today)), log_(log), build_(build), device_(std::move(device)) {
  if (getTestMode()) {
    loadTestDefaults();
  } else {
    loadDefaults();
  }
  // Must follow the defaults: a test build poses as the Google store there, so its links stay
  // allowed even on a Samsung device.
  externalLinksAllowed = getStoreAndPlatform().store != Store::samsung;
}

void Settings::loadDefaults() {
  bugsInChapter_.easy.fill({.spiders = 10, .bats = 10});
  bugsInChapter_.hard = bugsInChapter_.easy;
}

void Settings::loadTestDefaults() {
  printsEnabled = true;
  showSplash = false;
  screenAfterSplash = "navHome";
  manualAppStore = true;
  cheatGate = true;
  displayChapterLevel = true;

  bugsInChapter_.easy.fill({.spiders = 100, .bats = 100});
  bugsInChapter_.hard = bugsInChapter_.easy;
  // Set after the copy, so only easy differs: its spiders total 120 + 5 * 100 = 620, against 600
  // in hard.
  bugsInChapter_.easy.front() = {.spiders = 120, .bats = 99};
}

StoreAndPlatform Settings::getStoreAndPlatform() const {
  if (manualAppStore) return {Store::google, Platform::android};
  return {device_.store, device_.platform};
}

int Settings::getNumBugsInChapter(int chapter, CollectibleKind kind, Difficulty difficulty) const {
  const auto& chapters = bugsInChapter_[difficulty];
  if (chapter > std::ssize(chapters)) {
    log_.debug(
        "ERROR: In settings/getNumBugsInChapter, chapter is greater than bugsInChapter length. You should add more "
        "elements in settings.bugsInChapter!");
  }
  if (kind == CollectibleKind::sweets) log_.debug("ERROR: In settings/getNumBugsInChapter, kind is invalid");
  // Chapters count from 1. With six entries, chapter 7 is logged above and then gets the counts of
  // chapter 1.
  const BugCounts& counts = chapter >= 1 && chapter <= std::ssize(chapters) ? chapters[chapter - 1] : chapters.front();
  return kind == CollectibleKind::spiders ? counts.spiders : counts.bats;
}

int Settings::getNumBugsInMode(CollectibleKind kind, Difficulty difficulty) const {
  if (kind == CollectibleKind::sweets) {
    log_.debug("ERROR: In settings/getNumBugsInMode, kind is invalid");
    // Replaced before the loop, so the error is logged once and not again for each chapter.
    kind = CollectibleKind::bats;
  }
  int total = 0;
  for (int chapter = 1; chapter <= std::ssize(bugsInChapter_[difficulty]); ++chapter) {
    total += getNumBugsInChapter(chapter, kind, difficulty);
  }
  return total;
}

}  // namespace wz

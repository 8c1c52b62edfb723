// The body parts that a profile has won, and the characters dressed in them.
#include <algorithm>
#include <utility>

#include "profiles/profile.h"
#include "runtime/core/log.h"
#include "runtime/core/random.h"

namespace wz {
namespace {

using Ids = std::vector<std::string>;

int catalogueSize(PartType type) { return static_cast<int>(partCatalogue(type).size()); }

// A test build may start players with more or fewer parts.
int initWonNum(const Settings& settings, PartType type) {
  if (!settings.getTestMode()) return getInitWonNum(type);
  const auto found = settings.initWonNumTest.find(partTypeName(type));
  if (found == settings.initWonNumTest.end()) return getInitWonNum(type);
  return std::clamp(found->second.value_or(catalogueSize(type)), 1, catalogueSize(type));
}

// Every player starts with the same parts, and wins the others in an order of their own.
Ids newProfileOrder(PartType type, int owned, Random& random) {
  Ids order = partIds(type);
  std::span<std::string> locked = std::span(order).subspan(owned);
  random.shuffle(locked);
  return order;
}

bool isAmongFirstParts(PartType type, int owned, std::string_view id) {
  return findPart(type, id) - partCatalogue(type).data() < owned;
}

// Brings an order up to date with the catalogue. Answers how many parts it lacked that every player starts with: those
// join the won ones.
int validateBodyParts(PartType type, int owned, Ids& order, Random& random) {
  const Ids catalogue = partIds(type);
  if (std::is_permutation(order.begin(), order.end(), catalogue.begin(), catalogue.end())) return 0;

  Ids lacking = newProfileOrder(type, owned, random);
  Ids repaired;
  for (const std::string& id : order) {
    if (std::erase(lacking, id) > 0) repaired.push_back(id);
  }
  const auto others = std::find_if(lacking.begin(), lacking.end(),
                                   [&](const std::string& id) { return !isAmongFirstParts(type, owned, id); });
  const int joined = static_cast<int>(others - lacking.begin());
  repaired.insert(repaired.end(), others, lacking.end());
  // Behind the first part, unless they are all that is left.
  const auto place = std::min(std::max(1, owned - joined), static_cast<int>(repaired.size()));
  repaired.insert(repaired.begin() + place, std::make_reverse_iterator(others), lacking.rend());
  order = std::move(repaired);
  return joined;
}

bool isWon(const WonParts& parts, std::string_view id, Log& log) {
  const auto place = std::find(parts.order.begin(), parts.order.end(), id);
  if (place == parts.order.end()) return false;
  if (place - parts.order.begin() < parts.wonNum) return true;
  log.debug("In validateChars a prop on character is not won");
  return false;
}

// One prop that is not won costs them all; of two for the same slot, the first stays.
Ids validateProps(const Ids& props, const WonParts& parts, Log& log) {
  Ids worn;
  for (const std::string& id : props) {
    if (!isWon(parts, id, log)) return {};
    const auto sharesSlot = [&](const std::string& other) { return getPropSub(other) == getPropSub(id); };
    if (std::none_of(worn.begin(), worn.end(), sharesSlot)) worn.push_back(id);
  }
  return worn;
}

}  // namespace

void Profile::setWonNum(PartType type, int count) {
  record_.parts(type).wonNum = std::clamp(count, initWonNum(context_.settings, type), catalogueSize(type));
}

std::span<const std::string> Profile::lockedParts(PartType type) const {
  return std::span(getProfilePartOrder(type)).subspan(getWonNum(type));
}

int Profile::getLockedPartsNum() const {
  int count = 0;
  for (const PartType type : kWearableTypes) count += static_cast<int>(lockedParts(type).size());
  return count;
}

void Profile::setChars(std::vector<CharData> chars) {
  if (chars.empty()) chars.push_back(getSimpleChar());
  if (chars.size() > Settings::maxChars) chars.resize(Settings::maxChars);
  Log& log = context_.log;
  for (CharData& character : chars) {
    if (!isWon(record_.parts(PartType::bodies), character.bodies, log)) character.bodies = kDefaultBody;
    if (character.hair && !isWon(record_.parts(PartType::hair), *character.hair, log)) character.hair.reset();
    if (character.hats && !isWon(record_.parts(PartType::hats), *character.hats, log)) character.hats.reset();
    character.props = validateProps(character.props, record_.parts(PartType::props), log);
  }
  record_.chars = std::move(chars);
}

void Profile::setPlayCharNum(int number) {
  record_.playCharNum = number >= 1 && number <= static_cast<int>(record_.chars.size()) ? number : 1;
}

// The list may have been shortened in place since the number was set.
const CharData& Profile::playChar() const {
  return record_.chars.at(record_.playCharNum <= static_cast<int>(record_.chars.size()) ? record_.playCharNum - 1 : 0);
}

void Profile::repairWonParts() {
  for (const PartType type : kWearableTypes) {
    WonParts& parts = record_.parts(type);
    const int owned = initWonNum(context_.settings, type);
    int joined = 0;
    if (parts.order.empty()) {
      parts.order = newProfileOrder(type, owned, context_.random);
    } else {
      joined = validateBodyParts(type, owned, parts.order, context_.random);
    }
    setWonNum(type, parts.wonNum + joined);
  }
}

}  // namespace wz

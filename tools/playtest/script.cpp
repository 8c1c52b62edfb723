#include "playtest/script.h"

#include <cmath>
#include <iterator>
#include <sstream>

#include "playtest/session.h"
#include "playtest/state.h"
#include "playtest/words.h"

namespace wz {
namespace {

constexpr std::pair<std::string_view, Key> kKeyNames[] = {
    {"back", Key::back},
    {"enter", Key::enter},
    {"deleteBack", Key::deleteBack},
    {"deleteForward", Key::deleteForward},
    {"left", Key::left},
    {"right", Key::right},
    {"home", Key::home},
    {"end", Key::end},
};

Vec2 takePoint(Words& words) {
  const Vec2 point{words.takeNumber<float>("X"), words.takeNumber<float>("Y")};
  if (!std::isfinite(point.length())) throw UsageError("X and Y must be finite");
  return point;
}

Ms takeTime(Words& words) { return Ms(words.takeNumber<unsigned>("MS")); }

Key takeKey(Words& words) {
  const std::string word = words.take("the key");
  for (const auto& [name, key] : kKeyNames) {
    if (name == word) return key;
  }
  throw UsageError(fmt::format("unknown key \"{}\"", word));
}

void playWithHand(Hand& hand, const std::string& command, Words words) {
  if (command == "tap") {
    hand.tap(takePoint(words));
  } else if (command == "drag") {
    const Vec2 from = takePoint(words);
    const Vec2 to = takePoint(words);
    hand.drag(from, to, takeTime(words));
  } else if (command == "hold") {
    const Vec2 point = takePoint(words);
    hand.hold(point, takeTime(words));
  } else if (command == "key") {
    hand.key(takeKey(words));
  } else if (command == "wait") {
    hand.wait(takeTime(words));
  } else {
    throw UsageError(fmt::format("unknown command \"{}\"", command));
  }
  words.expectEnd();
}

void playLine(Session& session, const std::string& line, std::ostream& out) {
  std::istringstream in(line);
  std::string command;
  std::string rest;
  std::getline(in >> command >> std::ws, rest);
  if (command.empty() || command.starts_with('#')) return;

  if (command == "type") {
    session.hand().type(rest);
  } else if (command == "shot") {
    if (rest.empty()) throw UsageError("the file is missing");
    session.shot(rest);
  } else if (command == "state") {
    out << describeState(session) << std::endl;
  } else if (command == "quit") {
    session.quit();
  } else {
    playWithHand(session.hand(), command, Words::of(rest));
  }
}

}  // namespace

void playScript(Session& session, std::istream& script, std::ostream& out) {
  std::string line;
  for (int number = 1; !session.hasExited() && std::getline(script, line); ++number) {
    try {
      playLine(session, line, out);
    } catch (const UsageError& error) {
      throw UsageError(fmt::format("line {}: {}", number, error.what()));
    }
  }
}

}  // namespace wz

#include <fmt/core.h>

#include "bench/measures.h"
#include "bodyParts/catalogue.h"
#include "navigation/navCharacters/navCharacters.h"
#include "navigation/navCharacters/partRows.h"
#include "navigation/navigation.h"
#include "profiles/userProfiles.h"
#include "runtime/render/offscreenRenderer.h"

namespace wz {
namespace {

constexpr int kSwipes = 12;
constexpr Vec2 kRowsLeft{halfW - 400, 100}, kRowsRight{halfW + 400, 100};

}  // namespace

// The wardrobe of a player who has won every part: each of its tiles shows a part, where other menus show a castle, a
// few buttons or one page of up to 20 puzzles.
void measureMenu(Report& report) {
  TickTimes ticks;
  ticks.on = false;
  Session session({.window = kWindow, .withoutScene = true, .onTick = ticks.recorder()});
  Profile& profile = session.app().profiles().active();
  for (const PartType type : kWearableTypes) {
    profile.setWonNum(type, profile.getWonNum(type) + static_cast<int>(profile.lockedParts(type).size()));
  }
  session.app().navigation().onGoToCharacters();
  session.hand().wait(2000ms);
  const auto& screen = dynamic_cast<const NavCharacters&>(*session.app().navigation().currentScene());
  note(fmt::format("the fullest menu is the wardrobe, with {} tiles", screen.rows().tiles().size()));

  ticks.on = true;
  for (int swipe = 0; swipe < kSwipes; ++swipe) {
    session.hand().drag(swipe % 2 ? kRowsLeft : kRowsRight, swipe % 2 ? kRowsRight : kRowsLeft, 200ms);
    session.hand().wait(800ms);
  }
  report.add("menu_tick_p99_us", percentile(ticks.us, 0.99));

  OffscreenRenderer& renderer = session.renderer();
  report.add("menu_draw_calls", renderer.draw(session.runtime()).drawCalls);
  report.add("menu_frame_vs_fill", frameVsFill(renderer, session.runtime()));
  failOnErrors(session, "in the wardrobe");
}

}  // namespace wz

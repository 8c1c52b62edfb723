/*
 * Runs the game until an exit is requested: each round handles events, runs the ticks that real
 * time has made due, then draws and presents one picture. While minimised it just waits for
 * events.
 */
#include "runtime/window/mainLoop.h"

#include <thread>
#include <utility>

#include "runtime/render/renderer.h"
#include "runtime/runtime.h"
#include "runtime/window/eventPump.h"
#include "runtime/window/pacer.h"
#include "runtime/window/window.h"

namespace wz {
namespace {

using Clock = std::chrono::steady_clock;

// A signal does not always wake a sleeping event queue, so even a minimised game looks up this often.
constexpr Ms kLongestSleep = 250ms;

}  // namespace

void runMainLoop(Window& window, Runtime& runtime) {
  Renderer renderer;
  EventPump events(window, runtime);
  Pacer pacer;
  Clock::time_point pictureStart = Clock::now();
  while (!runtime.exitRequested()) {
    events.pump(events.isMinimised() ? kLongestSleep : 0ms);
    const Clock::time_point previousStart = std::exchange(pictureStart, Clock::now());
    // The start time has already moved on here, so the time spent minimised is not owed as ticks.
    if (events.isMinimised()) continue;

    // With 0.6 ticks owed and 1.5 more passed, 2 run and the picture is drawn 0.1 into the next.
    for (int due = pacer.advance(pictureStart - previousStart); due > 0 && !runtime.exitRequested(); --due) {
      runtime.tick();
    }
    renderer.draw(runtime, window.sizeInPixels(), pacer.progress());
    window.present();
    std::this_thread::sleep_until(pictureStart + Pacer::Seconds(1 / window.pictureRate()));
  }
  runtime.sendSystemEvent(SystemEvent::exit);
}

}  // namespace wz

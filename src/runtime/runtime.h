#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/core/handle.h"
#include "runtime/core/log.h"
#include "runtime/core/random.h"
#include "runtime/core/time.h"
#include "runtime/display/screen.h"

namespace wz {

class ArtLibrary;
class Files;
class Group;
class Input;
class Mixer;
class Network;
class Physics;
class Scenes;
class Timers;
class Tweens;
struct Date;
struct DeviceInfo;
struct RuntimeDef;

enum class SystemEvent { exit, suspend, resume, resize };

// One running world. It has no window, reads no clock and touches no device: whoever holds it feeds it input and ticks
// it, so the same seed and touches give the same game, drawn or not.
class Runtime {
 public:
  explicit Runtime(const RuntimeDef& def);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  // Input, one physics step and its collisions, timers, tweens, sprites, sound completions, network answers, frame
  // listeners.
  void tick();
  std::int64_t tickCount() const { return tickCount_; }
  // Game time since the start.
  Ms now() const { return timeOfTick(tickCount_); }

  // Called at the end of every tick, oldest listener first.
  Handle onFrame(const Owner& owner, Callback listener);
  // Called in the sprite step of every tick; this is how a playing sprite is advanced.
  Handle onSpriteStep(const Owner& owner, Callback listener);
  Handle onSystem(const Owner& owner, std::function<void(SystemEvent)> listener);
  void sendSystemEvent(SystemEvent event);

  // Asks whoever runs the loop to send `SystemEvent::exit` and stop.
  void requestExit() { exitRequested_ = true; }
  bool exitRequested() const { return exitRequested_; }

  // Keeps something whose code may still be running until the tick is over.
  void freeAfterTick(std::shared_ptr<void> memory) { graveyard_.push_back(std::move(memory)); }

  const DeviceInfo& device() const;
  // The local date on which the run began.
  const Date& date() const;
  // Since 1970: the time at the start plus the game time.
  std::int64_t timeInSeconds() const;

  Log& log() { return log_; }
  Random& random() { return random_; }
  const Screen& screen() const { return screen_; }
  Group& stage() const;
  ArtLibrary& art() const;
  Files& files() const;
  Input& input() const;
  Mixer& mixer() const;
  Network& network() const;
  Physics& physics() const;
  Scenes& scenes() const;
  Timers& timers() const;
  Tweens& tweens() const;

 private:
  struct Systems;

  void emptyGraveyard();

  Log log_;
  Random random_;
  Screen screen_;
  std::int64_t tickCount_ = 0;
  bool exitRequested_ = false;
  std::vector<std::shared_ptr<void>> graveyard_;
  std::unique_ptr<Systems> systems_;
};

}  // namespace wz

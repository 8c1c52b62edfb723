/*
 * Owns every system of one running game and advances them all in a fixed order, once for each
 * tick. The systems live in one struct behind a pointer and reach each other through the runtime's
 * accessors. Listeners are kept in handle lists and called from within tick, or at once for system
 * events. Memory handed over during a tick is held until its listeners have run.
 */
#include "runtime/runtime.h"

#include <utility>

#include "runtime/anim/timers.h"
#include "runtime/anim/tweens.h"
#include "runtime/audio/mixer.h"
#include "runtime/display/artLibrary.h"
#include "runtime/display/group.h"
#include "runtime/input/input.h"
#include "runtime/net/network.h"
#include "runtime/physics/physics.h"
#include "runtime/runtimeDef.h"
#include "runtime/scene/scenes.h"
#include "runtime/system/files.h"

namespace wz {
namespace {

void callAll(HandleList<Callback>& listeners) {
  listeners.forEach([](const Callback& listener, const Handle&) { listener(); });
}

// One runtime at a time keeps its players there.
std::shared_ptr<const FolderLock> lockDocuments(const RuntimeDef& def) {
  // Without a documents folder this passes on a null lock.
  if (def.documentsLock || def.folders.documents.empty()) return def.documentsLock;
  return std::make_shared<const FolderLock>(def.folders.documents);
}

}  // namespace

// Kept out of the header, which nearly every file includes.
struct Runtime::Systems {
  // The runtime's pointer to this struct is still null while these constructors run, so they may
  // store the runtime but must not call accessors such as stage() or timers(). The log, random
  // source and screen are ready by then.
  Systems(Runtime& runtime, const RuntimeDef& def)
      : device(def.device),
        date(def.date),
        startTimeInSeconds(def.timeInSeconds),
        files(def.folders, &runtime.log(), lockDocuments(def)),
        art(runtime),
        mixer(runtime),
        network(runtime),
        timers(runtime),
        tweens(runtime),
        stage(Spawn(runtime, nullptr)) {}

  DeviceInfo device;
  Date date;
  std::int64_t startTimeInSeconds;
  Files files;
  ArtLibrary art;
  Mixer mixer;
  Network network;
  Physics physics;
  Timers timers;
  Tweens tweens;
  HandleList<Callback> spriteSteps;
  HandleList<Callback> frameListeners;
  HandleList<std::function<void(SystemEvent)>> systemListeners;
  // Input and scenes are built from the stage, so they must stay declared after it; they are also
  // destroyed before it.
  Group stage;
  Input input{stage};
  Scenes scenes{stage};
};

Runtime::Runtime(const RuntimeDef& def)
    : log_(def.logSink),
      random_(def.seed),
      screen_(Screen::fit(def.window, def.monitor)),
      systems_(std::make_unique<Systems>(*this, def)) {}

// The objects go first, while all that they may call is still there.
Runtime::~Runtime() {
  stage().remove();
  // The systems are the runtime's last member and so die first. Memory left in the graveyard would
  // outlive them, and its destructors could no longer call them.
  emptyGraveyard();
}

void Runtime::tick() {
  // Counted first, so that now() already gives this tick's time to everything called below.
  ++tickCount_;
  input().tick();
  physics().step();
  timers().tick();
  tweens().tick();
  // Sprites step after timers and tweens, and so see what those changed in this tick.
  callAll(systems_->spriteSteps);
  mixer().tick();
  network().tick();
  callAll(systems_->frameListeners);
  // Comes after the listeners, so a callback that gave away its own memory has returned by now.
  emptyGraveyard();
  art().tick();
}

Handle Runtime::onFrame(const Owner& owner, Callback listener) {
  return systems_->frameListeners.add(owner, std::move(listener));
}

Handle Runtime::onSpriteStep(const Owner& owner, Callback listener) {
  return systems_->spriteSteps.add(owner, std::move(listener));
}

Handle Runtime::onSystem(const Owner& owner, std::function<void(SystemEvent)> listener) {
  return systems_->systemListeners.add(owner, std::move(listener));
}

void Runtime::sendSystemEvent(SystemEvent event) {
  // Calls the listeners right away, without waiting for a tick.
  systems_->systemListeners.forEach([event](const auto& listener, const Handle&) { listener(event); });
}

// In rounds, since a destructor may send more here.
void Runtime::emptyGraveyard() {
  while (!graveyard_.empty()) std::exchange(graveyard_, {}).clear();
}

const DeviceInfo& Runtime::device() const { return systems_->device; }
const Date& Runtime::date() const { return systems_->date; }
// Counts whole seconds only: 2500 ms of game time add 2.
std::int64_t Runtime::timeInSeconds() const { return systems_->startTimeInSeconds + now() / 1s; }

// The accessors are const yet give out mutable systems, since constness does not pass through the
// pointer.
Group& Runtime::stage() const { return systems_->stage; }
ArtLibrary& Runtime::art() const { return systems_->art; }
Files& Runtime::files() const { return systems_->files; }
Input& Runtime::input() const { return systems_->input; }
Mixer& Runtime::mixer() const { return systems_->mixer; }
Network& Runtime::network() const { return systems_->network; }
Physics& Runtime::physics() const { return systems_->physics; }
Scenes& Runtime::scenes() const { return systems_->scenes; }
Timers& Runtime::timers() const { return systems_->timers; }
Tweens& Runtime::tweens() const { return systems_->tweens; }

}  // namespace wz

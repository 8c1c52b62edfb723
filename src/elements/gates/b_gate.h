#pragma once

#include "level_engine/blockRoles.h"

namespace wz {

class Emitter;

// A portcullis. An exit gate ends a puzzle: it shows the puzzle's number, locks, and is opened by the key. An entrance
// is opened by the drawbridge or the chamber. Even when open, a gate lets only the character through.
class Gate : public GateBlock {
 public:
  Gate(Spawn spawn, const CreateBlockArgs& args);

  // From the moment it is unlocked; the bars take a little longer.
  bool isOpen() const { return isOpen_; }
  bool isLockShown() const;
  bool isGlowing() const;

  void open() override;
  void charEnters() override;
  // The character has gone through.
  void stopGlowEffect();

  void goneOnCurrentMatrix() override;
  void reset() override;

 private:
  bool isExit() const { return myName == BlockName::gate; }
  bool isCheating() const;
  void addBars();
  void addLockAndNumber();
  void standOpenForCheating();

  void shut();
  void showLock(bool shown);
  void closeAtOnce();
  void closeAfterDelay();
  void turnNumberIntoLock();
  void startGateGlow();

  Group& glow_ = add<Group>();
  Ref<Emitter> emitter_;
  Ref<Group> barsGr_;
  Ref<DisplayObject> lock_;  // an exit gate's, like the number plate
  Ref<Group> numGr_;
  bool isOpen_ = false;
};

}  // namespace wz

#pragma once

#include <optional>

#include "elements/animalGaze.h"
#include "runtime/display/sprite.h"

namespace wz {

// All that is seen of a crocodile: its body, its two kinds of eyes, and how it looks about and sways. Heights are
// content units from the centre of its cell.
class CrocHead : public Group {
 public:
  static constexpr float kDownY = -10;
  static constexpr float kUpY = -120;

  // Dynamic eyes have irises that move; fixed ones are drawn whole.
  enum class Iris { dyn, fix };

  // The crocodile is its parent; `isDown` tells whether that lies low in the water, awake.
  CrocHead(Spawn spawn, const Block& croc, std::function<bool()> isDown);

  // It plays "openMouth", "closeMouth", "smallBite_loops1" and "smallBite_loops2".
  Sprite& bodySprite() const { return body_; }
  // It plays "sleep" and "sleepy".
  Sprite& fixEyes() const { return fixEyes_; }
  AnimalGaze& gaze() { return gaze_; }

  float curY = kDownY;  // the height about which it sways
  // Makes `y` that height, and moves there.
  void moveTo(float y, Ms dur, Callback func = {});
  void rock(float degrees, Ms legTime);
  // Gives way to a blow from that side and swings back; `strength` is at most 1.
  void recoil(Side from, float strength);

  // The pictures of the jaws have their own eyes.
  void playMouth(std::string_view sequence);
  void showEyes() { eyes_.setAlpha(1); }
  void showFront();
  // Shows the fixed eyes, held on the first frame of "sleep" or "sleepy".
  void showSleepEyes(std::string_view sequence);

  // Without an object it looks straight ahead, or about.
  void lookAngry(const DisplayObject* obj, Iris iris);
  void lookNormal(const DisplayObject* obj = nullptr);
  // The sideways glare has played out.
  void onGlareEnded();

  // Once a tick.
  void enterFrame();

 private:
  enum class Lids { none, angry, blink };

  void showBody(std::optional<Side> side);
  void showDynEyes(Lids lids);
  void showFixEyes(float y);
  void scowl(std::optional<Side> side);
  void blink();
  void stepEyes();
  void sway();

  const Block& croc_;
  std::function<bool()> isDown_;
  Sprite& body_;
  Group& eyes_;
  Group& dynEyes_;
  Sprite& fixEyes_;
  AnimalGaze gaze_;
  DisplayObject& lidsAngry_;
  Group& lidsBlink_;
};

}  // namespace wz

/*
 * Drains SDL's event queue and turns each event into touches, keys or system events for the
 * runtime. Mouse and fingers share one path, `touch`, which maps the system's contact ids to small
 * finger numbers and window positions to content coordinates. A contact lives in `contacts_` from
 * its press to its release, and moves or releases without one are dropped. Minimising and
 * restoring cancel the open contacts before the runtime hears of the change.
 */
#include "runtime/window/eventPump.h"

#include <SDL.h>

#include <limits>

#include "runtime/audio/mixer.h"
#include "runtime/input/input.h"
#include "runtime/runtime.h"
#include "runtime/window/window.h"

namespace wz {
namespace {

// The mouse shares the map with the fingers, so it takes an id at the far end of the range, away
// from theirs.
constexpr std::int64_t kMouseContact = std::numeric_limits<std::int64_t>::min();

struct KeyBinding {
  SDL_Keycode code;
  Key key;
  bool repeats;  // a held Escape must not back out of one screen after another
};

// Keys that type characters are not listed, since those arrive as `SDL_TEXTINPUT` with the layout
// and the input method already applied.
constexpr KeyBinding kKeyBindings[] = {
    {SDLK_ESCAPE, Key::back, false},
    {SDLK_AC_BACK, Key::back, false},
    {SDLK_RETURN, Key::enter, false},
    {SDLK_KP_ENTER, Key::enter, false},
    {SDLK_BACKSPACE, Key::deleteBack, true},
    {SDLK_DELETE, Key::deleteForward, true},
    {SDLK_LEFT, Key::left, true},
    {SDLK_RIGHT, Key::right, true},
    {SDLK_UP, Key::up, true},
    {SDLK_DOWN, Key::down, true},
    {SDLK_HOME, Key::home, false},
    {SDLK_END, Key::end, false},
};

void queueKey(Input& input, const SDL_KeyboardEvent& event) {
  for (const auto& [code, key, repeats] : kKeyBindings) {
    // A repeat that SDL sends for a held key passes only for bindings that allow it: a held
    // Backspace goes on deleting, while a held Enter submits once.
    if (code == event.keysym.sym && (repeats || !event.repeat)) input.queueKey({key});
  }
}

// An input method, or a keyboard on the screen, must show only while a text field wants it.
void allowTyping(bool typing) {
  // Compares with SDL's present state first, so that calling this before every pump starts or
  // stops text input only on a change.
  if (typing != (SDL_IsTextInputActive() == SDL_TRUE)) (typing ? SDL_StartTextInput : SDL_StopTextInput)();
}

}  // namespace

void EventPump::pump(Ms patience) {
  allowTyping(runtime_.input().isTyping());
  // With a null event SDL waits but leaves what arrived in the queue, so the loop below handles it
  // too.
  if (patience > 0ms) SDL_WaitEventTimeout(nullptr, static_cast<int>(patience.count()));
  for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

void EventPump::handle(const SDL_Event& event) {
  const auto finger = [&](TouchPhase phase) {
    const Vec2 size = toVec2(window_.size());
    // SDL gives finger positions as fractions of the window, from 0 to 1. Multiplied by its size
    // they are in the same units as the mouse's: 0.5 across an 800 wide window is 400.
    touch(event.tfinger.fingerId, phase, {event.tfinger.x * size.x, event.tfinger.y * size.y});
  };
  const auto button = [&](TouchPhase phase) {
    if (event.button.button == SDL_BUTTON_LEFT) touch(kMouseContact, phase, toVec2({event.button.x, event.button.y}));
  };

  switch (event.type) {
    case SDL_QUIT:
      return runtime_.requestExit();
    case SDL_WINDOWEVENT:
      return handleWindowEvent(event.window.event);
    case SDL_MOUSEBUTTONDOWN:
      return button(TouchPhase::began);
    case SDL_MOUSEMOTION:
      // Motion is passed on even with no button down; `touch` then finds no contact and drops it,
      // so hovering does not count as a touch.
      return touch(kMouseContact, TouchPhase::moved, toVec2({event.motion.x, event.motion.y}));
    case SDL_MOUSEBUTTONUP:
      return button(TouchPhase::ended);
    case SDL_MOUSEWHEEL:
      if (event.wheel.y != 0) runtime_.input().queueKey({event.wheel.y > 0 ? Key::wheelUp : Key::wheelDown});
      return;
    case SDL_FINGERDOWN:
      return finger(TouchPhase::began);
    case SDL_FINGERMOTION:
      return finger(TouchPhase::moved);
    case SDL_FINGERUP:
      return finger(TouchPhase::ended);
    case SDL_KEYDOWN:
      return queueKey(runtime_.input(), event.key);
    case SDL_TEXTINPUT:
      return runtime_.input().queueKey({Key::text, event.text.text});
    default:
      return;
  }
}

void EventPump::handleWindowEvent(int kind) {
  switch (kind) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return runtime_.sendSystemEvent(SystemEvent::resize);
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      return setMinimised(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return setMinimised(false);
    default:
      return;
  }
}

void EventPump::setMinimised(bool minimised) {
  // Several window events can report one change, such as hidden and minimised. Without this check
  // the game would be suspended or resumed twice.
  if (minimised == minimised_) return;
  minimised_ = minimised;
  // The release of a finger that is down now would never arrive.
  for (const auto& [id, contact] : contacts_) {
    runtime_.input().queueTouch(contact.finger, TouchPhase::cancelled, contact.position);
  }
  // With the contacts forgotten, a late move or release of a cancelled finger finds nothing and is
  // dropped.
  contacts_.clear();
  runtime_.mixer().setSuspended(minimised);
  runtime_.sendSystemEvent(minimised ? SystemEvent::suspend : SystemEvent::resume);
}

void EventPump::touch(std::int64_t contactId, TouchPhase phase, Vec2 inWindow) {
  // The free number is sought before the contact is inserted, so the new entry does not count
  // itself. A second press under the same id keeps its number.
  if (phase == TouchPhase::began) contacts_.try_emplace(contactId, Contact{.finger = freeFinger()});
  const auto found = contacts_.find(contactId);
  if (found == contacts_.end()) return;
  Contact& contact = found->second;
  contact.position = runtime_.screen().pixelToContent(inWindow, window_.size());
  runtime_.input().queueTouch(contact.finger, phase, contact.position);
  // Erased after the release is queued, since `contact` refers into the map. From then on the
  // finger number is free again.
  if (phase == TouchPhase::ended) contacts_.erase(found);
}

// Finds the lowest number not in use. With 0, 1 and 2 down, lifting 1 leaves 0 and 2, and the next
// finger to come down gets 1.
int EventPump::freeFinger() const {
  int finger = 0;
  while (std::ranges::any_of(contacts_, [&](const auto& entry) { return entry.second.finger == finger; })) ++finger;
  return finger;
}

}  // namespace wz

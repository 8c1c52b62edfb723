#pragma once

#include <string_view>
#include <vector>

#include "runtime/audio/mixer.h"
#include "runtime/display/group.h"
#include "runtime/runtime.h"

namespace wz {

// Everything of that type below an object, back to front.
template <class T>
std::vector<T*> allBelow(DisplayObject& top) {
  std::vector<T*> found;
  if (const Group* group = top.asGroup()) {
    for (const auto& child : group->children()) {
      if (auto* match = dynamic_cast<T*>(child.get())) found.push_back(match);
      for (T* deeper : allBelow<T>(*child)) found.push_back(deeper);
    }
  }
  return found;
}

// The first channel that plays a file with this in its name; 0 when none does.
inline int channelOf(Runtime& runtime, std::string_view name) {
  for (int channel = 1; channel <= Mixer::kNumChannels; ++channel) {
    const Sound* sound = runtime.mixer().soundOn(channel);
    if (sound && sound->name.find(name) != std::string::npos) return channel;
  }
  return 0;
}

}  // namespace wz

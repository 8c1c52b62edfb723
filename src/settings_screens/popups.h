#pragma once

#include <string>

#include "foundation/language.h"
#include "runtime/core/handle.h"
#include "runtime/core/time.h"
#include "runtime/display/group.h"

namespace wz {

// A panel over a curtain, in the middle of the screen. It fades in; a touch on the curtain closes it.
class SettingsPopup : public Group {
 public:
  // Fades it out and removes it.
  void close();

 protected:
  SettingsPopup(Spawn spawn, const Color& curtainColor, Ms fadeOutTime);

  bool closing_ = false;

 private:
  Ms fadeOutTime_;
};

// Asks before something that cannot be undone.
class ConfirmPopup : public SettingsPopup {
 public:
  struct Def {
    std::string title;
    std::string body;
    float heightScale = 1;
    TextRecord confirm;
    TextRecord cancel;
    Callback onConfirm;
  };

  ConfirmPopup(Spawn spawn, Def def);

  const DisplayObject& confirmButton() const { return *confirmButton_; }
  const DisplayObject& cancelButton() const { return *cancelButton_; }

 private:
  Group& addButton(const TextRecord& entry, Callback action);

  DisplayObject* confirmButton_ = nullptr;
  DisplayObject* cancelButton_ = nullptr;
  bool answered_ = false;
};

class SoundProblemsPopup : public SettingsPopup {
 public:
  SoundProblemsPopup(Spawn spawn, const TextRecord& advice);
};

// The entries `key`1 to `key`3 in a row, up to the first that is empty or reads "nil". "[name]" stands for the name.
std::string composeTitle(Language& language, const std::string& key, const std::string& name);

}  // namespace wz

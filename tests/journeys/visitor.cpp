/*
 * Turns a visitor's steps through the menus into taps and waits that fail the running test when a
 * screen or text doesn't turn up.
 */
#include "visitor.h"

#include <gtest/gtest.h>

#include "grownUp.h"
#include "navigation/navHome/navHome.h"
#include "runtime/net/network.h"
#include "runtime/text/text.h"

namespace wz {

SessionDef connectedTo(const TestServer& server) {
  return {.hosts = {server.host(), server.host(), server.host()}, .trustedCertificates = server.certificate()};
}

// A failed assertion leaves just this method, so the caller carries on with its next step.
void Visitor::reach(SceneId id) { ASSERT_TRUE(reaches(*this, id)) << runtime().scenes().currentName(); }

void Visitor::reachHome() {
  reach(SceneId::home);
  hand().wait(700ms);
  awaitNetwork();
}

void Visitor::openParents() {
  tapOn(*this, screenOf<NavHome>(*this).forParents());
  hand().wait(500ms);
  passLock(*this);
  reach(SceneId::parents);
}

void Visitor::awaitNetwork() {
  awaitRealWorld(hand(), [&] { return runtime().network().pendingCount() == 0; });
  hand().wait(1s);
}

const Text* Visitor::findText(const std::string& words) {
  for (const Text* text : all<Text>()) {
    // The first visible match wins when two texts say the same.
    if (text->text() == words && text->isVisible()) return text;
  }
  return nullptr;
}

void Visitor::tapText(const std::string& words) {
  const Text* text = findText(words);
  // Ends the method on null, before the pointer is used below.
  ASSERT_TRUE(text) << words;
  tapOn(*this, *text);
}

}  // namespace wz

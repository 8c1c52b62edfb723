#pragma once

#include <string>

#include "menus.h"
#include "support/runtime/probes.h"
#include "support/runtime/testServer.h"

namespace wz {

class Text;

// A session of a build whose three hosts are that server.
SessionDef connectedTo(const TestServer& server);

// Someone in the menus, who finds things by what they say.
class Visitor : public Session {
 public:
  using Session::Session;

  Navigation& navigation() { return app().navigation(); }
  Settings& settings() { return app().common().settings; }
  // The screen is there and at rest.
  bool isOn(SceneId id) { return reaches(*this, id, 0ms); }

  // Each fails the test when it does not come about.
  void reach(SceneId id);
  // The home screen after its entrance, with every answer of the network in.
  void reachHome();
  void openParents();
  // Until no request is left, and then a second more.
  void awaitNetwork();

  // Null unless a visible text says just that.
  const Text* findText(const std::string& words);
  void tapText(const std::string& words);

  template <class T>
  std::vector<T*> all() {
    return allBelow<T>(runtime().stage());
  }
};

}  // namespace wz

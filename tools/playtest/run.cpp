#include <fstream>
#include <iostream>

#include "playtest/commands.h"
#include "playtest/script.h"

namespace wz {

bool runCommand(Words& words, const SessionDef& commonDef) {
  SessionDef def = commonDef;
  def.game = takeGameStart(words);
  const std::string name = words.take("FILE");
  words.expectEnd();
  std::ifstream file;
  if (name != "-") file.open(name);
  if (!file) throw std::runtime_error("cannot read " + name);

  Session session(def);
  playScript(session, name == "-" ? std::cin : file, std::cout);
  session.quit();
  // The log has gone to the standard error already; what was missing has not.
  for (const std::string& missing : session.missingTextsAndSounds()) std::cerr << missing << '\n';
  return session.errors().empty();
}

}  // namespace wz

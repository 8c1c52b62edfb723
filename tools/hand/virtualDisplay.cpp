#include "hand/virtualDisplay.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace wz {

VirtualDisplay::VirtualDisplay() {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("cannot make a pipe");
  const std::string writeEnd = std::to_string(pipeEnds[1]);
  server_ = fork();
  if (server_ < 0) throw std::runtime_error("cannot fork");
  if (server_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);  // a test that crashes leaves no server behind
    execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", "1280x960x24", "-noreset", nullptr);
    _exit(EXIT_FAILURE);
  }
  close(pipeEnds[1]);

  // The server picks a free display and writes its number once it is ready.
  std::string display = ":";
  for (char digit; read(pipeEnds[0], &digit, 1) == 1 && digit != '\n';) display += digit;
  close(pipeEnds[0]);
  if (display == ":") throw std::runtime_error("cannot start Xvfb");
  setenv("DISPLAY", display.c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
}

VirtualDisplay::~VirtualDisplay() {
  unsetenv("DISPLAY");
  kill(server_, SIGTERM);
  waitpid(server_, nullptr, 0);
}

}  // namespace wz

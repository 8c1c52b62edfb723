/*
 * Runs a child program to its end through GLib and hands back its standard output, turning both a
 * failed start and a failed exit into exceptions.
 */
#include "bake/process.h"

#include <glib.h>

#include <stdexcept>

namespace wz::bake {

std::string run(Command command) {
  std::vector<char*> arguments;
  // These pointers reach into `command`, which must stay unchanged until the program has been
  // spawned.
  for (std::string& argument : command.arguments) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  g_auto(GStrv) environment = g_get_environ();
  for (const std::string& variable : command.variables) {
    const size_t equals = variable.find('=');
    // The call takes over the old list and returns the new one, so the result must be kept. Only
    // this copy changes, not our own environment.
    environment = g_environ_setenv(environment, variable.substr(0, equals).c_str(), &variable[equals + 1], true);
  }

  g_autofree gchar* printed = nullptr;
  g_autofree gchar* complaint = nullptr;
  g_autoptr(GError) error = nullptr;
  gint status = 0;
  if (!g_spawn_sync(command.folder.c_str(), arguments.data(), environment, G_SPAWN_SEARCH_PATH, nullptr, nullptr,
                    &printed, &complaint, &status, &error)) {
    throw std::runtime_error(error->message);
  }
  // The spawn succeeds even if the program then fails, so its exit is checked separately.
  if (!g_spawn_check_wait_status(status, nullptr)) {
    throw std::runtime_error(command.arguments.front() + " failed\n" + complaint);
  }
  return printed;
}

}  // namespace wz::bake

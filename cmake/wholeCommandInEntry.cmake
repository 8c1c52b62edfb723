# Run by cmake --install once the menu entry is in place. A desktop lists an entry only when it finds its command, and
# a session that began before the prefix's bin folder was made (~/.local/bin, say) has no such folder on its PATH: so
# the entry of a prefix names the command by its whole path. The package keeps the bare name, as /usr/games is on
# every PATH. A path that the entry would have to quote or escape keeps it too.
set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/${wuzzlets_entry}")
set(command "${CMAKE_INSTALL_PREFIX}/bin/wuzzlets")
if(EXISTS "${entry}" AND command MATCHES "^/[A-Za-z0-9_./+-]+$")
  file(READ "${entry}" text)
  string(REPLACE "\nExec=wuzzlets\n" "\nExec=${command}\n" text "${text}")
  file(WRITE "${entry}" "${text}")
endif()

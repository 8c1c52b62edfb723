# The game looks for its resources beside its executable, so both go into one folder and the PATH gets a link.
set(game_folder lib/wuzzlets)
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME game)
install(TARGETS wuzzlets DESTINATION ${game_folder})
install(DIRECTORY ${PROJECT_BINARY_DIR}/resources DESTINATION ${game_folder}
        PATTERN .baked.json EXCLUDE PATTERN hicolor EXCLUDE)

# Where a desktop looks: its menu entry, the listing of a software centre, the icon theme and the manual.
set(app_id example.wuzzlets.gloamhold)
install(FILES packaging/${app_id}.desktop DESTINATION share/applications)
install(FILES packaging/${app_id}.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${PROJECT_BINARY_DIR}/resources/moreApps/hicolor DESTINATION share/icons)
configure_file(packaging/wuzzlets.6.in packaging/wuzzlets.6 @ONLY)
configure_file(packaging/changelog.in packaging/changelog @ONLY)
set(compressed ${PROJECT_BINARY_DIR}/packaging/wuzzlets.6.gz ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${compressed} COMMAND gzip -9nkf wuzzlets.6 changelog
                   DEPENDS ${PROJECT_BINARY_DIR}/packaging/wuzzlets.6 ${PROJECT_BINARY_DIR}/packaging/changelog
                   WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/packaging)
add_custom_target(manual ALL DEPENDS ${compressed})
install(FILES ${PROJECT_BINARY_DIR}/packaging/wuzzlets.6.gz DESTINATION share/man/man6)

# A Debian package puts a game's command in /usr/games and adds its licence and changes; cmake --install puts the
# command in bin, which a user's PATH has under any prefix.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/links)
file(CREATE_LINK ../${game_folder}/wuzzlets ${PROJECT_BINARY_DIR}/links/wuzzlets SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/links/wuzzlets DESTINATION bin COMPONENT command)
install(CODE "set(wuzzlets_entry ${app_id}.desktop)" COMPONENT command)
install(SCRIPT cmake/wholeCommandInEntry.cmake COMPONENT command)
install(FILES ${PROJECT_BINARY_DIR}/links/wuzzlets DESTINATION games COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES packaging/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz DESTINATION share/doc/wuzzlets
        COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL game debian)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "The Wuzzlets developers <developers@wuzzlets.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "physics puzzles in six castles, for young children")
set(CPACK_PACKAGE_DESCRIPTION [[
Wuzzlets: Gloamhold is a physics puzzle game for children of about five to
eight. Roll a round little creature through six castles of gears, crates,
crocodiles, ghosts and potions, collect candy, and feed it to the dragon for
new costumes. Nobody needs to be able to read. Up to six players keep
their own progress on this computer, and each castle has an easy and a hard
way through it. The game speaks 17 languages and uses no network.]])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the linker does not know of: the libraries loaded late, the OpenGL libraries that SDL opens itself (GLX first,
# EGL where GLX cannot make an OpenGL ES context), the graphics driver and the fonts.
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS
  libcurl4 ca-certificates libavformat59 libswscale6 libswresample4 libgl1 libegl1 libegl-mesa0 libgl1-mesa-dri xdg-utils
  fonts-quicksand fonts-liberation fonts-vollkorn fonts-noto-core fonts-noto-cjk)
include(CPack)

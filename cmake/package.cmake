# The game looks for its resources beside its executable, so both go into one folder and the PATH gets a link.
set(game_folder lib/wuzzlets)
install(TARGETS wuzzlets DESTINATION ${game_folder})
install(DIRECTORY ${PROJECT_BINARY_DIR}/resources DESTINATION ${game_folder}
        PATTERN .baked.json EXCLUDE PATTERN hicolor EXCLUDE)

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/links)
file(CREATE_LINK ../${game_folder}/wuzzlets ${PROJECT_BINARY_DIR}/links/wuzzlets SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/links/wuzzlets DESTINATION bin)

# Where a desktop looks: its menu entry, the listing of a software centre, the icon theme and the manual.
set(app_id example.wuzzlets.gloamhold)
install(FILES packaging/${app_id}.desktop DESTINATION share/applications)
install(FILES packaging/${app_id}.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${PROJECT_BINARY_DIR}/resources/moreApps/hicolor DESTINATION share/icons)
configure_file(packaging/wuzzlets.6.in packaging/wuzzlets.6 @ONLY)
add_custom_command(OUTPUT packaging/wuzzlets.6.gz COMMAND gzip -9nkf wuzzlets.6
                   DEPENDS ${PROJECT_BINARY_DIR}/packaging/wuzzlets.6 WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/packaging)
add_custom_target(manual ALL DEPENDS packaging/wuzzlets.6.gz)
install(FILES ${PROJECT_BINARY_DIR}/packaging/wuzzlets.6.gz DESTINATION share/man/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "The Wuzzlets developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Physics puzzles in six castles, for young children")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the linker does not know of: the libraries loaded late, the OpenGL libraries that SDL opens itself (GLX first,
# EGL where GLX cannot make an OpenGL ES context), the graphics driver and the fonts.
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS
  libcurl4 ca-certificates libavformat59 libswscale6 libswresample4 libgl1 libegl1 libegl-mesa0 libgl1-mesa-dri xdg-utils
  fonts-quicksand fonts-liberation fonts-vollkorn fonts-noto-core fonts-noto-cjk)
include(CPack)

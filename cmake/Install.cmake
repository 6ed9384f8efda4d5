# cmake --install build --prefix DIR: the game, its assets, and a desktop entry that also handles timberfall: links.

# First of all, the desktop entry: it names the program by its full path, which is known only now. xdg-open takes the
# words of its Exec line as they stand, quotes and all, so the path must do without them. At the end the desktop's list
# of link handlers is made anew.
find_program(UPDATE_DESKTOP_DATABASE update-desktop-database REQUIRED)
install(CODE "
    get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    if(NOT prefix MATCHES \"^[-+_./A-Za-z0-9]+$\")
        message(FATAL_ERROR \"A desktop entry cannot name a program in \${prefix}: choose a prefix of letters, digits and -+_./\")
    endif()
    configure_file(\"${PROJECT_SOURCE_DIR}/cmake/timberfall.desktop.in\" \"${PROJECT_BINARY_DIR}/timberfall.desktop\" @ONLY)")

install(TARGETS timberfall DESTINATION bin)
foreach(folder ${TIMBERFALL_DATA_FOLDERS})
    install(DIRECTORY assets/${folder} DESTINATION share/timberfall)
endforeach()
install(DIRECTORY ${TIMBERFALL_SHARE}/pictures ${TIMBERFALL_SHARE}/audio DESTINATION share/timberfall)
install(FILES ${TIMBERFALL_SHARE}/art/manifest.json DESTINATION share/timberfall/art)
install(FILES ${TIMBERFALL_SHARE}/art/app/icon.png DESTINATION share/timberfall/art/app)
install(FILES ${TIMBERFALL_SHARE}/contents.txt ${TIMBERFALL_SHARE}/${TIMBERFALL_MARK} DESTINATION share/timberfall)
install(FILES ${TIMBERFALL_SHARE}/art/app/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME timberfall.png)
install(FILES ${PROJECT_BINARY_DIR}/timberfall.desktop DESTINATION share/applications)
install(CODE "execute_process(
    COMMAND ${UPDATE_DESKTOP_DATABASE} \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications\" COMMAND_ERROR_IS_FATAL ANY)")

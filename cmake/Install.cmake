# cmake --install build --prefix DIR: the game, its assets, and a desktop entry that also handles timberfall: links.
install(TARGETS timberfall DESTINATION bin)
foreach(folder ${TIMBERFALL_DATA_FOLDERS})
    install(DIRECTORY assets/${folder} DESTINATION share/timberfall)
endforeach()
install(DIRECTORY ${TIMBERFALL_SHARE}/pictures ${TIMBERFALL_SHARE}/audio DESTINATION share/timberfall)
install(FILES ${TIMBERFALL_SHARE}/art/manifest.json DESTINATION share/timberfall/art)
install(FILES ${TIMBERFALL_SHARE}/art/app/icon.png DESTINATION share/timberfall/art/app)
install(FILES ${TIMBERFALL_SHARE}/contents.txt DESTINATION share/timberfall)
install(FILES ${TIMBERFALL_SHARE}/art/app/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME timberfall.png)

# The entry names the program by its full path, which is known only now.
install(CODE "
    get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    configure_file(\"${PROJECT_SOURCE_DIR}/cmake/timberfall.desktop.in\" \"${PROJECT_BINARY_DIR}/timberfall.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/timberfall.desktop DESTINATION share/applications)

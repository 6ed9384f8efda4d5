# The programs look for their assets in ../share/timberfall, in the build tree as in an installed one.
# Data is linked there, so that an edit needs no build; art and sound are generated there.
set(TIMBERFALL_SHARE ${PROJECT_BINARY_DIR}/share/timberfall)
file(MAKE_DIRECTORY ${TIMBERFALL_SHARE})
set(TIMBERFALL_DATA_FOLDERS levels tables locales shaders)
foreach(folder ${TIMBERFALL_DATA_FOLDERS})
    file(RELATIVE_PATH source ${TIMBERFALL_SHARE} ${PROJECT_SOURCE_DIR}/assets/${folder})
    file(CREATE_LINK ${source} ${TIMBERFALL_SHARE}/${folder} SYMBOLIC)
endforeach()

add_custom_target(assets ALL)

# The mark of a copy of the game's files, which only the build and the install write, and by which every copy is known,
# so that no save goes among them: its first line is the game's own, and the second leads to the copy's programs. An
# install lays out its programs and its files as the build does, and so takes the same mark.
set(TIMBERFALL_MARK timberfall.copy)
set(TIMBERFALL_MARK_TEXT "The game Timberfall keeps its own files in this folder, and never a save. Its programs are in:")
file(RELATIVE_PATH programs ${TIMBERFALL_SHARE} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
file(CONFIGURE OUTPUT ${TIMBERFALL_SHARE}/${TIMBERFALL_MARK} CONTENT "${TIMBERFALL_MARK_TEXT}\n${programs}\n")

# Always run: the script itself finds the drawings that are new or changed, so none needs a fresh configure.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_path(TIMBERFALL_FLAGS us.png PATHS /usr/share/iso-flags-png-320x240 NO_DEFAULT_PATH REQUIRED)
add_custom_target(art
    COMMAND ${PROJECT_SOURCE_DIR}/tools/art/build-art ${PROJECT_SOURCE_DIR}/assets/art ${TIMBERFALL_SHARE}/art ${TIMBERFALL_FLAGS}
    COMMENT "Drawing the art")
add_dependencies(assets art)

# Like the synthesiser, the packer is optimised and unsanitised whatever the game is.
add_executable(pack-art tools/art/PackArt.cpp src/engine/render/PackedPicture.cpp src/engine/render/Bitmap.cpp)
target_include_directories(pack-art PRIVATE src)
target_compile_options(pack-art PRIVATE -O2 -fno-sanitize=all)
target_link_options(pack-art PRIVATE -fno-sanitize=all)
target_link_libraries(pack-art PRIVATE PkgConfig::SDL PkgConfig::ZSTD fmt::fmt)
add_custom_target(pictures COMMAND pack-art ${TIMBERFALL_SHARE}/art ${TIMBERFALL_SHARE}/pictures COMMENT "Packing the art")
add_dependencies(pictures art)
add_dependencies(assets pictures)

# The list by which the program checks, as it starts, that no asset is missing.
add_custom_command(TARGET assets POST_BUILD
    COMMAND find -L ${TIMBERFALL_MARK} art/manifest.json art/app/icon.png pictures audio ${TIMBERFALL_DATA_FOLDERS} -name ".*" -prune -o -type f -print > contents.txt
    WORKING_DIRECTORY ${TIMBERFALL_SHARE} VERBATIM)

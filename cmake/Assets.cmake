# The programs look for their assets in ../share/timberfall, in the build tree as in an installed one.
# Data is linked there, so that an edit needs no build; art and sound are generated there.
set(TIMBERFALL_SHARE ${PROJECT_BINARY_DIR}/share/timberfall)
file(MAKE_DIRECTORY ${TIMBERFALL_SHARE})
foreach(folder levels tables locales shaders)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${TIMBERFALL_SHARE}/${folder} SYMBOLIC)
endforeach()

add_custom_target(assets ALL)

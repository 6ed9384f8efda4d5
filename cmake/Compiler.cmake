# Language level, warnings, sanitizers, and what keeps the build quick.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

set(TIMBERFALL_ENGINE_FLAGS -O2 CACHE STRING "Optimisation of the platform layer, the engine and the build tools")
set(TIMBERFALL_GAME_FLAGS -O1 CACHE STRING "Optimisation of the game and its tests")
option(TIMBERFALL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

# Fused multiply-add would make a replayed run differ between machines.
# Option records are filled by designated initialisers that leave most fields at their defaults.
add_compile_options(-g1 -ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
    # A time stamp would make each precompiled header new to ccache.
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
add_compile_definitions(GLM_FORCE_CTOR_INIT)

if(TIMBERFALL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(TIMBERFALL_SANITIZE)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# The headers that nearly every file reads, and that seldom change.
set(TIMBERFALL_PRECOMPILED
    <algorithm> <array> <cmath> <deque> <filesystem> <functional> <map> <memory> <optional> <random> <set> <span>
    <string> <unordered_map> <variant> <vector> <fmt/format.h>)
set(TIMBERFALL_PRECOMPILED_ENGINE <engine/scene/Component.h> <engine/scene/Scenes.h> <platform/Log.h>)
set(TIMBERFALL_PRECOMPILED_GAME ${TIMBERFALL_PRECOMPILED_ENGINE}
    <engine/tween/Tween.h> <engine/ui/Button.h> <engine/ui/Image.h> <engine/ui/Layout.h> <engine/ui/ScrollView.h>
    <engine/ui/Text.h> <platform/Json.h> <platform/Prefs.h> <platform/Random.h> <platform/Strings.h>)

# Every .cpp below the given folders, except the programs' main.cpp and the folders named after EXCEPT.
function(timberfall_sources result)
    cmake_parse_arguments(arg "" "" EXCEPT ${ARGN})
    list(TRANSFORM arg_UNPARSED_ARGUMENTS APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    foreach(folder ${arg_EXCEPT})
        list(FILTER sources EXCLUDE REGEX "/${folder}/")
    endforeach()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(timberfall_library name flags)
    timberfall_sources(sources ${ARGN})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_compile_options(${name} PRIVATE ${flags})
    target_precompile_headers(${name} PRIVATE ${TIMBERFALL_PRECOMPILED})
endfunction()

# A program that runs on the game's assets.
function(timberfall_program name main library)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${library})
    add_dependencies(${name} assets)
endfunction()

# How every target is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
if(FB_WARNINGS_ARE_ERRORS)
    add_compile_options(-Werror)
endif()
if(FB_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(FB_CCACHE ccache)
if(FB_CCACHE)
    # These settings let ccache work with the precompiled header, and across checkouts.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${FB_CCACHE})
endif()
find_program(FB_MOLD mold)
if(FB_MOLD)
    # Each segment starts a page of its own. Packed tightly, a read-only-after-relocation part can begin on a page that
    # no segment maps, and then the program does not load at all.
    add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)
endif()

# The sources in and below the given folders, without any main function.
function(fb_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp PARENT_SCOPE)
endfunction()

# Gives a target the project's settings and links it to the given libraries.
function(fb_configure target)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC glm::glm fmt::fmt ${ARGN})
    if(NOT target STREQUAL engine)
        target_compile_options(${target} PRIVATE ${FB_GAME_OPTIMISATION})
    endif()
    if(target MATCHES "^(engine|precompiled)$")
        # Library headers only: one of our own here would rebuild everything on each edit.
        target_precompile_headers(${target} PRIVATE
            <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <set>
            <span> <string> <typeindex> <unordered_map> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
    else()
        target_precompile_headers(${target} REUSE_FROM precompiled)
    endif()
endfunction()

# A top folder as a library.
function(fb_library folder)
    fb_sources(sources ${folder})
    add_library(${folder} STATIC ${sources})
    fb_configure(${folder} ${ARGN})
endfunction()

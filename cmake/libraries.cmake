# The libraries, all from the system. tools/packages.txt names their Debian packages.

find_package(PkgConfig REQUIRED)
foreach(library bullet sdl2 glesv2 freetype2 fontconfig openal libcurl stb)
    pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET ${library})
endforeach()
foreach(library glm fmt nlohmann_json spdlog)
    find_package(${library} REQUIRED)
endforeach()

add_library(precompiled OBJECT ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
fb_configure(precompiled)

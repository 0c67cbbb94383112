find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(system REQUIRED IMPORTED_TARGET
    sdl2 glesv2 bullet openal freetype2 harfbuzz fribidi stb imgui libcrypto sqlite3)

# Recast and tinygltf come without pkg-config files.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(recast INTERFACE)
target_include_directories(recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(recast INTERFACE DetourCrowd DetourTileCache Detour Recast)

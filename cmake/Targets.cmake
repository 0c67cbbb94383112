include(GoogleTest)

# One precompiled header of standard and general-purpose headers serves every target.
file(CONFIGURE OUTPUT pch.cpp CONTENT "")
file(CONFIGURE OUTPUT empty.cpp CONTENT "")
add_library(pch OBJECT ${PROJECT_BINARY_DIR}/pch.cpp)
set(precompiled <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
    <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
target_precompile_headers(pch PRIVATE ${precompiled})
target_link_libraries(pch PRIVATE fmt::fmt)

# The compiled header holds absolute paths, so the cache must keep one per build folder; what is compiled with it
# is keyed by the list above instead, and is shared.
set(pch_header ${PROJECT_BINARY_DIR}/CMakeFiles/pch.dir/cmake_pch.hxx)
string(MD5 folder_key ${PROJECT_BINARY_DIR})
set_source_files_properties(${pch_header}.cxx PROPERTIES COMPILE_FLAGS -frandom-seed=${folder_key})
file(CONFIGURE OUTPUT ${pch_header}.pch.sum CONTENT "${precompiled} ${fmt_VERSION} ${CMAKE_CXX_COMPILER_VERSION}")

function(use_project_headers target)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    # Named by a relative path, which REUSE_FROM would not do: an absolute one keeps checkouts from sharing the cache.
    target_compile_options(${target} PRIVATE "SHELL:-include-pch CMakeFiles/pch.dir/cmake_pch.hxx.pch")
    add_dependencies(${target} pch)
    get_target_property(sources ${target} SOURCES)
    set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${pch_header}.pch)
endfunction()

function(find_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A static library of everything in its folders.
function(add_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;PUBLIC;PRIVATE")
    find_sources(sources ${arg_FOLDERS})
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    use_project_headers(${name})
endfunction()

function(add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_SOURCES})
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tools)
    use_project_headers(${name})
endfunction()

function(add_unit_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;LIBRARIES")
    find_sources(sources ${arg_FOLDERS})
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gmock_main)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    use_project_headers(${name})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS unit)
endfunction()

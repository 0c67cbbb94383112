# Only what reads from the disk tells the fuzzer about its branches. The rest is compiled as in the sanitize preset,
# whose cached objects it shares.
file(GLOB_RECURSE guiding_sources
    src/engine/core/Decimal.cpp src/engine/core/Json.cpp src/engine/storage/Cipher.cpp src/engine/widgets/text/*.cpp
    src/app/localization/Localization*.cpp src/app/save/LocalSave.cpp src/app/settings/SettingsModule.cpp
    src/economy/*Module.cpp src/economy/products/*.cpp src/floor/grid/*.cpp src/floor/racks/RackGroup.cpp
    src/floor/placement/SceneObjectLoader.cpp src/floor/trash/TrashController.cpp tools/fuzz/*.cpp)
set_source_files_properties(${guiding_sources} PROPERTIES
    COMPILE_OPTIONS -fsanitize-coverage=inline-8bit-counters,pc-table,trace-cmp)

add_module(fuzz_common FOLDERS tools/fuzz/common PUBLIC scenes)
target_include_directories(fuzz_common PRIVATE ${PROJECT_SOURCE_DIR}/tools)

function(add_fuzz_target name library)
    string(TOLOWER fuzz-${name} target)
    add_program(${target} SOURCES tools/fuzz/${name}.cpp LIBRARIES ${library})
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
endfunction()

add_fuzz_target(Decimal engine)
add_fuzz_target(Language fuzz_common)
add_fuzz_target(Records fuzz_common)
add_fuzz_target(Sections fuzz_common)

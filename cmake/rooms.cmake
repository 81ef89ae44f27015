# The rooms of the code and what each uses (see DESIGN.md, "Rooms"). Each room names only the rooms
# and libraries its own code calls; CMake orders the static libraries for the linker from these.
slingshot_room(slingshot_geometry engine/geometry Boost::headers)
slingshot_room(slingshot_prefs engine/prefs SQLite::SQLite3)
slingshot_room(slingshot_core engine/core slingshot_prefs)
slingshot_room(slingshot_physics engine/physics slingshot_core slingshot_geometry box2d::box2d Boost::headers)
slingshot_room(slingshot_scene engine/scene slingshot_core slingshot_physics nlohmann_json::nlohmann_json)
slingshot_room(slingshot_render engine/render slingshot_core SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf)
slingshot_room(slingshot_audio engine/audio slingshot_core SDL2::SDL2 SDL2_mixer::SDL2_mixer)
slingshot_room(slingshot_input engine/input slingshot_core slingshot_render SDL2::SDL2 nlohmann_json::nlohmann_json)
slingshot_room(slingshot_services engine/services slingshot_core slingshot_geometry slingshot_physics slingshot_render
  slingshot_scene nlohmann_json::nlohmann_json)

# game/ sees game/ and the standard library only: its include path is a folder that holds nothing but
# a link to game/, and the engine rooms that implement game/platform/ are linked, never included.
set(SLINGSHOT_GAME_INCLUDE ${CMAKE_BINARY_DIR}/game_include)
file(MAKE_DIRECTORY ${SLINGSHOT_GAME_INCLUDE})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/game ${SLINGSHOT_GAME_INCLUDE}/game SYMBOLIC)
file(GLOB_RECURSE game_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/game/*.cpp)
add_library(slingshot_game STATIC ${game_sources})
slingshot_lto_objects(slingshot_game)
target_include_directories(slingshot_game PUBLIC ${SLINGSHOT_GAME_INCLUDE})
target_link_libraries(slingshot_game INTERFACE slingshot_core slingshot_physics slingshot_render slingshot_audio
  slingshot_input slingshot_services)

slingshot_room(slingshot_setup engine/setup slingshot_game slingshot_scene slingshot_physics slingshot_render
  slingshot_audio slingshot_services slingshot_core slingshot_prefs)

# Everything the game needs at run time, in one target.
add_library(slingshot_all INTERFACE)
target_link_libraries(slingshot_all INTERFACE slingshot_setup slingshot_game slingshot_services slingshot_input)

# CLI11 is header-only and slow to compile (about ten seconds a file): the flags of the game and of
# every tool are parsed in this one library, built as a single translation unit.
add_library(slingshot_command_lines STATIC ${CMAKE_SOURCE_DIR}/app/RunOptions.cpp
  ${CMAKE_SOURCE_DIR}/tools/ToolOptions.cpp)
set_target_properties(slingshot_command_lines PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
slingshot_lto_objects(slingshot_command_lines)
target_include_directories(slingshot_command_lines PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(slingshot_command_lines PRIVATE slingshot_core slingshot_services CLI11::CLI11)
target_compile_definitions(slingshot_command_lines PRIVATE SLINGSHOT_VERSION="${PROJECT_VERSION}")

file(GLOB app_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/*.cpp)
list(REMOVE_ITEM app_sources ${CMAKE_SOURCE_DIR}/app/RunOptions.cpp)
if(app_sources)
  add_executable(slingshot ${app_sources})
  target_link_libraries(slingshot PRIVATE slingshot_all slingshot_command_lines)
  slingshot_lto_link(slingshot)
  set_target_properties(slingshot PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endif()

slingshot_tests(test_geometry tests/engine/geometry slingshot_geometry)
slingshot_tests(test_prefs tests/engine/prefs slingshot_prefs)
slingshot_tests(test_engine tests/engine/core slingshot_core slingshot_audio slingshot_input slingshot_render)
slingshot_tests(test_scene tests/engine/scene slingshot_all)
slingshot_tests(test_physics tests/engine/physics slingshot_all)
slingshot_tests(test_render tests/engine/render slingshot_all)
slingshot_tests(test_services tests/engine/services slingshot_all)

# Boost.Polygon's cover checks, compiled once for the test binaries that use them.
add_library(test_cover_check STATIC ${CMAKE_SOURCE_DIR}/tests/support/CoverCheck.cpp)
target_link_libraries(test_cover_check PUBLIC slingshot_geometry Boost::headers GTest::gtest)
target_link_libraries(test_geometry PRIVATE test_cover_check)
target_link_libraries(test_services PRIVATE test_cover_check)
slingshot_tests(test_game tests/game slingshot_all)

file(GLOB bench_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*_bench.cpp)
foreach(source ${bench_sources})
  get_filename_component(bench_name ${source} NAME_WE)
  add_executable(${bench_name} ${source})
  target_link_libraries(${bench_name} PRIVATE slingshot_all box2d::box2d benchmark::benchmark)
  slingshot_lto_link(${bench_name})
endforeach()

# The level solver's pieces, shared by the level tools and their tests.
slingshot_room(slingshot_level_solver tools/level_solver slingshot_all nlohmann_json::nlohmann_json)
slingshot_room(slingshot_level_check tools/level_check slingshot_level_solver slingshot_all box2d::box2d)

file(GLOB tool_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/*.cpp)
list(REMOVE_ITEM tool_sources ${CMAKE_SOURCE_DIR}/tools/ToolOptions.cpp)
foreach(source ${tool_sources})
  get_filename_component(tool_name ${source} NAME_WE)
  add_executable(${tool_name} ${source})
  slingshot_plain_link(${tool_name})
  target_link_libraries(${tool_name} PRIVATE slingshot_all slingshot_command_lines)
endforeach()
target_link_libraries(level_solver PRIVATE slingshot_level_solver)
target_link_libraries(level_check PRIVATE slingshot_level_check slingshot_level_solver)
target_link_libraries(simulation_speed_bench PRIVATE slingshot_level_solver)

# The executable's own behaviour: flags, exit codes, reproducible headless runs.
slingshot_tests(test_app tests/app SQLite::SQLite3)
if(TARGET test_app AND TARGET slingshot)
  target_include_directories(test_app PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(test_app PRIVATE SLINGSHOT_BINARY="$<TARGET_FILE:slingshot>"
                                              SLINGSHOT_VERSION="${PROJECT_VERSION}")
  add_dependencies(test_app slingshot)
endif()

# The level tools, and every level's solution replayed by the game. The content tests are found when
# ctest runs, so a level added to the scene list is tested without a rebuild.
slingshot_tests(test_tools tests/tools slingshot_level_check slingshot_level_solver slingshot_all)
file(GLOB content_test_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/content/*.cpp)
if(content_test_sources AND TARGET slingshot)
  add_executable(test_content ${content_test_sources})
  slingshot_plain_link(test_content)
  target_link_libraries(test_content PRIVATE slingshot_level_check slingshot_level_solver slingshot_all GTest::gtest
                        GTest::gtest_main)
  target_compile_definitions(test_content PRIVATE SLINGSHOT_BINARY="$<TARGET_FILE:slingshot>")
  add_dependencies(test_content slingshot)
  gtest_discover_tests(test_content WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endif()

# The record survives kill -9 at random moments (scripts/crash-test; a few rounds here).
if(TARGET record_crash_writer)
  add_test(NAME record_survives_kill_9 COMMAND ${CMAKE_SOURCE_DIR}/scripts/crash-test 10 ${CMAKE_BINARY_DIR})
endif()

# libFuzzer targets for scene files and input scripts (scripts/fuzz).
if(SLINGSHOT_FUZZ)
  file(GLOB fuzz_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/fuzz/*.cpp)
  foreach(source ${fuzz_sources})
    get_filename_component(fuzz_name ${source} NAME_WE)
    add_executable(${fuzz_name} ${source})
    target_link_libraries(${fuzz_name} PRIVATE slingshot_all)
    target_link_options(${fuzz_name} PRIVATE -fsanitize=fuzzer)
  endforeach()
endif()

# Every picture loads through the game's own SVG loader and draws something.
if(TARGET sprite_sheet)
  add_test(NAME every_sprite_loads COMMAND sprite_sheet --sheet ${CMAKE_BINARY_DIR}/sprite_sheet.png
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
endif()

# The include path keeps engine and library headers out of game/ except those that sit in the
# system folders every compiler searches; this check covers them: game/ names only standard headers.
add_test(NAME game_includes_only_standard_headers
         COMMAND ${CMAKE_COMMAND} -DGAME_DIR=${CMAKE_SOURCE_DIR}/game -P ${CMAKE_SOURCE_DIR}/cmake/CheckGameIncludes.cmake)

# One formatting style for the whole tree (.clang-format, applied by scripts/format); checked where
# clang-format is installed, so that a file written in another style fails here and not in review.
find_program(CLANG_FORMAT clang-format)
if(CLANG_FORMAT)
  add_test(NAME sources_are_formatted COMMAND ${CMAKE_SOURCE_DIR}/scripts/format --check
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
endif()

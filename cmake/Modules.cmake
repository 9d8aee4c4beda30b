# Helpers that turn the folder layout into targets, so adding a file
# never means editing a build script.

set(SF_PLATFORM_MODULES "" CACHE INTERNAL "")

# sf_discover_tests(TARGET LABEL): one ctest test per gtest test, named
# exactly as gtest names it. NO_PRETTY_VALUES: CMake 3.25 otherwise keeps
# the "# GetParam() = ..." listing comment in the name of every case that
# has a generated name.
function(sf_discover_tests target label)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTIES LABELS ${label})
endfunction()

# sf_platform_module(NAME DIRS d... [DEPS module...] [LIBS target...])
# Builds src/platform/<d>/*.cpp into sfp_NAME and tests/platform/<d>/*.cpp
# into platform_NAME_tests, each module linkable and testable on its own.
function(sf_platform_module name)
  cmake_parse_arguments(M "" "" "DIRS;DEPS;LIBS" ${ARGN})
  set(srcs "")
  set(tests "")
  foreach(d ${M_DIRS})
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/${d}/*.cpp)
    file(GLOB_RECURSE t CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/platform/${d}/*.cpp)
    list(APPEND srcs ${s})
    list(APPEND tests ${t})
  endforeach()
  set(deps "")
  foreach(d ${M_DEPS})
    list(APPEND deps sfp_${d})
  endforeach()
  if(srcs)
    add_library(sfp_${name} STATIC ${srcs})
    target_link_libraries(sfp_${name} PUBLIC sf_options nlohmann_json::nlohmann_json ${deps} ${M_LIBS})
  else()
    add_library(sfp_${name} INTERFACE)
    target_link_libraries(sfp_${name} INTERFACE sf_options nlohmann_json::nlohmann_json ${deps} ${M_LIBS})
  endif()
  set(SF_PLATFORM_MODULES ${SF_PLATFORM_MODULES} sfp_${name} CACHE INTERNAL "")
  if(tests)
    add_executable(platform_${name}_tests ${tests})
    target_link_libraries(platform_${name}_tests PRIVATE sfp_${name} GTest::gmock GTest::gtest_main)
    target_include_directories(platform_${name}_tests PRIVATE ${CMAKE_SOURCE_DIR})
    sf_discover_tests(platform_${name}_tests platform)
  endif()
endfunction()

# The game folders in their layer order, lowest first (cmake/layers.txt,
# which scripts/check-layers.py reads too).
file(STRINGS ${CMAKE_SOURCE_DIR}/cmake/layers.txt SF_GAME_DIRS REGEX "^[a-z]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/layers.txt)

# The game: one library per folder (sfg_<folder>), each linking the folder
# below it, so a folder links only what lies beneath it; shopfloor_game is
# the top of the stack. Tested by tests/game (unit level) and
# tests/scenarios (whole scenes through the loop).
function(sf_game_library)
  set(below shopfloor_platform)
  foreach(d ${SF_GAME_DIRS})
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${d}/*.cpp)
    if(s)
      add_library(sfg_${d} STATIC ${s})
      target_link_libraries(sfg_${d} PUBLIC ${below})
    else()
      add_library(sfg_${d} INTERFACE)
      target_link_libraries(sfg_${d} INTERFACE ${below})
    endif()
    set(below sfg_${d})
  endforeach()
  add_library(shopfloor_game INTERFACE)
  target_link_libraries(shopfloor_game INTERFACE ${below})
  foreach(kind game scenarios)
    file(GLOB_RECURSE t CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${kind}/*.cpp)
    if(t)
      add_executable(${kind}_tests ${t})
      target_link_libraries(${kind}_tests PRIVATE shopfloor_game GTest::gmock GTest::gtest_main)
      target_include_directories(${kind}_tests PRIVATE ${CMAKE_SOURCE_DIR})
      sf_discover_tests(${kind}_tests ${kind})
    endif()
  endforeach()
endfunction()

# The include layers, checked on every build in which a source changed: an
# upward include fails the build (scripts/check-layers.py names the file,
# the line and the include).
function(sf_layer_check)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/src/*.cpp)
  set(stamp ${CMAKE_BINARY_DIR}/layers.checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/check-layers.py
            --root ${CMAKE_SOURCE_DIR} --quiet
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${CMAKE_SOURCE_DIR}/scripts/check-layers.py ${CMAKE_SOURCE_DIR}/cmake/layers.txt
            ${CMAKE_SOURCE_DIR}/CMakeLists.txt ${sources}
    COMMENT "Checking include layers"
    VERBATIM)
  add_custom_target(layer_check ALL DEPENDS ${stamp})
  add_test(NAME include_layers
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/check-layers.py --root ${CMAKE_SOURCE_DIR})
  set_tests_properties(include_layers PROPERTIES LABELS layers)
endfunction()

# The executables: src/app holds the command line, the headless runner, the
# bot and the desktop front end (the only code that sees SDL).
function(sf_app)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  set(desktop_libs "")
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
  if(TARGET SDL2::SDL2 AND TARGET SDL2_ttf::SDL2_ttf)
    set(desktop_libs SDL2::SDL2 SDL2_ttf::SDL2_ttf PkgConfig::EPOXY)
  endif()
  if(srcs)
    add_library(shopfloor_app STATIC ${srcs})
    target_link_libraries(shopfloor_app PUBLIC shopfloor_game ${desktop_libs})
    if(STB_INCLUDE_DIR)
      target_include_directories(shopfloor_app PRIVATE ${STB_INCLUDE_DIR})
    endif()
  else()
    add_library(shopfloor_app INTERFACE)
    target_link_libraries(shopfloor_app INTERFACE shopfloor_game)
  endif()
  add_executable(shopfloor ${CMAKE_SOURCE_DIR}/src/app/main.cpp)
  target_link_libraries(shopfloor PRIVATE shopfloor_app)
  file(GLOB_RECURSE t CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/app/*.cpp)
  if(t)
    add_executable(app_tests ${t})
    target_link_libraries(app_tests PRIVATE shopfloor_app GTest::gmock GTest::gtest_main)
    target_include_directories(app_tests PRIVATE ${CMAKE_SOURCE_DIR})
    add_dependencies(app_tests shopfloor)
    target_compile_definitions(app_tests PRIVATE SHOPFLOOR_EXE="$<TARGET_FILE:shopfloor>")
    sf_discover_tests(app_tests app)
  endif()
endfunction()

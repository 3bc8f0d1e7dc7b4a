# GCC 12 miscompiles coroutines (a captured lambda or an aggregate temporary in co_await is destroyed twice).
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Plimvoke needs Clang 19 (clang++-19): GCC 12 miscompiles coroutines, "
                      "destroying lambda captures and aggregate temporaries in co_await twice. "
                      "Configure with a preset: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

find_program(CCACHE ccache)
if(CCACHE)
  # ccache caches a unit that uses a precompiled header only when told to trust its defines and times.
  set(launcher env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
  set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wno-unused-parameter -Werror
                    -Wno-gnu-zero-variadic-macro-arguments -Wno-nested-anon-types -Wno-gnu-anonymous-struct)

option(PLIMVOKE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(PLIMVOKE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# The outside headers nearly every file includes, parsed once per build rather than once per file: one
# precompiled header for the game and one, with GoogleTest, for the tests. Each is built by a target of its own
# that links the engine, so that it has the flags of every target that reuses it (all of which link the engine).
set(PLIMVOKE_GAME_HEADERS <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional>
                          <stdexcept> <string> <string_view> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp>
                          <glm/gtc/matrix_transform.hpp> <glm/gtc/quaternion.hpp>)
set(PLIMVOKE_TEST_HEADERS ${PLIMVOKE_GAME_HEADERS} <gtest/gtest.h>)

# Gives a target the precompiled header of its kind (GAME or TEST).
function(plimvoke_precompile target kind)
  set(owner precompiled_${kind})
  if(NOT TARGET ${owner})
    file(WRITE ${CMAKE_BINARY_DIR}/${owner}.cpp "// The precompiled header's own unit.\n")
    add_library(${owner} OBJECT ${CMAKE_BINARY_DIR}/${owner}.cpp)
    target_link_libraries(${owner} PRIVATE engine)
    if(kind STREQUAL "TEST")
      target_link_libraries(${owner} PRIVATE GTest::gtest)
    endif()
    target_precompile_headers(${owner} PRIVATE ${PLIMVOKE_${kind}_HEADERS})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${owner})
endfunction()

# Declares one library per source folder; its sources are every .cpp below it.
function(plimvoke_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # A folder of headers alone is an interface library.
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  if(NOT name STREQUAL "engine")
    plimvoke_precompile(${name} GAME)
  endif()
endfunction()

# How layers, programs, tests and benchmarks are declared. Each takes every source file below its folder.

include(GoogleTest)

add_custom_target(programs)
add_custom_target(benchmarks)

set(COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory>
    <optional> <ranges> <span> <string> <string_view> <unordered_map> <vector> <fmt/format.h>
    <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# An empty library that owns a precompiled header, for other targets to reuse.
function(add_precompiled_header name)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${name}.cpp CONTENT "")
  add_library(${name} STATIC ${CMAKE_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE fmt::fmt)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

add_precompiled_header(common_pch ${COMMON_HEADERS})
add_precompiled_header(test_pch ${COMMON_HEADERS} <gmock/gmock.h> <gtest/gtest.h> <nlohmann/json.hpp>)
target_link_libraries(test_pch PRIVATE GTest::gmock)

function(add_folder_sources target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  target_sources(${target} PRIVATE ${sources})
endfunction()

# add_layer(name [USES layers and libraries that its headers need] [HIDES libraries that only its sources need])
function(add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "OPTIMISED" "" "USES;HIDES")
  add_library(${name} STATIC)
  add_folder_sources(${name} ${name})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC fmt::fmt ${arg_USES} PRIVATE ${arg_HIDES})
  if(arg_OPTIMISED)
    if(CMAKE_CXX_FLAGS MATCHES "-O0")
      target_compile_options(${name} PRIVATE -O1)
    endif()
    target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
  else()
    target_precompile_headers(${name} REUSE_FROM common_pch)
  endif()
endfunction()

function(add_program name main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARGN} CLI11::CLI11)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  add_dependencies(programs ${name})
endfunction()

# Every test runs in a process of its own, because player state and the scene are process-wide.
function(add_tests folder)
  add_executable(${folder}_tests)
  add_folder_sources(${folder}_tests ${folder})
  target_link_libraries(${folder}_tests PRIVATE test_support ${ARGN} GTest::gmock_main)
  target_precompile_headers(${folder}_tests REUSE_FROM test_pch)
  gtest_discover_tests(${folder}_tests TEST_PREFIX ${folder}. NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

function(add_benchmarks folder)
  add_executable(${folder}_bench)
  add_folder_sources(${folder}_bench ${folder})
  target_link_libraries(${folder}_bench PRIVATE bench_runner ${ARGN})
  add_dependencies(benchmarks ${folder}_bench)
endfunction()

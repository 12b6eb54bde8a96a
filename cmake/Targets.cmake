# How a folder becomes a library or a test program. New source files are found by themselves.

# What all of our code shares: warnings, include roots and the libraries used everywhere.
add_library(common INTERFACE)
target_compile_options(common INTERFACE -Wall -Wextra -Werror -Wno-missing-field-initializers
                                        -Wno-restrict) # GCC 12 misreports std::string's operator+
# SDL asks for these, and a precompiled header serves only code built with the same ones.
target_compile_definitions(common INTERFACE _REENTRANT _DEFAULT_SOURCE _XOPEN_SOURCE=600)
target_link_libraries(common INTERFACE PkgConfig::fmt PkgConfig::json Threads::Threads)

# Only outside headers are precompiled, so that editing ours never rebuilds everything.
set(common_headers <algorithm> <array> <chrono> <filesystem> <functional> <map> <memory> <mutex> <optional>
    <random> <set> <span> <string> <unordered_map> <vector> <fmt/format.h> <fmt/printf.h> <json/json.h>)

function(cardhall_precompile name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PRIVATE common)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

cardhall_precompile(precompiled ${common_headers})
if(CARDHALL_TESTS)
    cardhall_precompile(precompiled_tests ${common_headers} <gmock/gmock.h> <gtest/gtest.h>)
    target_link_libraries(precompiled_tests PRIVATE GTest::gmock)
    target_compile_options(precompiled_tests PRIVATE -O0)
    add_custom_target(all-tests)
endif()

# For code that includes GoogleTest. Optimising it would take longer than building the whole game.
function(cardhall_test_code name)
    target_compile_options(${name} PRIVATE -O0)
    target_precompile_headers(${name} REUSE_FROM precompiled_tests)
endfunction()

# The sources below a folder, less any main.cpp, which belongs to a program.
function(cardhall_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# cardhall_library(<name> <folder> [PUBLIC <libraries>] [PRIVATE <libraries>])
function(cardhall_library name folder)
    cardhall_sources(sources ${folder})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC common ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# cardhall_tests(<folder> <libraries>) makes <folder>_tests; each test runs in a process of its own.
function(cardhall_tests folder)
    cardhall_sources(sources ${folder})
    add_executable(${folder}_tests ${sources})
    target_include_directories(${folder}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${folder}_tests PRIVATE common GTest::gmock_main ${ARGN})
    cardhall_test_code(${folder}_tests)
    gtest_discover_tests(${folder}_tests TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES PROPERTIES LABELS ${folder})
    add_dependencies(all-tests ${folder}_tests)
endfunction()

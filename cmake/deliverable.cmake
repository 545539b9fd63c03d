# One function makes every program, so that all of them share the flags, the
# platform layer and the output folder.

option(PROGRAMS_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(DELIVERABLE_BIN_DIR ${CMAKE_BINARY_DIR}/bin)
set(PLATFORM_DIR ${PROJECT_SOURCE_DIR}/platform)

add_compile_options(-Wall -Wextra -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
if(PROGRAMS_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  add_compile_definitions(PLATFORM_SANITIZED)
endif()

set(TEST_PROGRAM_BIN_DIR ${CMAKE_BINARY_DIR}/test-bin)

function(_add_platform_program name out_dir)
  add_executable(${name} ${ARGN} ${PLATFORM_DIR}/report.cpp ${PLATFORM_DIR}/main.cpp)
  target_compile_definitions(${name} PRIVATE PROGRAM_NAME="${name}")
  target_include_directories(${name} PRIVATE ${PLATFORM_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE Threads::Threads)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${out_dir})
endfunction()

# add_deliverable(NAME SOURCES file...)
# Builds the program NAME from its sources and the platform layer; the
# program's name is compiled in for its reports.
function(add_deliverable name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES")
  _add_platform_program(${name} ${DELIVERABLE_BIN_DIR} ${ARG_SOURCES})
endfunction()

# add_test_program(NAME SOURCES file...)
# A program that only tests need (a protocol peer, a probe of the platform
# layer); built like a deliverable but kept out of bin/, in test-bin/.
function(add_test_program name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES")
  _add_platform_program(${name} ${TEST_PROGRAM_BIN_DIR} ${ARG_SOURCES})
endfunction()

# add_program_tests(LABEL file.py...)
# Registers each Python test script with CTest under LABEL (none where Python
# 3 is not found). The scripts find
# the programs through BIN_DIR (test-only programs through TEST_BIN_DIR) and the harness through PYTHONPATH.
function(add_program_tests label)
  if(NOT Python3_Interpreter_FOUND)
    return()
  endif()
  foreach(script IN LISTS ARGN)
    get_filename_component(stem ${script} NAME_WE)
    set(test_name ${label}.${stem})
    add_test(NAME ${test_name}
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/${script}
             WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    set_tests_properties(${test_name} PROPERTIES
      LABELS ${label}
      TIMEOUT 600
      ENVIRONMENT "BIN_DIR=${DELIVERABLE_BIN_DIR};TEST_BIN_DIR=${TEST_PROGRAM_BIN_DIR};PYTHONPATH=${PROJECT_SOURCE_DIR}/testing;SANITIZED=$<BOOL:${PROGRAMS_SANITIZE}>;ASAN_OPTIONS=detect_leaks=0:abort_on_error=0:exitcode=99;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:exitcode=99")
  endforeach()
endfunction()

# add_unit_test(NAME LABEL SOURCES file... [DEFINITIONS def...])
# A GoogleTest program over shared functions of a subsystem; left out, with
# the rest of the unit tests, where GoogleTest is not found.
function(add_unit_test name label)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" "SOURCES;DEFINITIONS")
  if(NOT GTest_FOUND)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES} ${PLATFORM_DIR}/report.cpp)
  target_compile_definitions(${name} PRIVATE PROGRAM_NAME="${name}" ${ARG_DEFINITIONS})
  target_include_directories(${name} PRIVATE ${PLATFORM_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE GTest::gtest_main Threads::Threads)
  add_test(NAME ${label}.${name} COMMAND ${name})
  set_tests_properties(${label}.${name} PROPERTIES LABELS ${label}
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
endfunction()

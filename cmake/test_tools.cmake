# The programs need only a compiler; the tests also need Python 3 (the
# program tests) and GoogleTest (the unit tests). Without them the programs
# still build, and the tests that cannot run are left out, never silently:
# configure says so, and the test run fails on a placeholder test naming what
# to install. PROGRAMS_REQUIRE_TEST_TOOLS (set by the test presets) turns the
# same finding into a configure error.

option(PROGRAMS_REQUIRE_TEST_TOOLS "Stop at configure when a tool the tests need is missing" OFF)

find_package(Python3 COMPONENTS Interpreter)
find_package(GTest)

set(_missing_tools "")
set(_left_out "")
set(_packages "")
if(NOT Python3_Interpreter_FOUND)
  list(APPEND _missing_tools "Python 3")
  list(APPEND _left_out "the program tests")
  list(APPEND _packages "python3")
endif()
if(NOT GTest_FOUND)
  list(APPEND _missing_tools "GoogleTest")
  list(APPEND _left_out "the unit tests")
  list(APPEND _packages "libgtest-dev")
endif()

if(_missing_tools)
  list(JOIN _missing_tools " and " _missing_text)
  list(JOIN _left_out " and " _left_out_text)
  list(JOIN _packages " " _packages_text)
  set(_install "install ${_missing_text} (Debian, Ubuntu: sudo apt-get install ${_packages_text})")
  if(PROGRAMS_REQUIRE_TEST_TOOLS)
    message(FATAL_ERROR "The tests need ${_missing_text}, not found: ${_install}, then run again.")
  endif()
  message(STATUS "Tests left out: ${_left_out_text} (${_missing_text} not found); the programs build without them. "
                 "To run every test, ${_install}.")
  add_test(NAME test_tools_missing
           COMMAND ${CMAKE_COMMAND} "-DWHY=Tests left out: ${_missing_text} not found; ${_install}"
                   -P ${CMAKE_CURRENT_LIST_DIR}/fail_with.cmake)
endif()

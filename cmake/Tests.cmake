# One test program per folder of tests/ that holds *Test.cpp files, so a folder that is being
# worked on can't stop the others from building.
include(GoogleTest)
file(GLOB_RECURSE TEST_FILES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/*Test.cpp")
set(TEST_DIRS "")
foreach(f ${TEST_FILES})
  get_filename_component(d "${f}" DIRECTORY)
  list(APPEND TEST_DIRS "${d}")
endforeach()
list(REMOVE_DUPLICATES TEST_DIRS)
file(GLOB_RECURSE TEST_SUPPORT CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/support/*.cpp")
foreach(d ${TEST_DIRS})
  file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}/tests" "${d}")
  string(REPLACE "/" "_" name "test_${rel}")
  file(GLOB srcs CONFIGURE_DEPENDS "${d}/*.cpp")
  add_executable(${name} ${srcs} ${TEST_SUPPORT})
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  target_compile_definitions(${name} PRIVATE
    STONEWATCH_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    STONEWATCH_TEST_FIXTURES="${d}/fixtures"
    STONEWATCH_BUILD_DIR="${CMAKE_BINARY_DIR}")
  target_link_libraries(${name} PRIVATE app GTest::gtest GTest::gmock GTest::gtest_main PkgConfig::HTTPLIB)
  # The battle simulator's line-ups and battles, for the tests of the tool and of the balance curve.
  if(TARGET battlesim_core AND name MATCHES "^test_(tools_battlesim|content_balance)$")
    target_link_libraries(${name} PRIVATE battlesim_core)
  endif()
  # A tool's own tests call what the tool does through its library.
  if(name MATCHES "^test_tools_(.+)$")
    set(tool_core "${CMAKE_MATCH_1}_core")
    if(TARGET ${tool_core} AND NOT tool_core STREQUAL "battlesim_core")
      target_link_libraries(${name} PRIVATE ${tool_core})
    endif()
  endif()
  # Some tests run the build tools, so a test program is never newer than the tools it calls.
  add_dependencies(${name} stonewatch_assets ${STONEWATCH_TOOL_TARGETS})
  stonewatch_warnings(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  set(test_properties "")
  if(name STREQUAL "test_content_balance")
    # Each zone's check runs up to four battle simulators at once and takes a few minutes of processor
    # time under the sanitizers: ctest counts its processors and gives it longer than the default.
    set(test_properties PROCESSORS 4 TIMEOUT 900)
  endif()
  gtest_discover_tests(${name} WORKING_DIRECTORY "${CMAKE_BINARY_DIR}" DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "STONEWATCH_ASSETS_DIR=${STONEWATCH_ASSETS_DIR}" ${test_properties})
endforeach()

# Fuzz targets: one program per tests/fuzz/*Fuzz.cpp, each defining `LLVMFuzzerTestOneInput` over the
# game's own code, with its corpus in tests/fuzz/corpus/<name>/ (<name> is the file name without
# "Fuzz.cpp").
#  - STONEWATCH_FUZZ (the "fuzz" preset: clang with libFuzzer and the sanitizers, into build-fuzz/):
#    each target is linked with libFuzzer as build-fuzz/fuzz/<name>; `make fuzz` builds `fuzz_targets`
#    and runs them (tests/fuzz/run-fuzz.sh). The preset leaves out UndefinedBehaviorSanitizer's
#    `function` check (GCC has none either): clang 14 cannot emit it for the engine's coroutines
#    ("Cannot represent a difference across sections").
#  - the test build: each target is linked with tests/fuzz/ReplayMain.cpp instead and replays its
#    checked-in corpus as one CTest test, so an input that once crashed stays a passing case.
option(STONEWATCH_FUZZ "Build the fuzz targets with libFuzzer (clang)" OFF)

file(GLOB FUZZ_SOURCES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/fuzz/*Fuzz.cpp")
# The content tool's minifier is not part of the game library; its target compiles it in.
set(FUZZ_TOOL_SOURCES "${CMAKE_SOURCE_DIR}/tools/contentpack/JsonMinifier.cpp")
# Sources of one target alone, by its name: the battle simulator's line-up reader.
set(FUZZ_SOURCES_LineUp "${CMAKE_SOURCE_DIR}/tools/battlesim/LineUp.cpp")

if(STONEWATCH_FUZZ)
  add_custom_target(fuzz_targets)
endif()

foreach(src ${FUZZ_SOURCES})
  get_filename_component(stem "${src}" NAME_WE)
  string(REGEX REPLACE "Fuzz$" "" name "${stem}")
  if(STONEWATCH_FUZZ)
    set(target "fuzz_${name}")
    add_executable(${target} "${src}" ${FUZZ_TOOL_SOURCES} ${FUZZ_SOURCES_${name}})
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    set_target_properties(${target} PROPERTIES OUTPUT_NAME "${name}" RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/fuzz")
    add_dependencies(fuzz_targets ${target})
  elseif(STONEWATCH_TESTS)
    set(target "replay_${name}")
    add_executable(${target} "${src}" "${CMAKE_SOURCE_DIR}/tests/fuzz/ReplayMain.cpp" ${FUZZ_TOOL_SOURCES}
                 ${FUZZ_SOURCES_${name}})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests/fuzz")
    add_test(NAME fuzz_replay_${name} COMMAND ${target} "${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/${name}")
    set_tests_properties(fuzz_replay_${name} PROPERTIES LABELS fuzz)
  else()
    continue()
  endif()
  target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}/tests" "${CMAKE_SOURCE_DIR}/tools")
  target_link_libraries(${target} PRIVATE game)
  stonewatch_warnings(${target})
endforeach()

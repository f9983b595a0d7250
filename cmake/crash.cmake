# The crash run: the real program killed before each write-like call of a filing and of set
# creation, through a preloaded library, and driven on a pseudo-terminal. A preloaded library
# cannot sit under the sanitizers' runtime, so the sanitizer build leaves it out.
if(GLEANER_WITH_TESTS AND NOT GLEANER_SANITIZE)
  add_library(gleaner_kill_shim MODULE ${CMAKE_SOURCE_DIR}/tests/crash/kill_shim.cpp)
  target_link_libraries(gleaner_kill_shim PRIVATE ${CMAKE_DL_LIBS})
  add_executable(gleaner_pty_run ${CMAKE_SOURCE_DIR}/tests/crash/pty_run.cpp)
  target_link_libraries(gleaner_pty_run PRIVATE util)
  add_test(NAME crash_kill_points
    COMMAND ${CMAKE_SOURCE_DIR}/tests/crash/kill_points.sh $<TARGET_FILE:gleaner>
            $<TARGET_FILE:gleaner_pty_run> $<TARGET_FILE:gleaner_kill_shim>)
  set_tests_properties(crash_kill_points PROPERTIES LABELS e2e TIMEOUT 300)
endif()
if(NOT GLEANER_SANITIZE)
  add_test(NAME crash_gedcom_kill_points
    COMMAND ${CMAKE_SOURCE_DIR}/tests/crash/gedcom_kill_points.sh $<TARGET_FILE:gleaner>
            $<TARGET_FILE:gleaner_pty_run> $<TARGET_FILE:gleaner_kill_shim>)
  set_tests_properties(crash_gedcom_kill_points PROPERTIES LABELS e2e TIMEOUT 300)
endif()

# libFuzzer targets: the date normaliser, the state abbreviator and the date packing; the
# screen of the UTF-8 load. Built with the tests, and only with clang (libFuzzer is part of
# clang's runtime). The sources under test are compiled into each target itself so that
# libFuzzer sees their coverage.
if(GLEANER_WITH_TESTS AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_FLAGS "-fsanitize=fuzzer,address,undefined")
  set(CMAKE_REQUIRED_LINK_OPTIONS "-fsanitize=fuzzer,address,undefined")
  check_cxx_source_compiles([[
    #include <cstddef>
    #include <cstdint>
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }
  ]] GLEANER_HAVE_LIBFUZZER)
  unset(CMAKE_REQUIRED_FLAGS)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)

  if(GLEANER_HAVE_LIBFUZZER)
    file(GLOB GLEANER_NORMALISE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/normalise/*.cpp)
    add_executable(fuzz_normalise
      ${CMAKE_SOURCE_DIR}/fuzz/normalise_fuzz.cpp
      ${GLEANER_NORMALISE_SOURCES}
      ${CMAKE_SOURCE_DIR}/src/paf/date_packing.cpp)
    target_include_directories(fuzz_normalise PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
    target_compile_options(fuzz_normalise PRIVATE
      -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g)
    target_link_options(fuzz_normalise PRIVATE -fsanitize=fuzzer,address,undefined)

    # A short run with every test; crash files land in the build directory's fuzz-artifacts.
    set(GLEANER_FUZZ_SECONDS 25 CACHE STRING "How long the fuzz test runs, in seconds")
    set(GLEANER_FUZZ_ARTIFACTS ${CMAKE_BINARY_DIR}/fuzz-artifacts)
    file(MAKE_DIRECTORY ${GLEANER_FUZZ_ARTIFACTS})
    add_test(NAME fuzz_normalise_short
      COMMAND fuzz_normalise -max_total_time=${GLEANER_FUZZ_SECONDS} -max_len=200
              -dict=${CMAKE_SOURCE_DIR}/fuzz/normalise.dict
              -artifact_prefix=${GLEANER_FUZZ_ARTIFACTS}/)
    set_tests_properties(fuzz_normalise_short PROPERTIES LABELS fuzz TIMEOUT 120)

    add_executable(fuzz_utf8_screen
      ${CMAKE_SOURCE_DIR}/fuzz/utf8_screen_fuzz.cpp
      ${CMAKE_SOURCE_DIR}/src/load/utf8_screen.cpp)
    target_include_directories(fuzz_utf8_screen PRIVATE ${CMAKE_SOURCE_DIR}/src)
    target_compile_options(fuzz_utf8_screen PRIVATE
      -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g)
    target_link_options(fuzz_utf8_screen PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(fuzz_utf8_screen PRIVATE gleaner_charset)
    add_test(NAME fuzz_utf8_screen_short
      COMMAND fuzz_utf8_screen -max_total_time=${GLEANER_FUZZ_SECONDS} -max_len=400
              -dict=${CMAKE_SOURCE_DIR}/fuzz/utf8_screen.dict
              -artifact_prefix=${GLEANER_FUZZ_ARTIFACTS}/)
    set_tests_properties(fuzz_utf8_screen_short PROPERTIES LABELS fuzz TIMEOUT 120)
  else()
    message(STATUS "libFuzzer not available: the fuzz targets are not built")
  endif()
endif()

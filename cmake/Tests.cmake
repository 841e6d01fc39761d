if(VELMOR_CHECKED)
  enable_testing()
  find_package(GTest REQUIRED)
  include(GoogleTest)

  file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS tests/*.cpp)
  list(FILTER test_sources EXCLUDE REGEX "/tests/fuzz/")
  add_executable(velmor-tests ${test_sources})
  target_include_directories(velmor-tests PRIVATE tests)
  set_source_files_properties(tests/velmor/facade/WiringTest.cpp
    PROPERTIES COMPILE_DEFINITIONS VELMOR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # The sound tests ask the sound library, which the game itself loads at run time, what it is playing.
  pkg_check_modules(TEST_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
  target_link_libraries(velmor-tests PRIVATE velmor_drive velmor_pack GTest::gmock_main PkgConfig::TEST_MIXER)
  target_precompile_headers(velmor-tests PRIVATE ${VELMOR_PRECOMPILED_HEADERS} <gtest/gtest.h>)
  add_dependencies(velmor-tests assets)
  gtest_discover_tests(velmor-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)

  file(GLOB journeys CONFIGURE_DEPENDS tests/journeys/*.journey)
  foreach(journey ${journeys})
    cmake_path(GET journey STEM name)
    add_test(NAME journey.${name} COMMAND velmor-drive ${journey} --shots ${CMAKE_BINARY_DIR}/shots/${name})
  endforeach()
  # A failing step ends the program in 1 and names its file and line.
  add_test(NAME journey.failure_names_its_line
    COMMAND sh -c [[out=$("$0" "$1" --shots "$2" 2>&1); [ $? -eq 1 ] && printf '%s' "$out" | grep -q 'its_line.journey:3:']]
            $<TARGET_FILE:velmor-drive> ${PROJECT_SOURCE_DIR}/tests/tools/drive/fails_at_its_line.journey
            ${CMAKE_BINARY_DIR}/shots/failure_names_its_line)
  # A real window, whose GL driver the X server's screen chooses, is closed as no hidden one is: nothing that it
  # leaves behind may fail the run unless it is the client's own.
  find_program(XVFB_RUN xvfb-run)
  if(XVFB_RUN)
    add_test(NAME window.startup
      COMMAND ${XVFB_RUN} --auto-servernum --server-args=-screen\ 0\ 1280x720x24
              $<TARGET_FILE:velmor-drive> ${PROJECT_SOURCE_DIR}/tests/journeys/startup.journey --show
              --shots ${CMAKE_BINARY_DIR}/shots/window_startup)
    set_tests_properties(window.startup PROPERTIES ENVIRONMENT SDL_AUDIODRIVER=dummy)
  endif()
  add_test(NAME monkey.plain COMMAND velmor-drive --monkey 1 --steps 500)
  add_test(NAME monkey.faults COMMAND velmor-drive --monkey 1 --steps 500 --faults)
  add_test(NAME monkey.new_player
    COMMAND velmor-drive --monkey 2 --steps 500 --faults --account player --size 800x480 --phone)
endif()

if(VELMOR_FUZZ)
  # Only the readers of outside input and what they call: clang 14 cannot compile the rest of the game.
  velmor_library(velmor_readers
    FOLDERS src/platform/value src/platform/event src/platform/loop
    FILES src/platform/net/Amf* src/platform/storage/Md5* src/platform/text/Markup* src/platform/text/TextLayout*
          src/platform/text/TextFormat* src/platform/text/Utf8* src/service/GByte* src/service/Packer*
          src/velmor/module/ConfigTable* src/velmor/module/CountItem* src/velmor/module/gift/*)
  target_link_libraries(velmor_readers PRIVATE PkgConfig::PLATFORM_LIBRARIES)

  add_custom_target(fuzzers)
  file(GLOB fuzz_sources CONFIGURE_DEPENDS tests/fuzz/*.cpp)
  foreach(source ${fuzz_sources})
    cmake_path(GET source STEM name)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE velmor_readers)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzzers ${name})
  endforeach()
endif()

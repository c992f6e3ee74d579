# Libraries follow the direction of the calls:
#   platform <- engine <- media <- game (world, player, bosses, frontend) <- app <- krailoskir
find_package(SDL REQUIRED)
find_package(SDL_mixer REQUIRED)
set(OpenGL_GL_PREFERENCE LEGACY)
find_package(OpenGL REQUIRED)
find_package(Freetype REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET vorbisfile vorbisenc vorbis ogg)
find_package(GTest REQUIRED)
find_program(XVFB_RUN xvfb-run)

set(KRAIL_RUN_DIR ${CMAKE_BINARY_DIR}/run)
file(MAKE_DIRECTORY ${KRAIL_RUN_DIR}/data/bin)

# A library from the sources of some folders; an empty one becomes an interface library.
function(krail_library name)
  cmake_parse_arguments(K "" "" "FOLDERS;ONLY;EXCLUDE;DEPS" ${ARGN})
  set(srcs)
  foreach(folder ${K_FOLDERS})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  foreach(pattern ${K_ONLY})
    list(FILTER srcs INCLUDE REGEX "${pattern}")
  endforeach()
  foreach(pattern ${K_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "${pattern}")
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${SDL_INCLUDE_DIR} ${SDL_MIXER_INCLUDE_DIRS})
    target_link_libraries(${name} PUBLIC ${K_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR} ${SDL_INCLUDE_DIR} ${SDL_MIXER_INCLUDE_DIRS})
    target_link_libraries(${name} INTERFACE ${K_DEPS})
  endif()
endfunction()

krail_library(platform FOLDERS platform
  DEPS ${SDL_LIBRARY} ${SDL_MIXER_LIBRARIES} OpenGL::GL OpenGL::GLU)
krail_library(engine FOLDERS engine EXCLUDE "/Application[^/]*\\.cpp$" "/main\\.cpp$" DEPS platform)
krail_library(media FOLDERS media DEPS engine PkgConfig::VORBIS)
krail_library(game FOLDERS world player bosses frontend DEPS media)
krail_library(app FOLDERS engine ONLY "/Application[^/]*\\.cpp$" DEPS game)

add_executable(krailoskir ${CMAKE_SOURCE_DIR}/engine/main.cpp)
target_link_libraries(krailoskir PRIVATE app)
set_target_properties(krailoskir PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KRAIL_RUN_DIR})

if(KRAIL_FUZZ)
  file(GLOB KRAIL_FUZZERS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
  foreach(src ${KRAIL_FUZZERS})
    get_filename_component(fname ${src} NAME_WE)
    add_executable(fuzz_${fname} ${src})
    target_link_libraries(fuzz_${fname} PRIVATE app)
    target_link_options(fuzz_${fname} PRIVATE -fsanitize=fuzzer)
  endforeach()
  return()
endif()

# The content set.
if(EXISTS ${CMAKE_SOURCE_DIR}/tools/CMakeLists.txt)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tools ${CMAKE_BINARY_DIR}/tools)
endif()
if(EXISTS ${CMAKE_SOURCE_DIR}/manual/technical.html)
  configure_file(${CMAKE_SOURCE_DIR}/manual/technical.html ${KRAIL_RUN_DIR}/manual/technical.html COPYONLY)
endif()

# Tests: one binary a folder of tests/, discovered into CTest.
enable_testing()
include(GoogleTest)
file(GLOB KRAIL_SUPPORT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
if(KRAIL_SUPPORT_SOURCES)
  add_library(test_support STATIC ${KRAIL_SUPPORT_SOURCES})
  target_link_libraries(test_support PUBLIC app GTest::gtest)
  target_include_directories(test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests)
else()
  add_library(test_support INTERFACE)
  target_link_libraries(test_support INTERFACE app GTest::gtest)
  target_include_directories(test_support INTERFACE ${CMAKE_SOURCE_DIR}/tests)
endif()

# The whole game in one run takes minutes: a binary of its own, with its own time limit and a
# label that a slow (sanitizer) run can leave out.
set(KRAIL_WHOLE_GAME_TEST ${CMAKE_SOURCE_DIR}/tests/app/WholeGameTest.cpp)

function(krail_tests folder)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  list(REMOVE_ITEM srcs ${KRAIL_WHOLE_GAME_TEST})
  if(NOT srcs)
    return()
  endif()
  add_executable(${folder}_tests ${srcs})
  target_link_libraries(${folder}_tests PRIVATE test_support GTest::gtest_main)
  target_compile_definitions(${folder}_tests PRIVATE KRAIL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  # Tests run in the run folder so they see data/krail.dat like the game does.
  gtest_discover_tests(${folder}_tests WORKING_DIRECTORY ${KRAIL_RUN_DIR}
    PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy" DISCOVERY_TIMEOUT 60)
endfunction()
foreach(folder platform engine media world player bosses frontend app content)
  krail_tests(${folder})
endforeach()
if(EXISTS ${KRAIL_WHOLE_GAME_TEST})
  # With the application tests' close of the audio device before exit: each start of the program
  # there is a process that exits.
  add_executable(whole_game_tests ${KRAIL_WHOLE_GAME_TEST} ${CMAKE_SOURCE_DIR}/tests/app/AudioAtExit.cpp)
  target_link_libraries(whole_game_tests PRIVATE test_support GTest::gtest_main)
  gtest_discover_tests(whole_game_tests WORKING_DIRECTORY ${KRAIL_RUN_DIR}
    PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy" LABELS whole_game TIMEOUT 900 DISCOVERY_TIMEOUT 60)
endif()

# End-to-end: the real program on its own Xvfb (the harness starts it), one at a time.
file(GLOB KRAIL_E2E CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/test_*.sh)
foreach(script ${KRAIL_E2E})
  get_filename_component(tname ${script} NAME_WE)
  add_test(NAME e2e.${tname}
    COMMAND bash ${script} $<TARGET_FILE:krailoskir> ${KRAIL_RUN_DIR})
  set_tests_properties(e2e.${tname} PROPERTIES RUN_SERIAL TRUE LABELS e2e TIMEOUT 300
    ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endforeach()

# Benchmarks: one program a file.
file(GLOB KRAIL_BENCH CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
foreach(src ${KRAIL_BENCH})
  get_filename_component(bname ${src} NAME_WE)
  add_executable(bench_${bname} ${src})
  target_link_libraries(bench_${bname} PRIVATE app)
endforeach()

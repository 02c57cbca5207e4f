# One library per group of source folders, its sources found by glob, so adding a file needs no
# CMake edit.
#   bento_module(<target> FOLDERS <folders...> [DEPS <targets...>])
# Folders that have no .cpp yet make a header-only INTERFACE library.
function(bento_module target)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPS" ${ARGN})
  set(sources "")
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# One test program per group of folders under tests/, linked against the given libraries.
#   bento_tests(<target> FOLDERS <folders...> [DEPS <targets...>] [LABELS <labels...>] [DRAWS])
# DRAWS: the tests open the GL driver (a window, offscreen rendering, the player itself).
function(bento_tests target)
  cmake_parse_arguments(ARG "DRAWS" "" "FOLDERS;DEPS;LABELS" ${ARGN})
  set(sources "")
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} bento_test_support GTest::gtest GTest::gmock)
  set(props ENVIRONMENT "BENTO_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  if(ARG_LABELS)
    list(APPEND props LABELS "${ARG_LABELS}")
  endif()
  if(ARG_DRAWS)
    # Mesa's GL stack keeps allocations for the life of the process, which the asan preset's
    # leak checker would report as ours; the address checks stay on.
    list(APPEND props ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=set:detect_leaks=0")
  endif()
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
                       WORKING_DIRECTORY "${CMAKE_BINARY_DIR}"
                       PROPERTIES ${props})
endfunction()

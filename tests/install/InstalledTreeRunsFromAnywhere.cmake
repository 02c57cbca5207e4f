# `cmake --install` into a fresh prefix, the tree moved somewhere else, and a whole day played
# headless from there out of a working directory that holds nothing of the game; then the same
# tree without its data, which must say so and fail.
#   cmake -DBUILD_DIR=<build tree> -DWORK_DIR=<scratch folder> -P InstalledTreeRunsFromAnywhere.cmake
foreach(variable BUILD_DIR WORK_DIR)
  if(NOT ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/elsewhere" "${WORK_DIR}/cwd")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${WORK_DIR}/prefix"
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status}): ${errors}")
endif()
set(tree "${WORK_DIR}/elsewhere/bento-days")
file(RENAME "${WORK_DIR}/prefix" "${tree}")

# The developer's own override must not help the installed tree find its data.
function(run_installed out_status out_stdout out_stderr)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=BENTO_CONTENT_DIR
                          "${tree}/bin/bento" --headless --autoplay 1 --seed 4 --save-dir "${WORK_DIR}/save"
                  WORKING_DIRECTORY "${WORK_DIR}/cwd"
                  RESULT_VARIABLE status OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
  set(${out_status} "${status}" PARENT_SCOPE)
  set(${out_stdout} "${stdout}" PARENT_SCOPE)
  set(${out_stderr} "${stderr}" PARENT_SCOPE)
endfunction()

run_installed(status stdout stderr)
if(NOT status EQUAL 0 OR NOT stdout MATCHES "autoplay: 1 days, 4 boxes")
  message(FATAL_ERROR "the moved install did not play its day (exit ${status}):\n${stdout}\n${stderr}")
endif()
if(NOT stderr STREQUAL "")
  message(FATAL_ERROR "a clean day printed warnings or errors:\n${stderr}")
endif()

file(REMOVE_RECURSE "${tree}/share")
run_installed(status stdout stderr)
if(status EQUAL 0 OR NOT stderr MATCHES "no game content found in [^\n]*/elsewhere/bento-days/share/bento-days/content")
  message(FATAL_ERROR "without its data the tree must fail and say where it looked (exit ${status}):\n${stderr}")
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
message(STATUS "the installed tree played a day from ${tree}")

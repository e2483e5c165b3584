# For tests that run a program in a folder of its own: BIN is the build's, FOLDER the new one.
file(REMOVE_RECURSE ${FOLDER})
file(GLOB files ${BIN}/*.so ${BIN}/*.dll ${BIN}/probe* ${BIN}/client*)
file(COPY ${files} DESTINATION ${FOLDER})

# Leaves what the program printed in `output`.
function(run expected_result program)
  execute_process(COMMAND ${EMULATOR} ${FOLDER}/${program}${SUFFIX} ${ARGN} WORKING_DIRECTORY ${FOLDER}
                  INPUT_FILE /dev/null RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result STREQUAL expected_result)
    message(FATAL_ERROR "${program} ended with ${result}, not ${expected_result}: ${output}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

function(expect what)
  if(NOT (${ARGN}))
    message(FATAL_ERROR "expected ${what}")
  endif()
endfunction()

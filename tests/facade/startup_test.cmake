include(${CMAKE_CURRENT_LIST_DIR}/../fresh_folder.cmake)
set(logs ${FOLDER}/_skpclog)

run(2 probe_without_driver)
expect("no log without the driver" NOT EXISTS ${logs})

run(0 probe)
file(GLOB files ${logs}/_[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9].log)
set(lines "")
foreach(file IN LISTS files)  # two, at midnight
  file(STRINGS ${file} more)
  list(APPEND lines ${more})
  file(READ ${file} bytes HEX)
  expect("lines that end in CR LF" bytes MATCHES "0d0a$")
endforeach()
string(REPEAT "[0-9a-f]" 8 thread)
list(TRANSFORM lines REPLACE "^[0-9]+-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9]\\.[0-9][0-9][0-9] ${thread} " "")
set(expected 006 009 005 025 026 007 004)
list(TRANSFORM expected PREPEND "CKwFp childMap : ")
list(APPEND expected "KwFpVersion: : V2.6.0.76" "Del childMap : CKwFp")
expect("${expected}, not ${lines}" lines STREQUAL expected)

# Each start deletes the oldest file if there are more than eight. Folders do not count.
foreach(count 8 9 12)
  file(REMOVE_RECURSE ${logs})
  file(MAKE_DIRECTORY ${logs}/_1999)
  foreach(day RANGE 1 ${count})
    math(EXPR day "10 + ${day}")
    file(TOUCH ${logs}/_2001-01-${day}.log)
  endforeach()
  run(0 probe)
  expect("the folder and the second oldest of ${count} files to stay" EXISTS ${logs}/_1999 AND EXISTS ${logs}/_2001-01-12.log)
  if(count EQUAL 8)
    expect("eight files to stay" EXISTS ${logs}/_2001-01-11.log)
  else()
    expect("the oldest of ${count} files to go" NOT EXISTS ${logs}/_2001-01-11.log)
  endif()
endforeach()

file(REMOVE_RECURSE ${logs})
file(TOUCH ${logs})
run(0 probe)  # a log that cannot be written is no failure

if(NOT EMULATOR)  # Windows opens a console of its own, and waits there
  run(0 probe version)
  expect("the version, not ${output}" output MATCHES "^Inner 2.6.0.3\nPress Any Key Exit!$")
endif()

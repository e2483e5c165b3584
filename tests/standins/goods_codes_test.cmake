# The stand-in's table is read once, so each state of it takes a process. The client shows a refusal's code.
include(${CMAKE_CURRENT_LIST_DIR}/../fresh_folder.cmake)
set(invoice 004 ${EXAMPLES}/004-special.xml)

run(1 client ${invoice})
expect("error 120 without a table" output MATCHES "0x1000078")

file(WRITE ${FOLDER}/spbm.xml "<spbm version=\"33.0\"><item code=\"1\"></spbm>")
run(1 client ${invoice})
expect("error 120 for a malformed table" output MATCHES "0x1000078")

file(WRITE ${FOLDER}/spbm.xml "<spbm version=\"33.0\"><item code=\"1\"/></spbm>")
run(1 client ${invoice})
expect("error 124 for a code that the table lacks" output MATCHES "0x100007c")

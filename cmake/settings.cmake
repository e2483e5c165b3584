if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  message(FATAL_ERROR "KwFp needs GCC or MinGW-w64, which can turn its Chinese literals into GBK")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# Everything that runs together lies together, and finds its libraries there.
set(KWFP_BIN ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${KWFP_BIN})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${KWFP_BIN})
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_INSTALL_RPATH $ORIGIN)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Wold-style-cast)
add_compile_options(-Wno-restrict)  # GCC 12 sees overlaps in plain std::string code (GCC bug 105329)

# Sources are UTF-8 and literals GBK. GB18030 gives the same bytes, and unlike GBK it can also express <chrono>.
add_compile_options(-fexec-charset=GB18030)

# Sign texts and unit prices depend on double arithmetic to the last bit.
add_compile_options(-ffp-contract=off)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^i.86$")
  add_compile_options(-msse2 -mfpmath=sse)
endif()

if(WIN32)
  set(CMAKE_SHARED_LIBRARY_PREFIX "")
  # The compiler's runtime DLLs, copied beside the build's own; the package installs these copies too.
  set(KWFP_RUNTIME)
  foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libgcc_s_dw2-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE file OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(IS_ABSOLUTE ${file})
      file(COPY ${file} DESTINATION ${KWFP_BIN} FOLLOW_SYMLINK_CHAIN)
      list(APPEND KWFP_RUNTIME ${KWFP_BIN}/${runtime})
    endif()
  endforeach()
endif()

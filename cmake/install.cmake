# Two components: "library" is what a deployment needs of this project, "standins" lets it run without a disk.
include(CMakePackageConfigHelpers)
set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/KwFp)

function(kwfp_install component)
  install(TARGETS ${ARGN} EXPORT ${component}
          RUNTIME COMPONENT ${component} LIBRARY COMPONENT ${component} ARCHIVE COMPONENT ${component})
  install(EXPORT ${component} NAMESPACE KwFp:: DESTINATION ${package_folder} COMPONENT ${component})
endfunction()

kwfp_install(library KwFp)
if(WIN32)
  install(FILES ${KWFP_RUNTIME} TYPE BIN COMPONENT library)  # KwFp and a client from the same compiler need them
endif()
install(DIRECTORY include/kwfp TYPE INCLUDE COMPONENT library)
write_basic_package_version_file(KwFpConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/KwFpConfig.cmake ${PROJECT_BINARY_DIR}/KwFpConfigVersion.cmake
        DESTINATION ${package_folder} COMPONENT library)

# On Windows the QR stand-in is the test double, which is no encoder: KwFp imports it, so a client needs it to start.
kwfp_install(standins Tarn Velk_DLL QRGenerator)
if(WIN32)
  install(FILES standins/velk/spbm.xml TYPE BIN COMPONENT standins)
else()
  install(FILES standins/velk/spbm.xml TYPE LIB COMPONENT standins)
endif()
install(DIRECTORY standins/include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/kwfp-standins COMPONENT standins)

# Two components: "library" is what a deployment needs of this project, "standins" lets it run without a disk.
include(CMakePackageConfigHelpers)
set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/KwFp)

function(kwfp_install component)
  install(TARGETS ${ARGN} EXPORT ${component}
          RUNTIME COMPONENT ${component} LIBRARY COMPONENT ${component} ARCHIVE COMPONENT ${component})
  install(EXPORT ${component} NAMESPACE KwFp:: DESTINATION ${package_folder} COMPONENT ${component})
endfunction()

kwfp_install(library KwFp)
install(DIRECTORY include/kwfp TYPE INCLUDE COMPONENT library)
write_basic_package_version_file(KwFpConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/KwFpConfig.cmake ${PROJECT_BINARY_DIR}/KwFpConfigVersion.cmake
        DESTINATION ${package_folder} COMPONENT library)

if(WIN32)
  kwfp_install(standins Tarn Velk_DLL)
  install(FILES standins/velk/spbm.xml TYPE BIN COMPONENT standins)
else()
  kwfp_install(standins Tarn Velk_DLL QRGenerator)
  install(FILES standins/velk/spbm.xml TYPE LIB COMPONENT standins)
endif()
install(DIRECTORY standins/include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/kwfp-standins COMPONENT standins)

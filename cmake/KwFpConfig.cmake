# Gives KwFp::KwFp and, where the component "standins" is installed, KwFp::Tarn.
include(${CMAKE_CURRENT_LIST_DIR}/library.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/standins.cmake OPTIONAL)

if("standins" IN_LIST KwFp_FIND_COMPONENTS AND NOT TARGET KwFp::Tarn)
  set(KwFp_FOUND FALSE)
  set(KwFp_NOT_FOUND_MESSAGE "the component \"standins\" is not installed")
endif()

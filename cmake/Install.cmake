# System installation (cmake --install): programs in bin/, data in share/mv8273/
# laid out like an installation root, so the programs find it from bin/../share.
# The settings file the program writes lives per user in ~/.config/mv8273/ and is
# created from share/mv8273/language/mysetup.ini on the first start.

set(MV_INSTALL_DATA_DIR share/mv8273)

foreach(_program mv8273 mv8273-cli mv8273-sim)
  if(TARGET ${_program})
    install(TARGETS ${_program} RUNTIME DESTINATION bin)
  endif()
endforeach()

install(FILES ${CMAKE_SOURCE_DIR}/resources/Version.ini DESTINATION ${MV_INSTALL_DATA_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/resources/mysetup.ini DESTINATION ${MV_INSTALL_DATA_DIR}/language)
# Generated at build time (templates here, pictures by the desktop program's build).
install(DIRECTORY ${MV_VERSION_DIR}/Init DESTINATION ${MV_INSTALL_DATA_DIR}/V700)
install(DIRECTORY ${MV_VERSION_DIR}/PIC DESTINATION ${MV_INSTALL_DATA_DIR}/V700 OPTIONAL)

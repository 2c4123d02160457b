# System installation (cmake --install, and the package made by cmake/Package.cmake):
#
#   bin/                                   mv8273, mv8273-cli, mv8273-sim
#   share/mv8273/                          the program data, laid out like an installation
#                                          root, so the programs find it from bin/../share:
#                                          Version.ini, language/mysetup.ini, V700/Init, V700/plans, V700/PIC
#   share/applications/, share/metainfo/   the desktop entry and its AppStream metainfo
#   share/mime/packages/                   the data files' MIME type (shared-mime-info)
#   share/icons/hicolor/                   the icon: scalable and in PNG sizes
#   share/man/man1/                        the manual pages
#   share/doc/mv8273/                      README.md, user-guide.md (and its translations), copyright
#                                          (GPL-3.0-or-later); Help > User Guide shows the guide
#
# The settings file the program writes lives per user in ~/.config/mv8273/ and is
# created from share/mv8273/language/mysetup.ini on the first start.

set(MV_INSTALL_DATA_DIR share/mv8273)
set(MV_APP_ID org.mv8273.mv8273)

foreach(_program mv8273 mv8273-cli mv8273-sim)
  if(TARGET ${_program})
    install(TARGETS ${_program} RUNTIME DESTINATION bin)
    install(FILES ${CMAKE_BINARY_DIR}/packaging/man/${_program}.1.gz DESTINATION share/man/man1)
  endif()
endforeach()

install(FILES ${CMAKE_SOURCE_DIR}/resources/Version.ini DESTINATION ${MV_INSTALL_DATA_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/resources/mysetup.ini DESTINATION ${MV_INSTALL_DATA_DIR}/language)
# Generated at build time (templates here, pictures by the desktop program's build).
install(DIRECTORY ${MV_VERSION_DIR}/Init DESTINATION ${MV_INSTALL_DATA_DIR}/V700)
install(DIRECTORY ${MV_VERSION_DIR}/plans DESTINATION ${MV_INSTALL_DATA_DIR}/V700)
install(DIRECTORY ${MV_VERSION_DIR}/PIC DESTINATION ${MV_INSTALL_DATA_DIR}/V700 OPTIONAL)

install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/docs/user-guide.md
              ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION share/doc/mv8273)
# Translations of the guide (user-guide.<language>.md), which Help > User Guide prefers.
file(GLOB _guide_translations ${CMAKE_SOURCE_DIR}/docs/user-guide.*.md)
if(_guide_translations)
  install(FILES ${_guide_translations} DESTINATION share/doc/mv8273)
endif()

# The menu entry, its metainfo and the icon belong to the desktop program.
if(TARGET mv8273)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/${MV_APP_ID}.desktop DESTINATION share/applications)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/${MV_APP_ID}.metainfo.xml DESTINATION share/metainfo)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/${MV_APP_ID}.mime.xml DESTINATION share/mime/packages
          RENAME ${MV_APP_ID}.xml)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/mv8273.svg DESTINATION share/icons/hicolor/scalable/apps)
  foreach(_n ${MV_ICON_SIZES})
    install(FILES ${CMAKE_BINARY_DIR}/packaging/icons/${_n}x${_n}/apps/mv8273.png
            DESTINATION share/icons/hicolor/${_n}x${_n}/apps)
  endforeach()
endif()

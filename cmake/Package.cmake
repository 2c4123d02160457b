# The Debian package (cpack -G DEB in the build folder): the files of
# cmake/Install.cmake below /usr, the programs stripped, and the dependencies
# read from the programs' own library needs by dpkg-shlibdeps.

set(MV_PACKAGE_MAINTAINER "MV-8273 programming tool maintainers <maintainers@mv8273.invalid>"
    CACHE STRING "Maintainer field of the Debian package")

# The package's change log, as Debian keeps it (compressed without a time stamp).
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.Debian.in ${CMAKE_BINARY_DIR}/packaging/changelog.Debian @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz
  COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh ${CMAKE_BINARY_DIR}/packaging/changelog.Debian
          ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.Debian
  VERBATIM)
add_custom_target(mv_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz DESTINATION share/doc/mv8273)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mv8273)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "MV-8273 programming tool developers")
set(CPACK_PACKAGE_CONTACT ${MV_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programming tool for the MV-8273 10-metre transceiver")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${MV_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Reads the memory of an MV-8273 radio over a serial port, edits its six channel
groups of 60 channels, its optional features and its two lines of text, and
writes it back. Set-ups are kept as data files. The user interface is in
English and Chinese.
This package holds the desktop program (mv8273), a command-line tool
(mv8273-cli) and a radio simulator on a pseudo-terminal (mv8273-sim).")

# The Qt platform plugin the desktop program starts with lives in a package
# that no program links against (on Debian 12 libqt6gui6, which shlibdeps finds
# anyway; later releases move it to qt6-qpa-plugins): named here when it is
# another package, so a --no-install-recommends installation starts.
if(TARGET mv8273 AND DEFINED QT6_INSTALL_PREFIX)
  find_program(MV_DPKG_QUERY dpkg-query)
  set(_plugin ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/platforms/libqxcb.so)
  if(MV_DPKG_QUERY AND EXISTS ${_plugin})
    execute_process(COMMAND ${MV_DPKG_QUERY} -S ${_plugin} OUTPUT_VARIABLE _owner ERROR_QUIET
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(REGEX REPLACE ":.*" "" _owner "${_owner}")
    if(_owner AND NOT _owner STREQUAL "libqt6gui6")
      set(CPACK_DEBIAN_PACKAGE_DEPENDS ${_owner})
    endif()
  endif()
endif()

# The printed report and the Chinese windows draw their texts with a CJK font.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk")

include(CPack)

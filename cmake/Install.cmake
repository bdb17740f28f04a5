# Installing the desktop game as a Debian game lays it out (cmake --install build --prefix DIR):
#   bin/vortello                                   the program
#   share/vortello/                                pictures, sounds and the font, found by the
#                                                  program relative to itself (bin/../share/vortello)
#   share/applications/, share/metainfo/           the app menu's entry and the software centre's page
#   share/icons/hicolor/                           the icon, as PNGs and scalable
#   share/man/man6/vortello.6.gz                   the manual page
#   share/doc/vortello/                            the licences (ours and the font's), the README
#                                                  and the example scripts (examples/)
include(GNUInstallDirs)

set(VORTELLO_APP_ID org.example.Vortello)
set(PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(PACKAGING_OUT ${PROJECT_BINARY_DIR}/packaging)

install(TARGETS vortello RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The build tree's data folder as it stands; the font's licence goes with the others.
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vortello
        PATTERN "*.copyright" EXCLUDE)

install(FILES ${PACKAGING_DIR}/${VORTELLO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${PACKAGING_DIR}/${VORTELLO_APP_ID}.metainfo.xml.in ${PACKAGING_OUT}/${VORTELLO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PACKAGING_OUT}/${VORTELLO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# tools/make_icons draws them from the logo.
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES ${PACKAGING_DIR}/icons/vortello-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${VORTELLO_APP_ID}.png)
endforeach()
install(FILES ${PACKAGING_DIR}/icons/vortello.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${VORTELLO_APP_ID}.svg)

# Debian keeps manual pages compressed, with no time stamp in the archive so that builds repeat.
configure_file(${PACKAGING_DIR}/vortello.6.in ${PACKAGING_OUT}/vortello.6 @ONLY)
find_program(GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${PACKAGING_OUT}/vortello.6.gz
                   COMMAND ${GZIP} -9 -n -c ${PACKAGING_OUT}/vortello.6 > ${PACKAGING_OUT}/vortello.6.gz
                   DEPENDS ${PACKAGING_OUT}/vortello.6 COMMENT "Compressing the manual page")
add_custom_target(vortello_man ALL DEPENDS ${PACKAGING_OUT}/vortello.6.gz)
install(FILES ${PACKAGING_OUT}/vortello.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vortello)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vortello)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vortello/examples)
install(FILES ${PROJECT_BINARY_DIR}/assets/GUI/Fonts/RobotoBold.copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vortello
        RENAME copyright.Roboto)

# The Debian package, built by tools/package (CPack's DEB generator over the install rules of
# cmake/Install.cmake): vortello_VERSION_amd64.deb, installed under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vortello)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_VENDOR "Vortello Games")
set(CPACK_PACKAGE_CONTACT "Vortello Games <${VORTELLO_GAME_AUTHOR_MAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "spin the bottle: truth or dare for a group passing one device around")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Between 2 and 12 players sit as avatars on a ring around a bottle; a tap spins it, and the
player it stops on picks Dare or Truth and reads a sentence aloud, from a catalogue in Italian,
French or English or from the group's own dares and truths typed into an editor.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${VORTELLO_PUBLISHER_SITE}/")
# The libraries the program links (SDL2 and its ttf, image and mixer, SQLite, the C++ runtime), at
# the versions its symbols need, as dpkg-shlibdeps reads them off the binary. The font is shipped
# in share/vortello; the fallback fonts draw the scripts it lacks, and without them those letters
# show as boxes, so they are recommended, not required.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The sound, picture and text libraries are opened after the first frame, not linked, so no
# symbol names them: at the versions that have every function the game looks up.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsdl2-mixer-2.0-0 (>= 2.0.4), libsdl2-image-2.0-0 (>= 2.0.5), libsdl2-ttf-2.0-0 (>= 2.20.0)")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-core, fonts-noto-cjk, fonts-noto-color-emoji")
include(CPack)

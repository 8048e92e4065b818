# The Debian package (scripts/package): built by CPack from what `cmake --install` puts in place.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrova)
set(CPACK_PACKAGE_VENDOR Orvanta)
set(CPACK_PACKAGE_CONTACT "Orvanta <support@kestrova.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "split English words into syllables")
set(CPACK_PACKAGE_DESCRIPTION "Kestrova splits English words into syllables and counts them,
looking each word up in an online dictionary or in its built-in offline
dictionary. The results can be saved as text, copied to the clipboard or
opened in a spreadsheet program; kestrova-split does the same from the
command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Read or loaded at run time, not linked: the hyphenation patterns the offline dictionary takes its hints
# from, the window system plugins, and the TLS library of the https pages.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "hyphen-en-us, qt6-qpa-plugins, libssl3")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libreoffice-calc | xdg-utils, iputils-ping")

# Debian keeps a changelog beside the copyright file (a native package's is plain "changelog").
set(changelog ${CMAKE_BINARY_DIR}/package/changelog.gz)
file(WRITE ${CMAKE_BINARY_DIR}/package/changelog
     "kestrova (${PROJECT_VERSION}) unstable; urgency=medium\n\n"
     "  * The offline dictionary counts spoken syllables.\n"
     "  * The batch formats hold one record per word.\n\n"
     " -- Orvanta <support@kestrova.com>  Tue, 08 Dec 2026 12:00:00 +0000\n")
add_custom_command(OUTPUT ${changelog}
  COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/package/changelog > ${changelog}
  DEPENDS ${CMAKE_BINARY_DIR}/package/changelog)
add_custom_target(debian_changelog ALL DEPENDS ${changelog})
install(FILES ${changelog} DESTINATION ${KESTROVA_DOCDIR})
include(CPack)

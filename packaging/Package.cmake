# The Debian package (scripts/package): cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME zr515)
set(CPACK_PACKAGE_VENDOR "Orvel")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${ZR515_MAINTAINER})
set(CPACK_PACKAGE_HOMEPAGE_URL ${ZR515_HOMEPAGE_URL})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programming software for ZR515 hand-held radios")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries the programs link decide the dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not linked, but wanted: Qt's own Chinese texts (standard buttons) and a font
# with Chinese characters.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-wqy-microhei | fonts-noto-cjk")
# The extended description under the summary line; CPack indents it and
# marks the empty line as a paragraph break.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Prepares the configuration of the ZR515 two-way radio: its 16 memory
channels (receive and transmit frequency, CTCSS/DCS signalling, power,
channel spacing, scan, busy channel lock-out, scrambling), the function
settings, the programmable key and the frequency band. The configuration is
read from the radio and written back over a serial programming cable, and
kept in .rdat data files.

The package holds the desktop application zr515 with English and Chinese
texts, the command-line programmer zr515-cli where built, and
zr515-virtual-radio, a simulated radio on a pseudo-terminal for trying
transfers without hardware.")

include(CPack)

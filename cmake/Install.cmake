# What `cmake --install` puts where, and the Debian package CPack builds from
# it (scripts/package). The files of the desktop entry, the AppStream data, the
# manual page and the icons live in resources/desktop.
if(NOT VANTORY_GUI)
  return()
endif()

include(GNUInstallDirs)

set(VANTORY_APP_ID com.vantorysoftware.desktop)
set(VANTORY_WEB_URL "https://vantory-software.example/desktop" CACHE STRING
  "The program's web page; the AppStream data names the screenshots under <url>/screenshots")
set(VANTORY_MAINTAINER "Vantory Software <desktop@vantorysoftware.com>" CACHE STRING
  "The Maintainer of the Debian package")

set(desktop_src ${PROJECT_SOURCE_DIR}/resources/desktop)
set(desktop_out ${CMAKE_BINARY_DIR}/desktop)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/vantory-desktop)

install(TARGETS vantory-desktop RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS vantory-data RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The sync with a CardDAV and CalDAV server: one round, and a user timer
# that runs it every 15 minutes once the user enables it (systemctl --user
# enable --now vantory-sync.timer); nothing runs until then.
install(PROGRAMS ${PROJECT_SOURCE_DIR}/resources/sync/vantory-sync-round DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/resources/sync/vantory-sync.service
  ${PROJECT_SOURCE_DIR}/resources/sync/vantory-sync.timer
  DESTINATION lib/systemd/user)

install(FILES ${desktop_src}/${VANTORY_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${desktop_src}/${VANTORY_APP_ID}.metainfo.xml.in ${desktop_out}/${VANTORY_APP_ID}.metainfo.xml @ONLY)
install(FILES ${desktop_out}/${VANTORY_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The pictures the bitmap tool draws from the program icon, one per theme size.
foreach(size 16 32 48 64 128)
  install(FILES ${desktop_src}/icons/vantory-desktop-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME vantory-desktop.png)
endforeach()
install(FILES ${desktop_src}/vantory-desktop.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The program plays its own bundled sounds; the files go beside the help
# document for whoever wants them in a data folder of their own.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/sounds/ OPTIONAL
  DESTINATION ${CMAKE_INSTALL_DATADIR}/vantory-desktop/sounds FILES_MATCHING PATTERN "*.wav")

# The help document is built into the program; this copy is for reading
# without it.
install(FILES ${PROJECT_SOURCE_DIR}/resources/help/korvt.html ${desktop_src}/copyright DESTINATION ${doc_dir})

# Debian wants the manual pages and the change log compressed, without a time
# stamp (gzip -n) so that two builds give the same package.
find_program(VANTORY_GZIP gzip REQUIRED)
foreach(page vantory-desktop.1 vantory-data.1 vantory-sync-round.1 changelog)
  add_custom_command(OUTPUT ${desktop_out}/${page}.gz
    COMMAND ${VANTORY_GZIP} -9nc ${desktop_src}/${page} > ${desktop_out}/${page}.gz
    DEPENDS ${desktop_src}/${page} VERBATIM)
endforeach()
add_custom_target(vantory-desktop-docs ALL
  DEPENDS ${desktop_out}/vantory-desktop.1.gz ${desktop_out}/vantory-data.1.gz ${desktop_out}/vantory-sync-round.1.gz
    ${desktop_out}/changelog.gz)
install(FILES ${desktop_out}/vantory-desktop.1.gz ${desktop_out}/vantory-data.1.gz ${desktop_out}/vantory-sync-round.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${desktop_out}/changelog.gz DESTINATION ${doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantory-desktop)
set(CPACK_PACKAGE_VENDOR "Vantory Software")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${VANTORY_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${VANTORY_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VANTORY_WEB_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts the windows are drawn in stand in for the 1998 faces.
# vantory-data loads libical when it first reads a calendar, so the
# shared-library scan cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra, fonts-liberation2, libical3")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "personal organiser: contacts, calendar, world time, puzzle
Vantory Software Desktop is a personal desktop organiser for one user. A
small main frame with two tool bars opens a Contacts register of up to 2000
contacts with export to a text file, a Calendar of fifteen months with a
coloured note for every day, a World Time View with a day-and-night map, a
little Clock and a picture Puzzle. A palette of Director buttons and the
Favorites command open just the windows that are wanted.")
include(CPack)

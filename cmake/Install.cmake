# Install rules and the Debian package. The installed game finds its content at
# ../share/slingshot/content from its own binary, so a whole prefix can be moved.
include(GNUInstallDirs)

set(SLINGSHOT_APP_ID "io.github.slingshot_game.Slingshot")
set(SLINGSHOT_DEVELOPER_ID "io.github.slingshot_game")
set(SLINGSHOT_RELEASE_DATE "2026-12-24")
set(SLINGSHOT_ICON ${CMAKE_SOURCE_DIR}/content/icons/slingshot.svg)
set(SLINGSHOT_ICON_SIZES 16 24 32 48 64 128 256 512)
set(packaging ${CMAKE_BINARY_DIR}/packaging)

# The build tree looks like an installed one to the binary: build/content is the source content.
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content ${CMAKE_BINARY_DIR}/content SYMBOLIC)

configure_file(${CMAKE_SOURCE_DIR}/packaging/slingshot.desktop.in ${packaging}/${SLINGSHOT_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/slingshot.metainfo.xml.in ${packaging}/${SLINGSHOT_APP_ID}.metainfo.xml
               @ONLY)

# PNG icons in every size the desktop asks for, drawn from the one SVG by the game's own loader.
set(icon_pngs "")
foreach(size ${SLINGSHOT_ICON_SIZES})
  list(APPEND icon_pngs ${packaging}/icons/${size}x${size}/apps/${SLINGSHOT_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_pngs}
                   COMMAND icon_pngs ${SLINGSHOT_ICON} ${packaging}/icons ${SLINGSHOT_APP_ID} ${SLINGSHOT_ICON_SIZES}
                   DEPENDS icon_pngs ${SLINGSHOT_ICON} COMMENT "Drawing the desktop icons")
# The man page is made from --help, so it lists exactly the flags the binary takes.
add_custom_command(OUTPUT ${packaging}/slingshot.6
                   COMMAND help2man --no-info --section=6 --name="a 2D physics game: fling the ball, break the bottles"
                           --version-string=${PROJECT_VERSION} --output=${packaging}/slingshot.6 $<TARGET_FILE:slingshot>
                   DEPENDS slingshot COMMENT "Writing the man page")
add_custom_target(slingshot_packaging ALL DEPENDS ${icon_pngs} ${packaging}/slingshot.6)

install(TARGETS slingshot RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/slingshot/content)
install(FILES ${packaging}/${SLINGSHOT_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/${SLINGSHOT_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${SLINGSHOT_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${SLINGSHOT_APP_ID}.svg)
install(DIRECTORY ${packaging}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${packaging}/slingshot.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_PACKAGE_NAME slingshot)
set(CPACK_PACKAGE_VENDOR "The Slingshot developers")
set(CPACK_PACKAGE_CONTACT "The Slingshot developers <slingshot@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)

# The desktop files pass the desktop's own validators, and an installed copy runs a level headless.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  add_test(NAME desktop_entry_is_valid COMMAND ${DESKTOP_FILE_VALIDATE} ${packaging}/${SLINGSHOT_APP_ID}.desktop)
endif()
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  add_test(NAME metainfo_is_valid
           COMMAND ${APPSTREAMCLI} validate --no-net --pedantic ${packaging}/${SLINGSHOT_APP_ID}.metainfo.xml)
endif()
add_test(NAME installed_game_runs_a_level
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DPREFIX=${CMAKE_BINARY_DIR}/install-test
                 -P ${CMAKE_SOURCE_DIR}/cmake/InstalledGameRuns.cmake)

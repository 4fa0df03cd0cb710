# Installing and packaging: `cmake --install` puts the program where a Linux desktop looks for
# it (program, tool, help file, desktop entry, icons, AppStream data, MIME type, man page), and
# CPack makes a .deb of the same tree. The build folder itself never needs any of it.
include(GNUInstallDirs)

set(QV_APP_ID com.pelmorax.Quorvantile)
set(QV_DESKTOP_DIR ${CMAKE_CURRENT_SOURCE_DIR}/resources/desktop)
# Read-only data of the program: found through the desktop's data folders
# (QStandardPaths::AppDataLocation), which include <prefix>/share/Pelmorax/Quorvantile.
set(QV_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/Pelmorax/Quorvantile)

install(TARGETS qvtool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${QV_DESKTOP_DIR}/qvtool.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

if(QV_BUILD_UI)
    install(TARGETS quorvantile RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/QuorvantileHelp.qvh DESTINATION ${QV_DATA_DESTINATION})
    install(FILES ${QV_DESKTOP_DIR}/${QV_APP_ID}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${QV_DESKTOP_DIR}/${QV_APP_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${QV_DESKTOP_DIR}/${QV_APP_ID}.mime.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${QV_APP_ID}.xml)

    # The icon: the program's own mark, as the scalable picture and drawn at the usual sizes
    # (the small sizes from the picture made for them).
    set(QV_ICON_SMALL ${CMAKE_CURRENT_SOURCE_DIR}/resources/images/128-program-16.svg)
    set(QV_ICON_LARGE ${CMAKE_CURRENT_SOURCE_DIR}/resources/images/128-program.svg)
    install(FILES ${QV_ICON_LARGE} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            RENAME ${QV_APP_ID}.svg)
    add_executable(qvicons tools/qvicons/main.cpp)
    target_link_libraries(qvicons PRIVATE Qt6::Gui Qt6::Svg)
    qv_warnings(qvicons)
    set(QV_ICON_SIZES 16 22 24 32 48 64 128 256 512)
    set(QV_ICON_DIR ${CMAKE_CURRENT_BINARY_DIR}/icons/hicolor)
    set(qv_icon_files "")
    foreach(size ${QV_ICON_SIZES})
        list(APPEND qv_icon_files ${QV_ICON_DIR}/${size}x${size}/apps/${QV_APP_ID}.png)
    endforeach()
    add_custom_command(OUTPUT ${qv_icon_files}
                       COMMAND qvicons ${QV_ICON_SMALL} ${QV_ICON_LARGE} ${QV_ICON_DIR} ${QV_APP_ID}
                               ${QV_ICON_SIZES}
                       DEPENDS qvicons ${QV_ICON_SMALL} ${QV_ICON_LARGE}
                       COMMENT "Drawing the program's icon")
    add_custom_target(qv_icons ALL DEPENDS ${qv_icon_files})
    install(DIRECTORY ${QV_ICON_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
endif()

if(QV_BUILD_TESTS AND QV_BUILD_UI)
    # The desktop's own validators; scripts/setup.sh installs them. Missing, they fail.
    find_program(QV_DESKTOP_FILE_VALIDATE desktop-file-validate)
    find_program(QV_APPSTREAMCLI appstreamcli)
    add_test(NAME desktop_file_validates
             COMMAND bash -c "[ -x \"$0\" ] || { echo 'desktop-file-validate is missing: run scripts/setup.sh'; exit 1; }; out=$(\"$0\" \"$1\" 2>&1); echo \"$out\"; [ -z \"$out\" ]"
                     ${QV_DESKTOP_FILE_VALIDATE} ${QV_DESKTOP_DIR}/${QV_APP_ID}.desktop)
    add_test(NAME metainfo_validates
             COMMAND bash -c "[ -x \"$0\" ] || { echo 'appstreamcli is missing: run scripts/setup.sh'; exit 1; }; \"$0\" validate --no-net --explain \"$1\""
                     ${QV_APPSTREAMCLI} ${QV_DESKTOP_DIR}/${QV_APP_ID}.metainfo.xml)
    # Everything lands where the desktop looks for it.
    add_test(NAME install_tree_is_complete
             COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/install/check_install_tree.sh
                     ${CMAKE_CURRENT_BINARY_DIR})
endif()

# ---- the .deb: `cpack -G DEB` in a build configured with -DCMAKE_INSTALL_PREFIX=/usr (the
# release preset) ----
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvantile)
set(CPACK_PACKAGE_VENDOR Pelmorax)
set(CPACK_PACKAGE_CONTACT "Pelmorax <support@quorvantile.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "link manager: links in categories, opened in the browser")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Quorvantile keeps a collection of Internet addresses in a tree of categories, finds
 them again by category, A-Z index or search, opens them in the web browser, and
 imports and exports the bookmark files of browsers. qvtool does the same from scripts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.quorvantile.example)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the libraries: Qt's X11 platform plugin, and xdg-open, which opens the links.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, hicolor-icon-theme")
set(CPACK_STRIP_FILES ON)
include(CPack)

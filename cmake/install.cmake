# What `cmake --install` and `cpack -G DEB` put where. The programs find their data beside
# themselves (the build tree) or in ../share/vantorel (an install tree).
include(GNUInstallDirs)
add_subdirectory(${CMAKE_SOURCE_DIR}/packaging ${CMAKE_BINARY_DIR}/packaging)

set(vantorel_data_dir ${CMAKE_INSTALL_DATADIR}/vantorel)
set(vantorel_window_programs lumisk rampel glyphor chromik seekra charvo)

foreach(program ${vantorel_window_programs} lumisk-cli)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()
# lumisk-cli's modules (the icon count, the commands that need the GUI libraries); the program
# looks for them here.
if(TARGET lumisk-cli-commands)
  install(TARGETS lumisk-cli-count lumisk-cli-commands
          LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/vantorel)
endif()

foreach(program ${vantorel_window_programs})
  if(TARGET ${program})
    install(FILES ${CMAKE_SOURCE_DIR}/packaging/${program}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  endif()
endforeach()
install(DIRECTORY ${VANTOREL_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
        PATTERN ".drawn" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lumisk-cli.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

if(TARGET lumisk_languages)
  install(FILES ${CMAKE_SOURCE_DIR}/editor/languages/english.leg
                ${CMAKE_SOURCE_DIR}/editor/languages/chineseGB.leg
                ${CMAKE_SOURCE_DIR}/editor/languages/chineseBIG.leg
          DESTINATION ${vantorel_data_dir})
endif()
if(TARGET shell32_library)
  install(FILES ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Shell32.dll DESTINATION ${vantorel_data_dir})
endif()
if(TARGET glyphor)
  install(DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/glyphor-textures
          DESTINATION ${vantorel_data_dir})
endif()
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vantorel)

# The Debian package: `cpack -G DEB` in the build folder.
set(CPACK_PACKAGE_NAME vantorel)
set(CPACK_PACKAGE_VENDOR "Vantorel")
set(CPACK_PACKAGE_CONTACT "Vantorel developers <vantorel@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "icon editor suite: lumisk and its companion programs")
set(CPACK_PACKAGE_DESCRIPTION
    "An editor of classic Windows-style icons (16, 32 and 48 pixels, .ico, .cur, .bmp) with a\n"
    "command-line file engine for scripts, a display gamma corrector, 3D text pictures, a\n"
    "colour picker, an icon finder and character stereograms.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: the X11 platform plugin and the
# fonts the Chinese captions draw with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk | fonts-wqy-microhei, xdg-utils")
set(CPACK_STRIP_FILES ON)
include(CPack)

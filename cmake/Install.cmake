# What `cmake --install` puts on a machine: the three programs, a desktop entry and icons for each
# window program, and the AppStream description. Included after every folder, so the program targets
# exist if their folders define them; a program that is not built is left out rather than failing.
#
# Everything here is in the component "Runtime"; the Debian package holds that component only, so
# nothing that another folder installs by accident (a test, a benchmark) reaches the package.

include(GNUInstallDirs)

set(AMBREL_DATA_DIR ${PROJECT_SOURCE_DIR}/data)
set(AMBREL_ICON_SIZES 16 32 48 64 128 256)

foreach(program Ambrel Ambrel-legacy ambrel-sim)
  if(TARGET ${program})
    # The programs link our own code statically and everything else from the system, so the
    # installed copy needs no library search path (Qt's project setup would add $ORIGIN/../lib).
    set_target_properties(${program} PROPERTIES INSTALL_RPATH "")
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime)
  endif()
endforeach()

# Desktop entry and icon of each window program; the icon name is the entry's file name.
foreach(program Ambrel Ambrel-legacy)
  if(NOT TARGET ${program})
    continue()
  endif()
  string(TOLOWER ${program} entry)
  install(FILES ${AMBREL_DATA_DIR}/${entry}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT Runtime)
  install(FILES ${AMBREL_DATA_DIR}/icons/${entry}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT Runtime)
  foreach(size ${AMBREL_ICON_SIZES})
    install(FILES ${AMBREL_DATA_DIR}/icons/png/${size}/${entry}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps COMPONENT Runtime)
  endforeach()
endforeach()

if(TARGET Ambrel)
  install(FILES ${AMBREL_DATA_DIR}/com.example.ambrel.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT Runtime)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)

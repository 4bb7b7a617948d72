# What `cmake --install` puts on a machine: the programs with their manual pages, a desktop entry
# and icons for each window program, the AppStream description, bash completion for ambrel-cli, and
# the package's changelog and copyright file. Included after every folder, so that the program
# targets exist; a missing program is a configure error, not a smaller package.
#
# Everything here is in the component "Runtime"; the Debian package holds that component only, so
# nothing that another folder installs by accident (a test, a benchmark) reaches the package.

include(GNUInstallDirs)

set(AMBREL_DATA_DIR ${PROJECT_SOURCE_DIR}/data)
set(AMBREL_ICON_SIZES 16 32 48 64 128 256)

# The manual pages carry the project's version, filled in here. Installed
# documentation is compressed with gzip -9n, as Debian wants it: the most compression, and no name
# or time stamp, so that the same sources give the same bytes.
set(AMBREL_MAN_PAGES Ambrel Ambrel-legacy ambrel-sim ambrel-cli)
set(AMBREL_MAN_DIR ${CMAKE_BINARY_DIR}/man)
set(AMBREL_GZIPPED_DIR ${CMAKE_BINARY_DIR}/gzipped)
find_program(AMBREL_GZIP gzip REQUIRED)
set(ambrel_gzipped_files)
foreach(page ${AMBREL_MAN_PAGES})
  if(page STREQUAL "ambrel-cli")
    # Its FIELDS section is made from the field catalogue by ambrel-fields-man, so the page
    # cannot drift from the program.
    configure_file(${AMBREL_DATA_DIR}/man/${page}.1 ${CMAKE_BINARY_DIR}/man-source/${page}.1 @ONLY)
    add_custom_command(
      OUTPUT ${AMBREL_MAN_DIR}/${page}.1
      COMMAND ${CMAKE_COMMAND} -E make_directory ${AMBREL_MAN_DIR}
      COMMAND ambrel-fields-man ${CMAKE_BINARY_DIR}/man-source/${page}.1 ${AMBREL_MAN_DIR}/${page}.1
      DEPENDS ambrel-fields-man ${CMAKE_BINARY_DIR}/man-source/${page}.1
      VERBATIM)
  else()
    configure_file(${AMBREL_DATA_DIR}/man/${page}.1 ${AMBREL_MAN_DIR}/${page}.1 @ONLY)
  endif()
  list(APPEND ambrel_gzipped_files ${AMBREL_MAN_DIR}/${page}.1)
endforeach()
list(APPEND ambrel_gzipped_files ${AMBREL_DATA_DIR}/package/changelog)
set(ambrel_gzipped_outputs)
foreach(file ${ambrel_gzipped_files})
  get_filename_component(name ${file} NAME)
  add_custom_command(
    OUTPUT ${AMBREL_GZIPPED_DIR}/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${AMBREL_GZIPPED_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy ${file} ${AMBREL_GZIPPED_DIR}/${name}
    COMMAND ${AMBREL_GZIP} -9nf ${AMBREL_GZIPPED_DIR}/${name}
    DEPENDS ${file}
    VERBATIM)
  list(APPEND ambrel_gzipped_outputs ${AMBREL_GZIPPED_DIR}/${name}.gz)
endforeach()
add_custom_target(gzipped_docs ALL DEPENDS ${ambrel_gzipped_outputs})

foreach(program Ambrel Ambrel-legacy ambrel-sim ambrel-cli)
  # The programs link our own code statically and everything else from the system, so the
  # installed copy needs no library search path (Qt's project setup would add $ORIGIN/../lib).
  set_target_properties(${program} PROPERTIES INSTALL_RPATH "")
  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime)
  install(FILES ${AMBREL_GZIPPED_DIR}/${program}.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT Runtime)
endforeach()

install(FILES ${AMBREL_DATA_DIR}/bash-completion/ambrel-cli
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions COMPONENT Runtime)

# Named for the package, not for the project (GNUInstallDirs' DOCDIR would be doc/Ambrel).
install(FILES ${AMBREL_GZIPPED_DIR}/changelog.gz ${AMBREL_DATA_DIR}/package/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/ambrel COMPONENT Runtime)

# Desktop entry and icon of each window program; the icon name is the entry's file name.
foreach(program Ambrel Ambrel-legacy)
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

install(FILES ${AMBREL_DATA_DIR}/com.example.ambrel.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT Runtime)

include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)

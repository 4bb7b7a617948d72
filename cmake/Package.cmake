# The Debian package "ambrel": `cmake --build <dir> --target package` writes ambrel_<version>_<arch>.deb
# into the build folder. Build it from a Release configuration; the binaries are stripped.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ambrel)
set(CPACK_PACKAGE_VENDOR "Ambrel developers")
set(CPACK_PACKAGE_CONTACT "Ambrel developers <ambrel@example.com>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configure and debug an electric-bicycle motor controller")
# The long description as dpkg shows it: lines kept under 80 columns.
set(CPACK_PACKAGE_DESCRIPTION [=[
Ambrel connects to the controller of an electric-bicycle drive motor over a
serial port, finds its line speed and shows its identity. It reads and writes
the controller's parameter blocks on four pages, checks entries before a
write, names each refused field, watches the torque sensor, and saves and
loads complete parameter sets as files.
.
The package also holds Ambrel-legacy, the earlier three-page program for
controllers at 1200 bit/s; ambrel-cli, which reads, writes, compares and
monitors a controller from a shell or a script, with exit codes a script can
trust; and ambrel-sim, a virtual controller on a pseudo-terminal for trying
them without hardware.]=])
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.example.com")
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageStrip.cmake)
set(CPACK_AMBREL_STRIP ${CMAKE_STRIP})

# Only the installed programs with their documentation and desktop files: never the tests or
# benchmarks.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};Runtime;/")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.example.com")
# A desktop has fonts, a bare system may not, and the windows show only text.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
# Qt's platform plugins are loaded at run time, so no library scan finds them, and without one a
# window program does not start: qt6-qpa-plugins is named in both cases.
find_program(AMBREL_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(AMBREL_DPKG_SHLIBDEPS)
  # The library versions come from the libraries the programs were linked against.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6serialport6 (>= 6.4), libqt6charts6 (>= 6.4), qt6-qpa-plugins, libstdc++6 (>= 12), libc6 (>= 2.36)")
endif()

# The source archive (`package_source`) holds the tree without build folders and history.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/\\\\.cache/")

include(CPack)

# The Debian package kvo-moltevanir: `cpack -G DEB` in a build tree of the
# "package" preset (tools/package.sh does both).

set(CPACK_PACKAGE_NAME kvo-moltevanir)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kvo_MOLTEVANIR authors")
set(CPACK_PACKAGE_CONTACT ${KVO_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "flat pattern of a sheet-metal reducer (truncated cone)")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Stripped by strip.cmake with Debian's options once CPack has installed them.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/strip.cmake)
set(CPACK_KVO_STRIP ${CMAKE_STRIP})
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_PACKAGE_NAME kvo-moltevanir)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KVO_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Libraries from dpkg-shlibdeps; the window's texts are laid out for Liberation Sans.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
# The launcher finds the documents folder with xdg-user-dir, and works without it;
# Qt's own texts (context menus, file dialogs) are Russian with Qt's catalogue.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-user-dirs, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The body; CPack puts the summary above it, indents its lines and turns an
# empty line into " ." as Debian's control file wants it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Kvo_MOLTEVANIR is a calculator for sheet-metal workers. Type the sheet
thickness, the smaller and the larger outer diameter and the height of a
straight round-to-round transition (a truncated cone, a concentric reducer)
in millimetres. The program checks the numbers, lays out the flat pattern on
the neutral layer of the sheet and shows the outer and inner radius of the
pattern, its angle and the size of the rectangular blank, with the area and
mass of blank and pattern in steel, aluminium and copper. It writes a CAD
command script that draws the pattern and serves as a list of marking points.

The command kvo-razv runs the same calculation without a window, also for a
whole table of cases with JSON output.

Развертка перехода с круглого сечения на круглое (усеченного конуса).")

# Directories of the package: rwxr-xr-x whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

include(CPack)

# The Linux desktop port: Mesa's GL and GLU, freeglut, Xlib, and GTK 3 for
# the menus and boxes (in mekaview-gtk.so) unless MEKAVIEW_WITH_GTK is off.
# Included by the top CMakeLists.txt on every build that is neither
# Windows nor the page; the port's sources are added by the CMakeLists.txt
# beside this file.
set(OpenGL_GL_PREFERENCE GLVND)
find_package(OpenGL REQUIRED COMPONENTS OpenGL)
find_package(GLUT REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(X11 REQUIRED)
if(MEKAVIEW_WITH_GTK)
  pkg_check_modules(GTK3 REQUIRED IMPORTED_TARGET gtk+-3.0)
endif()

# What base/ is made of here (the POSIX port's files), and the installed
# layout it writes into build_info.h: relative, so a DESTDIR staging or a
# moved prefix keeps it.
include(GNUInstallDirs)
set(posix_dir ${CMAKE_CURRENT_LIST_DIR}/../posix)
set(port_base_sources ${posix_dir}/posix_os.cpp ${posix_dir}/posix_terminal_text.cpp
    ${posix_dir}/posix_iconv.cpp)
file(RELATIVE_PATH MEKAVIEW_MODULE_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_LIBDIR}/mekaview)
file(RELATIVE_PATH MEKAVIEW_DATA_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/mekaview)
set(MEKAVIEW_MODULE_FOLDER ${CMAKE_INSTALL_FULL_LIBDIR}/mekaview)
file(RELATIVE_PATH MEKAVIEW_LOCALE_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_LOCALEDIR})
set(MEKAVIEW_LOCALE_FOLDER ${CMAKE_INSTALL_FULL_LOCALEDIR})

# The translators' catalogues as .mo files, read through glibc's gettext
# (po/CMakeLists.txt).
set(port_catalogues gettext)

# The install rules (the programs, the texture images, the desktop entry,
# the icons), the tests and the benchmarks of this port.
set(port_folders data)
set(port_tests tests)
set(port_bench bench)

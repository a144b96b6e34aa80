# The browser build (emcmake, Debian's emscripten; `make web`): GL, GLU and
# GLUT are the page's own (web/), the menus and boxes HTML. Included by the
# top CMakeLists.txt when EMSCRIPTEN is set; the port's sources are added by
# the CMakeLists.txt beside this file.

# Debian's libglu and freeglut sources, fetched by tools/web/fetch-sources.sh.
set(MEKAVIEW_WEB_SOURCES ${CMAKE_BINARY_DIR}/third-party/src CACHE PATH
    "Where tools/web/fetch-sources.sh unpacked Debian's libglu and freeglut")
if(NOT EXISTS ${MEKAVIEW_WEB_SOURCES}/freeglut-3.4.0/src/fg_geometry.c)
  message(FATAL_ERROR "No freeglut source in ${MEKAVIEW_WEB_SOURCES}: "
          "run tools/web/fetch-sources.sh ${CMAKE_BINARY_DIR}/third-party first (make web does)")
endif()

# The rest of the project knows them by their usual names.
add_library(GLUT::GLUT INTERFACE IMPORTED)
add_library(OpenGL::GL INTERFACE IMPORTED)
add_library(OpenGL::GLU INTERFACE IMPORTED)
target_link_libraries(GLUT::GLUT INTERFACE web_gl)
target_link_libraries(OpenGL::GL INTERFACE web_gl)
target_link_libraries(OpenGL::GLU INTERFACE web_gl)
# web_program(): how a program is linked for the page.
include(${PROJECT_SOURCE_DIR}/web/web_program.cmake)

# Options this build cannot honour, forced off whatever the cache holds.
# HTML menus and boxes stand where GTK is on Linux.
set(MEKAVIEW_WITH_GTK OFF CACHE BOOL "" FORCE)
# libFuzzer needs a native process to run in, not a page.
set(MEKAVIEW_FUZZ OFF CACHE BOOL "" FORCE)
# The sanitized build is the Linux one (make test-sanitize); the page is not sanitized.
set(MEKAVIEW_SANITIZE OFF CACHE BOOL "" FORCE)

# What base/ is made of here: emscripten's POSIX layer, and the page's
# console, which shows UTF-8 (no iconv and its tables in the page).
set(port_base_sources ${CMAKE_CURRENT_LIST_DIR}/../posix/posix_os.cpp
    ${CMAKE_CURRENT_LIST_DIR}/web_os.cpp)
set(MEKAVIEW_MODULE_FROM_PROGRAM ".")
set(MEKAVIEW_DATA_FROM_PROGRAM ".")
set(MEKAVIEW_MODULE_FOLDER ".")
# The catalogues are built into the program.
set(MEKAVIEW_LOCALE_FROM_PROGRAM ".")
set(MEKAVIEW_LOCALE_FOLDER ".")

# The GL layer, GLU and GLUT for the page, and the page itself; the page in
# headless chromium against the native build's frames; the page's frame.
set(port_folders web)
set(port_tests tests/web)
set(port_bench bench/web)

# No gettext here: the translators' catalogues are built into the program
# (po/CMakeLists.txt, platform/builtin_catalogue.cpp).
set(port_catalogues built_in)

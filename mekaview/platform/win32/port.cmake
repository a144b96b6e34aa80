# The Windows build (cross-built with cmake/mingw-w64-x86_64.cmake): the
# static freeglut of tools/windows/build-freeglut.sh, the system's
# opengl32 and glu32, and Win32 in place of GTK. Included by the top
# CMakeLists.txt when WIN32 is set; the port's sources are added by the
# CMakeLists.txt beside this file.

# CMake's sysroot setting hides CMAKE_PREFIX_PATH: the build is told where
# freeglut is with FreeGLUT_DIR.
if(NOT FreeGLUT_DIR)
  set(FreeGLUT_DIR ${CMAKE_BINARY_DIR}/freeglut/install/lib/cmake/FreeGLUT)
endif()
find_package(FreeGLUT 3.4 CONFIG REQUIRED)
find_package(OpenGL REQUIRED)

# The rest of the project knows freeglut as GLUT::GLUT. Its generated .pc
# file is wrong, so only the CMake package is used.
add_library(GLUT::GLUT INTERFACE IMPORTED)
target_link_libraries(GLUT::GLUT INTERFACE FreeGLUT::freeglut_static)

# Options this build cannot honour, forced off whatever the cache holds.
# Win32 menus and boxes stand where GTK is on Linux.
set(MEKAVIEW_WITH_GTK OFF CACHE BOOL "" FORCE)
# The benchmarks need Google Benchmark and the X window of the tests.
set(MEKAVIEW_BENCH OFF CACHE BOOL "" FORCE)
# libFuzzer is clang's; mingw-w64's g++ has none.
set(MEKAVIEW_FUZZ OFF CACHE BOOL "" FORCE)
# mingw-w64 ships no AddressSanitizer or UndefinedBehaviorSanitizer runtime.
set(MEKAVIEW_SANITIZE OFF CACHE BOOL "" FORCE)

# What our own code is compiled with on Windows, on its targets (each
# links mekaview_warnings, or this itself) rather than on every target of
# the folder: GoogleTest, built here too, keeps its own.
add_library(mekaview_windows INTERFACE)
target_compile_definitions(mekaview_windows INTERFACE
  # Unicode Win32 calls, and no min/max macros in the way of std::min.
  UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN
  # M_PI and the other constants of math.h, as glibc gives them.
  _USE_MATH_DEFINES
  # printf with %zu and the rest of C99, as on Linux.
  __USE_MINGW_ANSI_STDIO=1 MEKAVIEW_PRINTF_FORMAT=gnu_printf)
target_link_libraries(mekaview_warnings INTERFACE mekaview_windows)

# ctest runs the Windows programs through Wine, in the build's own prefix
# (tools/windows/wine-run.sh), on a private Xvfb server.
set(MEKAVIEW_WINEPREFIX ${CMAKE_BINARY_DIR}/wine)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tools/with-xvfb.sh
    ${PROJECT_SOURCE_DIR}/tools/windows/wine-run.sh ${MEKAVIEW_WINEPREFIX})

# What base/ is made of here. Everything the Windows build ships lies
# beside the .exe.
set(port_base_sources ${CMAKE_CURRENT_LIST_DIR}/win32_os.cpp ${CMAKE_CURRENT_LIST_DIR}/win32_utf16.cpp)
set(MEKAVIEW_MODULE_FROM_PROGRAM ".")
set(MEKAVIEW_DATA_FROM_PROGRAM ".")
set(MEKAVIEW_MODULE_FOLDER ".")
# The catalogues are built into the program.
set(MEKAVIEW_LOCALE_FROM_PROGRAM ".")
set(MEKAVIEW_LOCALE_FOLDER ".")

# Windows' own tests with the unit tests of the Linux build; no benchmarks.
set(port_folders "")
set(port_tests tests/windows)
set(port_bench "")

# No gettext here: the translators' catalogues are built into the program
# (po/CMakeLists.txt, platform/builtin_catalogue.cpp).
set(port_catalogues built_in)

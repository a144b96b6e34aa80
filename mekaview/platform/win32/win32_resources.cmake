# The Windows programs' resources (data/windows/): the icon GLUT_ICON made
# from data/icons with icotool (icoutils; the 256 px image stored as PNG),
# a manifest and the version information, compiled with windres and linked
# into mekaview.exe and armview.exe. Included by the top CMakeLists.txt
# once both programs are defined.
find_program(ICOTOOL icotool REQUIRED)
set(resource_dir ${CMAKE_BINARY_DIR}/windows-resources)
set(icons ${PROJECT_SOURCE_DIR}/data/icons)
set(ico ${resource_dir}/mekaview.ico)
add_custom_command(OUTPUT ${ico}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${resource_dir}
  COMMAND ${ICOTOOL} -c -o ${ico} ${icons}/mekaview-16.png ${icons}/mekaview-32.png
          ${icons}/mekaview-48.png ${icons}/mekaview-64.png ${icons}/mekaview-128.png
          -r ${icons}/mekaview-256.png
  DEPENDS ${icons}/mekaview-16.png ${icons}/mekaview-32.png ${icons}/mekaview-48.png
          ${icons}/mekaview-64.png ${icons}/mekaview-128.png ${icons}/mekaview-256.png
  COMMENT "Making the Windows icon from data/icons")

set(RC_VERSION_DOTS ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
set(RC_VERSION_COMMAS ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0)
set(RC_ICON ${ico})

# windows_resources(program description description-in-Chinese)
function(windows_resources program description description_zh)
  set(RC_PROGRAM ${program})
  set(RC_DESCRIPTION ${description})
  set(RC_DESCRIPTION_ZH ${description_zh})
  set(RC_MANIFEST ${resource_dir}/${program}.manifest)
  configure_file(${PROJECT_SOURCE_DIR}/data/windows/program.manifest.in ${RC_MANIFEST} @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/data/windows/program.rc.in ${resource_dir}/${program}.rc @ONLY)
  # Compiled here rather than as an RC source, so the C and C++ options
  # of the project are not handed to windres.
  set(object ${resource_dir}/${program}.res.o)
  add_custom_command(OUTPUT ${object}
    COMMAND ${CMAKE_RC_COMPILER} -c 65001 -O coff -i ${resource_dir}/${program}.rc -o ${object}
    DEPENDS ${resource_dir}/${program}.rc ${RC_MANIFEST} ${ico}
    COMMENT "Compiling the resources of ${program}.exe")
  # The program is defined in another folder, which cannot see this one's
  # generated files as sources: the object is linked as a file instead.
  add_custom_target(${program}_resources DEPENDS ${object})
  add_dependencies(${program} ${program}_resources)
  target_link_libraries(${program} PRIVATE ${object})
  set_property(TARGET ${program} APPEND PROPERTY LINK_DEPENDS ${object})
endfunction()

windows_resources(mekaview "mekaview, a jointed robot in two 3D views" "mekaview 機械人展示程式")
windows_resources(armview "armview, one robot arm in wireframe" "armview 機械手臂線框圖")

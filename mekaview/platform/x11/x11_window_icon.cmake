# The programs' window icon, built in so that a run from the build folder
# shows it too: X11's _NET_WM_ICON as a C++ array, made from the raw pixels
# tools/make-icon.sh writes beside the PNGs (data/icons/mekaview-SIZE.rgba,
# 8-bit RGBA from the top row), so no program needs a PNG decoder.
#
# Included: add_window_icon(TARGET INCLUDE_DIR HEADER) builds the generated
# file into TARGET; it defines what HEADER (found in INCLUDE_DIR) declares:
# windowIcon and windowIconLength.
# Run as a script (cmake -P) it writes that file: for each size its width,
# its height and its pixels as 0xAARRGGBB.

set(window_icon_sizes 16 32 48 64)

if(CMAKE_SCRIPT_MODE_FILE)
  set(words "")
  set(length 0)
  foreach(size ${window_icon_sizes})
    set(file ${ICON_DIR}/mekaview-${size}.rgba)
    file(SIZE ${file} bytes)
    math(EXPR want "${size} * ${size} * 4")
    if(NOT bytes EQUAL want)
      message(FATAL_ERROR "${file}: ${bytes} bytes, want ${want} (${size} x ${size} RGBA)")
    endif()
    file(READ ${file} hex HEX)
    # RGBA bytes to one ARGB word each, eight to a line.
    string(REGEX REPLACE "(..)(..)(..)(..)" "0x\\4\\1\\2\\3ul," hex "${hex}")
    set(word "0x[0-9a-f]+ul,")
    string(REGEX REPLACE "${word}${word}${word}${word}${word}${word}${word}${word}" "\\0\n    "
           hex "${hex}")
    string(APPEND words "    // ${size} x ${size}\n    ${size}, ${size},\n    ${hex}\n")
    math(EXPR length "${length} + 2 + ${size} * ${size}")
  endforeach()
  file(WRITE ${OUTPUT}
       "// Made by mekaview/platform/x11/x11_window_icon.cmake from data/icons/mekaview-*.rgba.\n"
       "#include \"${HEADER}\"\n\n"
       "const unsigned long windowIcon[] = {\n${words}};\n"
       "const unsigned long windowIconLength = ${length};\n")
  return()
endif()

function(add_window_icon target include_dir header)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_window_icon.cpp)
  set(inputs "")
  foreach(size ${window_icon_sizes})
    list(APPEND inputs ${PROJECT_SOURCE_DIR}/data/icons/mekaview-${size}.rgba)
  endforeach()
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DICON_DIR=${PROJECT_SOURCE_DIR}/data/icons -DHEADER=${header}
            -DOUTPUT=${output} -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    DEPENDS ${inputs} ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    COMMENT "Building in the window icon of ${target}")
  # Compiled here, where the file is made, and put into the target, which
  # may belong to another folder.
  add_library(${target}_window_icon OBJECT ${output})
  target_include_directories(${target}_window_icon PRIVATE ${include_dir})
  target_sources(${target} PRIVATE $<TARGET_OBJECTS:${target}_window_icon>)
endfunction()

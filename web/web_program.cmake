# web_program(target export_name [NEVER_WAITS list.json...]): links target
# for the page, with the GL library of web/: one module (created by the
# page with EXPORT_NAME), the loop awaiting the browser (Asyncify), the
# runtime kept up after main, which the loop outlives. Asyncify leaves out
# of its instrumentation the library's functions that never wait
# (asyncify_remove.json) and, from NEVER_WAITS, the program's own, each
# named as it is in the linked wasm. A pattern that matches nothing in a
# program (its functions all inlined, or not linked) makes emscripten
# warn: the library's list holds only patterns every program matches.
# Linked for size (-Oz: 8 % less wasm to fetch on a first visit), its
# objects still built for speed.
# Included by mekaview/platform/web/port.cmake, so the programs' folders can call it before
# web/ is added.
function(web_program target export_name)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "NEVER_WAITS")
  set(web_program_dir ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  set(funcs ${web_program_dir}/library_funcs.json)
  set(lists ${web_program_dir}/asyncify_remove.json ${arg_NEVER_WAITS})
  # Asyncify takes one list: the library's and the program's as one, read
  # again when either changes.
  set(patterns "")
  foreach(list_file ${lists})
    file(READ ${list_file} text)
    string(JSON count LENGTH "${text}")
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON pattern GET "${text}" ${i})
      string(APPEND patterns "\"${pattern}\", ")
    endforeach()
  endforeach()
  string(REGEX REPLACE ", $" "" patterns "${patterns}")
  set(never_waits ${CMAKE_CURRENT_BINARY_DIR}/${target}_asyncify_remove.json)
  file(CONFIGURE OUTPUT ${never_waits} CONTENT "[${patterns}]\n")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${lists})

  target_link_options(${target} PRIVATE -Oz -sASYNCIFY -sMODULARIZE=1 -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1 -sEXPORT_NAME=${export_name} -sASYNCIFY_REMOVE=@${never_waits}
    # ENV, for the page to set the environment; from a file, as CMake
    # cannot pass a '$' through to the link.
    -sEXPORTED_RUNTIME_METHODS=ENV -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${funcs})
  # Linked again when a script it carries changes.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web_program_dir}/gl/gl_webgl.js
    ${CMAKE_BINARY_DIR}/web/gl/gl_uniforms.js
    ${web_program_dir}/glut/web_glut.js ${funcs} ${never_waits})
endfunction()

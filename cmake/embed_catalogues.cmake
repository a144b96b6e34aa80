# cmake -DOUTPUT=file.inc "-DCATALOGUES=a.po;b.po" -P embed_catalogues.cmake
# Writes the catalogues built into the program where there is no gettext:
# each .po file's bytes as they are, named by its language (the file's
# name), for platform/builtin_catalogue.cpp.
set(out "// Written by cmake/embed_catalogues.cmake from po/*.po.\n")
set(table "")
set(count 0)
foreach(po ${CATALOGUES})
  get_filename_component(language ${po} NAME_WE)
  file(READ ${po} bytes HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
  string(APPEND out "static const unsigned char catalogue${count}[] = {\n    ${bytes}0};\n")
  file(SIZE ${po} size)
  string(APPEND table "    {\"${language}\", catalogue${count}, ${size}},\n")
  math(EXPR count "${count} + 1")
endforeach()
if(count EQUAL 0)
  string(APPEND out "static const BuiltinCatalogue* const builtinCatalogues = nullptr;\n")
else()
  string(APPEND out "static const BuiltinCatalogue builtinCatalogues[] = {\n${table}};\n")
endif()
string(APPEND out "static const std::size_t builtinCatalogueCount = ${count};\n")
file(WRITE ${OUTPUT}.new "${out}")
file(RENAME ${OUTPUT}.new ${OUTPUT})

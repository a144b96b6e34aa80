# Writes sw.js into the page's folder, its cache named after this build:
# the version and a hash of the files it keeps.
#   cmake -DDIST=folder -DVERSION=x.y.z -DSOURCE=sw.js.in -P offline.cmake
set(files index.html mekaview.wasm armview.js armview.wasm
    manifest.webmanifest icon-32.png icon-192.png icon-512.png)
set(all "")
set(list "")
foreach(f ${files})
  file(SHA256 ${DIST}/${f} h)
  string(APPEND all "${f} ${h}\n")
  string(APPEND list "'${f}', ")
endforeach()
string(SHA256 hash "${all}")
string(SUBSTRING ${hash} 0 12 hash)
set(MEKAVIEW_PAGE_VERSION "${VERSION}-${hash}")
string(REGEX REPLACE ", $" "" MEKAVIEW_PAGE_FILES "${list}")
configure_file(${SOURCE} ${DIST}/sw.js @ONLY)

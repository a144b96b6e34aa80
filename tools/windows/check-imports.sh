#!/usr/bin/env bash
# check-imports.sh PROGRAM.exe...: fails unless every DLL a program
# imports is one that comes with Windows itself, so the program runs from
# the zip as it is (no libstdc++, libgcc, winpthread or freeglut DLL).
set -u
allowed="opengl32 glu32 gdi32 user32 kernel32 winmm msvcrt advapi32"
status=0
for exe in "$@"; do
  dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z')
  if [ -z "$dlls" ]; then
    echo "check-imports: $exe: no import table read" >&2
    status=1
    continue
  fi
  for dll in $dlls; do
    case " $allowed " in
      *" ${dll%.dll} "*) ;;
      *) echo "check-imports: $exe imports $dll, which Windows does not bring" >&2; status=1 ;;
    esac
  done
  [ $status -eq 0 ] && echo "check-imports: $(basename "$exe"): $(echo $dlls)"
done
exit $status

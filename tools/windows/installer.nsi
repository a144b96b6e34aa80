; The mekaview installer for 64-bit Windows, built by make-installer.sh:
;   makensis -DVERSION=1.0.0 -DSTAGE=folder -DFILES=files.nsh -DICON=mekaview.ico
;            -DOUTFILE=setup.exe installer.nsi
; STAGE holds what stage-files.sh puts together; FILES lists its files, one
; `File` and one `Delete` macro line each, so the uninstaller removes just
; what was installed.
Unicode true
; A 64-bit stub: the programs are 64-bit, and Wine without its 32-bit half
; cannot run a 32-bit installer.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\mekaview"

Name "mekaview ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\mekaview"
BrandingText "mekaview ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "mekaview"
VIAddVersionKey /LANG=1033 "FileDescription" "mekaview ${VERSION} installer"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "CompanyName" "the mekaview authors"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (c) 2026 the mekaview authors. MIT licence."

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "TradChinese"

!macro InstallFile path
  File "/oname=${path}" "${STAGE}\${path}"
!macroend
!macro RemoveFile path
  Delete "$INSTDIR\${path}"
!macroend

Function .onInit
  SetRegView 64
FunctionEnd
Function un.onInit
  SetRegView 64
FunctionEnd

Section "mekaview"
  SetOutPath "$INSTDIR"
  CreateDirectory "$INSTDIR\licences"
  !define Entry "!insertmacro InstallFile"
  !include "${FILES}"
  !undef Entry
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; For every user. The shortcut starts the program in the install folder
  ; (the out path at this point), where it reads its textures.
  SetShellVarContext all
  CreateShortcut "$SMPROGRAMS\mekaview.lnk" "$INSTDIR\mekaview.exe" "" "$INSTDIR\mekaview.exe" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "mekaview"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "the mekaview authors"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$\"$INSTDIR\mekaview.exe$\",0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" "$\"$INSTDIR\uninstall.exe$\""
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" "$\"$INSTDIR\uninstall.exe$\" /S"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\mekaview.lnk"
  !define Entry "!insertmacro RemoveFile"
  !include "${FILES}"
  !undef Entry
  Delete "$INSTDIR\uninstall.exe"
  ; Only emptied folders go: nothing the user put there is removed.
  RMDir "$INSTDIR\licences"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd

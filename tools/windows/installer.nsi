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
!include "LogicLib.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\mekaview"

Name "mekaview ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\mekaview"
; An earlier install's folder, from its uninstall key, is the one offered
; (and the one a silent run takes), so installing again goes over it
; instead of leaving it orphaned. The stub is 64-bit: the key is read in
; the 64-bit view it was written in.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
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

; A file that cannot be written is never skipped: the install stops.
AllowSkipFiles off

; The programs running from the install folder. Windows keeps the file of
; a running program from being written, so each .exe is opened for writing
; with no sharing: where that fails for any cause but its absence, the file
; is in use and could be neither replaced nor removed. Both are tried before
; anything is changed, so an install or an uninstall is done whole or not at
; all. Interactively the user is asked to close them and retry; silently one
; line goes to standard error (where the caller may have redirected it) and
; the run ends with status 2, as an aborted NSIS run does.
LangString inUse ${LANG_ENGLISH} "$R0 is running (or in use by another program).$\r$\n$\r$\nClose it, then choose Retry. Cancel changes nothing."
LangString inUse ${LANG_TRADCHINESE} "$R0 正在執行（或被其他程式使用中）。$\r$\n$\r$\n請先關閉它，再按「重試」。按「取消」則不做任何變更。"
Var inUseFile

!macro TryWrite name
  ${If} $inUseFile == ""
  ${AndIf} ${FileExists} "$INSTDIR\${name}"
    ; GENERIC_WRITE, no sharing, OPEN_EXISTING, and the last error kept.
    System::Call 'kernel32::CreateFileW(w "$INSTDIR\${name}", i 0x40000000, i 0, p 0, i 3, i 0x80, p 0) p .r0 ?e'
    Pop $1
    ${If} $0 P<> -1
      System::Call 'kernel32::CloseHandle(p r0)'
    ${ElseIf} $1 <> 2  ; ERROR_FILE_NOT_FOUND
    ${AndIf} $1 <> 3   ; ERROR_PATH_NOT_FOUND
      StrCpy $inUseFile "$INSTDIR\${name}"
    ${EndIf}
  ${EndIf}
!macroend

!macro CheckNotRunning un what
Function ${un}checkNotRunning
  ${Do}
    StrCpy $inUseFile ""
    !insertmacro TryWrite "mekaview.exe"
    !insertmacro TryWrite "armview.exe"
    ${If} $inUseFile == ""
      Return
    ${EndIf}
    StrCpy $R0 $inUseFile
    ${If} ${Silent}
      StrCpy $R2 "mekaview ${what}: $inUseFile is running or in use; close it and run the ${what} again$\r$\n"
      Call ${un}tellStandardError
      SetErrorLevel 2
      Quit
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(inUse)" IDRETRY +2
    Quit
  ${Loop}
FunctionEnd

; Writes $R2 to standard error as UTF-8, if there is a standard error.
Function ${un}tellStandardError
  System::Call 'kernel32::GetStdHandle(i -12) p .r2'
  ${If} $2 P= 0
  ${OrIf} $2 P= -1
    Return
  ${EndIf}
  System::Call 'kernel32::WideCharToMultiByte(i 65001, i 0, w R2, i -1, p 0, i 0, p 0, p 0) i .r3'
  System::Alloc $3
  Pop $4
  System::Call 'kernel32::WideCharToMultiByte(i 65001, i 0, w R2, i -1, p r4, i r3, p 0, p 0)'
  IntOp $3 $3 - 1  ; not the closing zero
  System::Call 'kernel32::WriteFile(p r2, p r4, i r3, *i .r5, p 0)'
  System::Free $4
FunctionEnd
!macroend
!insertmacro CheckNotRunning "" "setup"
!insertmacro CheckNotRunning "un." "uninstaller"

Section "mekaview"
  Call checkNotRunning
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
  Call un.checkNotRunning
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

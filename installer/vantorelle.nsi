; Vantorelle's installer: per user, without administrator rights. The five add-in
; builds, the dialog library and the language files go into one folder under the user's
; local application data, and the one build that fits the newest installed PowerPoint is
; registered for the user (every PowerPoint version reads the same add-in list, so two
; registered builds would give two buttons).
;
; Made by cmake/Installer.cmake, which defines VERSION, BUILDS_NSH, BIN_DIR,
; LANGUAGES_DIR, ICON_FILE (the product icon, made from art/) and OUT_FILE.
;
; Command line (besides NSIS's own /S):
;   /BUILD=AddletNN   register this build whatever PowerPoint is found
;
; Exit codes, for silent runs (the uninstaller's are 0 and 3):
!define EXIT_POWERPOINT_RUNNING 3    ; PowerPoint (or another host) holds the files: nothing changed
!define EXIT_UNKNOWN_BUILD 4         ; /BUILD= names no build: nothing changed
!define EXIT_NOTHING_REGISTERED 5    ; installed, but no PowerPoint found and no build chosen
!define EXIT_REGISTRATION_FAILED 6   ; installed, but the build refused to register
; 1 and 2 are NSIS's own: cancelled by the user, or aborted.

Unicode true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include LogicLib.nsh
!include FileFunc.nsh
!include MUI2.nsh
; The product's icon on the installer, the uninstaller and so the entry in the user's
; list of installed programs.
!define MUI_ICON "${ICON_FILE}"
!define MUI_UNICON "${ICON_FILE}"
!include "${BUILDS_NSH}"

!define PRODUCT "Vantorelle"
!define PUBLISHER "Quillmere"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vantorelle"
!define UNINSTALLER "Uninstall.exe"

Name "${PRODUCT}"
OutFile "${OUT_FILE}"
; One place per user, so that a later installer and the uninstaller find it again; a
; folder chosen with /D= is not offered.
InstallDir "$LOCALAPPDATA\${PRODUCT}"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "${PUBLISHER}"

!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Var ChosenBuild      ; from /BUILD=, canonical spelling, or empty
Var Build            ; the build this run registers, or empty
Var PreviousBuild    ; the build an earlier installation registered, or empty
Var CreatedKeys      ; the per-user keys below that this installation created, as bits

; ---------------------------------------------------------------- shared by both
; The per-user keys that the uninstall entry and a build's registration may have to
; create, deepest first. Those that did not exist before the installation are removed
; with it once they are empty again; the others stay as they were found.
!macro FOR_EACH_PARENT_KEY MACRO
  !insertmacro ${MACRO} 1 "Software\Classes\CLSID"
  !insertmacro ${MACRO} 2 "Software\Classes\Interface"
  !insertmacro ${MACRO} 4 "Software\Classes\TypeLib"
  !insertmacro ${MACRO} 8 "Software\Classes"
  !insertmacro ${MACRO} 16 "Software\Microsoft\Office\PowerPoint\Addins"
  !insertmacro ${MACRO} 32 "Software\Microsoft\Office\PowerPoint"
  !insertmacro ${MACRO} 64 "Software\Microsoft\Office"
  !insertmacro ${MACRO} 128 "Software\Microsoft\Windows\CurrentVersion\Uninstall"
!macroend

; $0 = the canonical name of the build named $1 (any letter case), or empty.
!macro CANONICAL_BUILD_NAME NAME NUMBER
  ${If} $1 == "${NAME}"
    StrCpy $0 "${NAME}"
  ${EndIf}
!macroend
!macro DEFINE_BUILD_NAME_FUNCTION UN
Function ${UN}CanonicalBuildName
  StrCpy $0 ""
  !insertmacro VANTORELLE_FOR_EACH_BUILD CANONICAL_BUILD_NAME
FunctionEnd
!macroend
!insertmacro DEFINE_BUILD_NAME_FUNCTION ""
!insertmacro DEFINE_BUILD_NAME_FUNCTION "un."

; A module that PowerPoint (or any other host) has loaded cannot be opened for writing.
!macro MARK_IF_LOCKED FILE
  ${If} ${FileExists} "$INSTDIR\${FILE}"
    ClearErrors
    FileOpen $1 "$INSTDIR\${FILE}" a
    ${If} ${Errors}
      StrCpy $0 1
    ${Else}
      FileClose $1
    ${EndIf}
  ${EndIf}
!macroend
!macro MARK_IF_BUILD_LOCKED NAME NUMBER
  !insertmacro MARK_IF_LOCKED "${NAME}.dll"
!macroend

; PowerPoint's main window, by the class names of the 2000, 2002, 2003 and 2007 editions
; and of 2010 and later.
!macro MARK_IF_WINDOW CLASS
  FindWindow $1 "${CLASS}"
  ${If} $1 <> 0
    StrCpy $0 1
  ${EndIf}
!macroend

!macro DEFINE_POWERPOINT_CHECK UN
; $0 = 1 while PowerPoint runs or the installed modules are held open, else empty.
Function ${UN}PowerPointHoldsTheFiles
  StrCpy $0 ""
  !insertmacro MARK_IF_WINDOW "PPTFrameClass"
  !insertmacro MARK_IF_WINDOW "PP12FrameClass"
  !insertmacro MARK_IF_WINDOW "PP11FrameClass"
  !insertmacro MARK_IF_WINDOW "PP10FrameClass"
  !insertmacro MARK_IF_WINDOW "PP9FrameClass"
  !insertmacro VANTORELLE_FOR_EACH_BUILD MARK_IF_BUILD_LOCKED
  !insertmacro MARK_IF_LOCKED "Vantorelle.dll"
FunctionEnd

; Called before anything is changed: a silent run ends here with nothing done.
Function ${UN}WaitUntilPowerPointIsClosed
  check:
    Call ${UN}PowerPointHoldsTheFiles
    StrCmp $0 "" closed
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
      "PowerPoint is running, or holds ${PRODUCT}'s files open.$\r$\n$\r$\nClose PowerPoint, then press Retry." \
      /SD IDCANCEL IDRETRY check
    DetailPrint "PowerPoint is running: nothing was changed."
    SetErrorLevel ${EXIT_POWERPOINT_RUNNING}
    Quit
  closed:
FunctionEnd
!macroend
!insertmacro DEFINE_POWERPOINT_CHECK ""
!insertmacro DEFINE_POWERPOINT_CHECK "un."

; regsvr32 calls the build's DllInstall("user"): the per-user registration, type library
; included, with no administrator rights. $0 = regsvr32's exit code (0 on success).
!macro DEFINE_REGISTRATION UN
Function ${UN}Unregister   ; the build named in $1
  ExecWait '"$SYSDIR\regsvr32.exe" /s /u /n /i:user "$INSTDIR\$1.dll"' $0
  ${If} $0 == 0
    DetailPrint "Unregistered $1."
  ${Else}
    DetailPrint "Unregistering $1 failed (regsvr32 exit code $0)."
  ${EndIf}
FunctionEnd
!macroend
!insertmacro DEFINE_REGISTRATION ""
!insertmacro DEFINE_REGISTRATION "un."

Function Register   ; the build named in $1
  ExecWait '"$SYSDIR\regsvr32.exe" /s /n /i:user "$INSTDIR\$1.dll"' $0
FunctionEnd

; ---------------------------------------------------------------- installer
; The edition is found as the About dialog finds it: the class key's current version
; when the key opens (for reading only; ReadRegStr and EnumRegKey only read), else the
; newest per-user Office key. $0 = the build that serves it, or empty. The 2010 build
; serves 2013 and 2016 too; a newer version than the table knows finds nothing.
!macro BUILD_OF_CURRENT_VERSION NAME NUMBER
  ${If} $0 == ""
  ${AndIf} $1 == "PowerPoint.Application.${NUMBER}"
    StrCpy $0 "${NAME}"
  ${EndIf}
!macroend
!macro BUILD_OF_USER_KEY NAME NUMBER
  ${If} $0 == ""
    ClearErrors
    EnumRegKey $1 HKCU "Software\Microsoft\Office\${NUMBER}.0\Common" 0
    ${IfNot} ${Errors}
      StrCpy $0 "${NAME}"
    ${EndIf}
  ${EndIf}
!macroend
Function BuildOfInstalledPowerPoint
  StrCpy $0 ""
  ClearErrors
  EnumRegKey $1 HKCR "PowerPoint.Application\CurVer" 0
  ${IfNot} ${Errors}
    ; A current version that names no known edition finds nothing, whatever else exists.
    ReadRegStr $1 HKCR "PowerPoint.Application\CurVer" ""
    !insertmacro VANTORELLE_FOR_EACH_OFFICE_VERSION BUILD_OF_CURRENT_VERSION
  ${Else}
    !insertmacro VANTORELLE_FOR_EACH_OFFICE_VERSION BUILD_OF_USER_KEY
  ${EndIf}
FunctionEnd

Function ReadChosenBuild
  StrCpy $ChosenBuild ""
  ${GetParameters} $2
  ClearErrors
  ${GetOptions} $2 "/BUILD=" $1
  ${If} ${Errors}
    Return
  ${EndIf}
  Call CanonicalBuildName
  ${If} $0 == ""
    MessageBox MB_OK|MB_ICONSTOP \
      "Unknown build $\"$1$\". Choose one of Addlet09, Addlet10, Addlet11, Addlet12 and Addlet14." \
      /SD IDOK
    SetErrorLevel ${EXIT_UNKNOWN_BUILD}
    Quit
  ${EndIf}
  StrCpy $ChosenBuild $0
FunctionEnd

Function .onInit
  StrCpy $INSTDIR "$LOCALAPPDATA\${PRODUCT}"
  Call ReadChosenBuild
FunctionEnd

!macro INSTALL_BUILD NAME NUMBER
  File "${BIN_DIR}/${NAME}.dll"
!macroend
!macro INSTALL_LANGUAGE FILE
  File "${LANGUAGES_DIR}/${FILE}"
!macroend

!macro NOTE_IF_ABSENT BIT KEY
  ClearErrors
  EnumRegKey $1 HKCU "${KEY}" 0
  ${If} ${Errors}
    IntOp $CreatedKeys $CreatedKeys | ${BIT}
  ${EndIf}
!macroend
; An earlier installation's keys count as created too: they exist now because of it.
Function NoteKeysAboutToBeCreated
  ClearErrors
  ReadRegDWORD $CreatedKeys HKCU "${UNINSTALL_KEY}" "CreatedKeys"
  ${If} ${Errors}
    StrCpy $CreatedKeys 0
  ${EndIf}
  !insertmacro FOR_EACH_PARENT_KEY NOTE_IF_ABSENT
FunctionEnd

Function WriteUninstallEntry
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${UNINSTALLER},0"
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "CreatedKeys" $CreatedKeys
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
FunctionEnd

Section "${PRODUCT}"
  Call WaitUntilPowerPointIsClosed

  ReadRegStr $1 HKCU "${UNINSTALL_KEY}" "RegisteredBuild"
  Call CanonicalBuildName
  StrCpy $PreviousBuild $0

  ; A choice wins; then the PowerPoint found; then what an earlier installation
  ; registered (chosen or found then), so that an update keeps a working add-in.
  StrCpy $Build $ChosenBuild
  ${If} $Build == ""
    Call BuildOfInstalledPowerPoint
    StrCpy $Build $0
  ${EndIf}
  ${If} $Build == ""
    StrCpy $Build $PreviousBuild
  ${EndIf}

  Call NoteKeysAboutToBeCreated
  SetOutPath "$INSTDIR"
  File "${BIN_DIR}/Vantorelle.dll"
  !insertmacro VANTORELLE_FOR_EACH_BUILD INSTALL_BUILD
  SetOutPath "$INSTDIR\Languages"
  !insertmacro VANTORELLE_FOR_EACH_LANGUAGE INSTALL_LANGUAGE
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  Call WriteUninstallEntry

  ; The identifiers of a build never change, so the new copy of the earlier build
  ; removes the earlier registration.
  ${If} $PreviousBuild != ""
  ${AndIf} $PreviousBuild != $Build
    StrCpy $1 $PreviousBuild
    Call Unregister
  ${EndIf}

  ${If} $Build == ""
    WriteRegStr HKCU "${UNINSTALL_KEY}" "RegisteredBuild" ""
    DetailPrint "No PowerPoint found: no add-in build was registered."
    MessageBox MB_OK|MB_ICONINFORMATION \
      "${PRODUCT} is installed, but no PowerPoint was found, so the add-in was not registered.$\r$\n$\r$\nRun the installer again once PowerPoint is installed, or choose a build with /BUILD=AddletNN (Addlet09 for PowerPoint 2000, Addlet10 for 2002, Addlet11 for 2003, Addlet12 for 2007, Addlet14 for 2010 to 2016)." \
      /SD IDOK
    SetErrorLevel ${EXIT_NOTHING_REGISTERED}
    Return
  ${EndIf}

  StrCpy $1 $Build
  Call Register
  ${If} $0 != 0
    WriteRegStr HKCU "${UNINSTALL_KEY}" "RegisteredBuild" ""
    DetailPrint "Registering $Build failed (regsvr32 exit code $0)."
    MessageBox MB_OK|MB_ICONSTOP "${PRODUCT} is installed, but registering $Build failed." /SD IDOK
    SetErrorLevel ${EXIT_REGISTRATION_FAILED}
    Return
  ${EndIf}
  WriteRegStr HKCU "${UNINSTALL_KEY}" "RegisteredBuild" "$Build"
  DetailPrint "Registered $Build for the current user."
SectionEnd

; ---------------------------------------------------------------- uninstaller
!macro REMOVE_BUILD NAME NUMBER
  Delete "$INSTDIR\${NAME}.dll"
!macroend
!macro REMOVE_LANGUAGE FILE
  Delete "$INSTDIR\Languages\${FILE}"
!macroend
!macro REMOVE_IF_CREATED_AND_EMPTY BIT KEY
  IntOp $1 $CreatedKeys & ${BIT}
  ${If} $1 <> 0
    ClearErrors
    EnumRegValue $1 HKCU "${KEY}" 0
    ${If} ${Errors}
      DeleteRegKey /ifempty HKCU "${KEY}"
    ${EndIf}
  ${EndIf}
!macroend

Section "Uninstall"
  Call un.WaitUntilPowerPointIsClosed

  ClearErrors
  ReadRegDWORD $CreatedKeys HKCU "${UNINSTALL_KEY}" "CreatedKeys"
  ${If} ${Errors}
    StrCpy $CreatedKeys 0
  ${EndIf}
  ReadRegStr $1 HKCU "${UNINSTALL_KEY}" "RegisteredBuild"
  Call un.CanonicalBuildName
  ${If} $0 != ""
    StrCpy $1 $0
    Call un.Unregister
  ${EndIf}

  ; What the installer put there, one by one: files of the user's own in the folder stay,
  ; and so does the folder then.
  Delete "$INSTDIR\Vantorelle.dll"
  !insertmacro VANTORELLE_FOR_EACH_BUILD REMOVE_BUILD
  !insertmacro VANTORELLE_FOR_EACH_LANGUAGE REMOVE_LANGUAGE
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR\Languages"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  !insertmacro FOR_EACH_PARENT_KEY REMOVE_IF_CREATED_AND_EMPTY
SectionEnd

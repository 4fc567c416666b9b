; Vantorelle's installer: per user, without administrator rights. The add-in builds, the
; dialog library and the language files of PowerPoint's bitness go into one folder under
; the user's local application data (the 64-bit ones into its subfolder "x64"), and the one
; build that fits the newest installed PowerPoint is registered for the user (every
; PowerPoint version reads the same add-in list, so two registered builds would give two
; buttons).
;
; PowerPoint's bitness is read from its program file (the machine type in the PE header),
; which App Paths\powerpnt.exe or PowerPoint.Application's LocalServer32 names, in the
; 64-bit registry view first, then in the 32-bit one: a 32-bit Office on 64-bit Windows is
; the common case, so the bitness of Windows tells nothing. A program of any other machine
; type, or one that cannot be read, is a PowerPoint of unknown version. Where no program
; is named (the editions before 2010 are all 32-bit) the 32-bit build is taken.
;
; Made by cmake/Installer.cmake, which defines VERSION, BUILDS_NSH, BIN_DIR, LANGUAGES_DIR,
; ICON_FILE (the product icon, made from art/), OUT_FILE and, when it carries the 64-bit
; build, X64_BIN_DIR.
;
; Command line (besides NSIS's own /S):
;   /BUILD=AddletNN       register this build whatever PowerPoint is found, in the
;                         bitness of the PowerPoint found (32-bit when none is)
;   /BUILD=AddletNN/x64   register its 64-bit build (Addlet14 has one)
;
; Exit codes, for silent runs (the uninstaller's are 0 and 3):
!define EXIT_POWERPOINT_RUNNING 3    ; PowerPoint (or another host) holds the files: nothing changed
!define EXIT_UNKNOWN_BUILD 4         ; /BUILD= names no build, or a bitness it lacks: nothing changed
!define EXIT_NOTHING_REGISTERED 5    ; installed, but no PowerPoint found and no build chosen
!define EXIT_REGISTRATION_FAILED 6   ; installed, but the build refused to register
; 1 and 2 are NSIS's own: cancelled by the user, or aborted.

Unicode true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include LogicLib.nsh
!include FileFunc.nsh
!include MUI2.nsh
!include x64.nsh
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

; A build is written "AddletNN" (32-bit) or "AddletNN/x64" (64-bit).
Var ChosenBuild      ; from /BUILD=, canonical spelling, or empty
Var ChosenBitness    ; "x64" when /BUILD= named it; empty: PowerPoint's own
Var PowerPoint       ; "x64" or "32": the bitness of the PowerPoint found; "unknown"; empty: none named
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
!macro CANONICAL_X64_BUILD_NAME NAME NUMBER
  ${If} $1 == "${NAME}/x64"
    StrCpy $0 "${NAME}/x64"
  ${EndIf}
!macroend
!macro DEFINE_BUILD_NAME_FUNCTION UN
Function ${UN}CanonicalBuildName
  StrCpy $0 ""
  !insertmacro VANTORELLE_FOR_EACH_BUILD CANONICAL_BUILD_NAME
  !insertmacro VANTORELLE_FOR_EACH_X64_BUILD CANONICAL_X64_BUILD_NAME
FunctionEnd

; The build $1 ("AddletNN" or "AddletNN/x64"): $2 = its module, $3 = "x64" or "32".
Function ${UN}ModuleOfBuild
  StrCpy $2 $1 "" -4
  ${If} $2 == "/x64"
    StrCpy $2 $1 -4
    StrCpy $2 "$INSTDIR\x64\$2.dll"
    StrCpy $3 "x64"
  ${Else}
    StrCpy $2 "$INSTDIR\$1.dll"
    StrCpy $3 "32"
  ${EndIf}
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
!macro MARK_IF_X64_BUILD_LOCKED NAME NUMBER
  !insertmacro MARK_IF_LOCKED "x64\${NAME}.dll"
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
  !insertmacro VANTORELLE_FOR_EACH_X64_BUILD MARK_IF_X64_BUILD_LOCKED
  !insertmacro MARK_IF_LOCKED "x64\Vantorelle.dll"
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
; included, with no administrator rights. $0 = regsvr32's exit code (0 on success). A
; module loads only into a regsvr32 of its own bitness: this installer is 32-bit, and sees
; the 64-bit System32 once the file system's redirection is off.
!macro DEFINE_REGISTRATION UN
Function ${UN}RunRegsvr32   ; the build named in $1, with the options $4
  Call ${UN}ModuleOfBuild
  ${If} $3 == "x64"
    ${DisableX64FSRedirection}
    ExecWait '"$SYSDIR\regsvr32.exe" /s $4 "$2"' $0
    ${EnableX64FSRedirection}
  ${Else}
    ExecWait '"$SYSDIR\regsvr32.exe" /s $4 "$2"' $0
  ${EndIf}
FunctionEnd

Function ${UN}Unregister   ; the build named in $1
  StrCpy $4 "/u /n /i:user"
  Call ${UN}RunRegsvr32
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
  StrCpy $4 "/n /i:user"
  Call RunRegsvr32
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
Function BuildOfPowerPointInView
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

; The build for the PowerPoint found, in its bitness, read in its registry view: $0, or
; empty for a PowerPoint of unknown version or bitness, or one whose bitness the build lacks.
Function BuildOfInstalledPowerPoint
  StrCpy $0 ""
  ${If} $PowerPoint == "unknown"
    Return
  ${EndIf}
  ${If} $PowerPoint != "x64"
    Call BuildOfPowerPointInView
    Return
  ${EndIf}
  SetRegView 64
  Call BuildOfPowerPointInView
  SetRegView default
  ${If} $0 != ""
    StrCpy $1 "$0/x64"
    Call CanonicalBuildName
  ${EndIf}
FunctionEnd

; A plain /BUILD= name takes the bitness of the PowerPoint found, where the build has it.
Function BuildInPowerPointsBitness   ; $1 = the build → $0
  StrCpy $0 $1
  ${If} $ChosenBitness == ""
  ${AndIf} $PowerPoint == "x64"
    StrCpy $1 "$1/x64"
    Call CanonicalBuildName
    ${IfThen} $0 == "" ${|} StrCpy $0 $1 -4 ${|}
  ${EndIf}
FunctionEnd

; ---------------------------------------------------------------- PowerPoint's bitness
; The program a command line names: the quoted part, else everything up to ".exe" (a
; LocalServer32 command ends with options such as /automation). $1 = the command, then
; the program's path.
Function ProgramOfCommand
  ExpandEnvStrings $1 $1
  StrCpy $2 $1 1
  ${If} $2 == '"'
    StrCpy $1 $1 "" 1
    StrCpy $3 0
    ${Do}
      StrCpy $2 $1 1 $3
      ${IfThen} $2 == "" ${|} ${ExitDo} ${|}
      ${IfThen} $2 == '"' ${|} ${ExitDo} ${|}
      IntOp $3 $3 + 1
    ${Loop}
    StrCpy $1 $1 $3
    Return
  ${EndIf}
  StrCpy $3 0
  ${Do}
    StrCpy $2 $1 4 $3
    ${IfThen} $2 == "" ${|} ${ExitDo} ${|}
    ${If} $2 == ".exe"   ; StrCmp, and so ==, ignores letter case
      IntOp $3 $3 + 4
      StrCpy $1 $1 $3
      ${ExitDo}
    ${EndIf}
    IntOp $3 $3 + 1
  ${Loop}
FunctionEnd

; The PowerPoint program the current registry view names, or empty: $1.
Function PowerPointProgramInView
  ReadRegStr $1 HKLM "Software\Microsoft\Windows\CurrentVersion\App Paths\powerpnt.exe" ""
  ${If} $1 == ""
    ReadRegStr $2 HKCR "PowerPoint.Application\CLSID" ""
    ${If} $2 != ""
      ReadRegStr $1 HKCR "CLSID\$2\LocalServer32" ""
    ${EndIf}
  ${EndIf}
  ${If} $1 != ""
    Call ProgramOfCommand
  ${EndIf}
FunctionEnd

; Four bytes of the open file $2, little-endian, into $5; the error flag set when short.
!macro READ_DWORD
  StrCpy $5 0
  StrCpy $6 0
  ${Do}
    FileReadByte $2 $7
    ${IfThen} ${Errors} ${|} ${ExitDo} ${|}
    IntOp $8 $6 * 8
    IntOp $7 $7 << $8
    IntOp $5 $5 | $7
    IntOp $6 $6 + 1
  ${LoopUntil} $6 = 4
!macroend

; The machine type in the PE header of the program $1: $0 = "x64" (0x8664), "32"
; (0x14C), or "unknown" for any other type and for a file that is no program or cannot
; be read.
Function MachineOfProgram
  StrCpy $0 "unknown"
  ClearErrors
  FileOpen $2 $1 r
  ${If} ${Errors}
    Return
  ${EndIf}
  FileReadWord $2 $5
  ${If} ${Errors}
  ${OrIf} $5 <> 0x5A4D   ; "MZ"
    FileClose $2
    Return
  ${EndIf}
  FileSeek $2 0x3C SET
  !insertmacro READ_DWORD
  ${IfNot} ${Errors}
    FileSeek $2 $5 SET
    !insertmacro READ_DWORD
  ${EndIf}
  ${IfNot} ${Errors}
  ${AndIf} $5 = 0x4550   ; "PE\0\0"
    FileReadWord $2 $5
    ${IfNot} ${Errors}
      ${If} $5 = 0x8664
        StrCpy $0 "x64"
      ${ElseIf} $5 = 0x14C
        StrCpy $0 "32"
      ${EndIf}
    ${EndIf}
  ${EndIf}
  FileClose $2
FunctionEnd

; $PowerPoint = "x64", "32", "unknown", or empty when no view names a program. A 32-bit
; Office on 64-bit Windows registers its class in the 32-bit view, so the 64-bit view is
; asked first and the 32-bit one after.
Function FindPowerPointBitness
  StrCpy $1 ""
  ${If} ${RunningX64}
    SetRegView 64
    Call PowerPointProgramInView
    SetRegView default
  ${EndIf}
  ${If} $1 == ""
    Call PowerPointProgramInView
  ${EndIf}
  StrCpy $PowerPoint ""
  ${If} $1 != ""
    Call MachineOfProgram
    StrCpy $PowerPoint $0
  ${EndIf}
FunctionEnd

; ---------------------------------------------------------------- the choice
; "AddletNN/x64" or "AddletNN" with its bitness apart: $ChosenBitness ("x64", or empty
; for PowerPoint's own), $1 the name.
Function SplitChosenBitness
  StrCpy $ChosenBitness ""
  StrCpy $2 $1 "" -4
  ${If} $2 == "/x64"
    StrCpy $ChosenBitness "x64"
    StrCpy $1 $1 -4
  ${EndIf}
FunctionEnd

; The value of /BUILD= on the command line $2, up to the next space: $1, with the error
; flag set when there is none. GetOptions would end it at the "/" of "/x64".
Function BuildOption
  StrCpy $3 0
  ${Do}
    StrCpy $4 $2 7 $3
    ${If} $4 == ""
      SetErrors
      Return
    ${EndIf}
    IntOp $3 $3 + 1
  ${LoopUntil} $4 == "/BUILD="   ; StrCmp, and so ==, ignores letter case
  IntOp $3 $3 + 6
  StrCpy $1 $2 "" $3
  StrCpy $3 0
  ${Do}
    StrCpy $4 $1 1 $3
    ${IfThen} $4 == "" ${|} ${ExitDo} ${|}
    ${IfThen} $4 == " " ${|} ${ExitDo} ${|}
    IntOp $3 $3 + 1
  ${Loop}
  StrCpy $1 $1 $3
FunctionEnd

Function ReadChosenBuild
  StrCpy $ChosenBuild ""
  StrCpy $ChosenBitness ""
  ${GetParameters} $2
  ClearErrors
  Call BuildOption
  ${If} ${Errors}
    Return
  ${EndIf}
  StrCpy $9 $1
  Call SplitChosenBitness
  Call CanonicalBuildName
  ${If} $ChosenBitness == "x64"
  ${AndIf} $0 != ""
    StrCpy $1 "$0/x64"
    Call CanonicalBuildName
  ${EndIf}
  ${If} $0 == ""
    MessageBox MB_OK|MB_ICONSTOP \
      "Unknown build $\"$9$\". Choose one of Addlet09, Addlet10, Addlet11, Addlet12 and Addlet14, or Addlet14/x64 for a 64-bit PowerPoint 2010 or later." \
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
!macro INSTALL_X64_BUILD NAME NUMBER
  File "${X64_BIN_DIR}/${NAME}.dll"
!macroend

; The add-in finds the dialog library and the language files beside its own module.
Function Install32BitFiles
  SetOutPath "$INSTDIR"
  File "${BIN_DIR}/Vantorelle.dll"
  !insertmacro VANTORELLE_FOR_EACH_BUILD INSTALL_BUILD
  SetOutPath "$INSTDIR\Languages"
  !insertmacro VANTORELLE_FOR_EACH_LANGUAGE INSTALL_LANGUAGE
FunctionEnd

; Made without the 64-bit build (no X64_BIN_DIR), the installer names no 64-bit build,
; so this is never called.
Function InstallX64Files
!ifdef X64_BIN_DIR
  SetOutPath "$INSTDIR\x64"
  File "${X64_BIN_DIR}/Vantorelle.dll"
  !insertmacro VANTORELLE_FOR_EACH_X64_BUILD INSTALL_X64_BUILD
  SetOutPath "$INSTDIR\x64\Languages"
  !insertmacro VANTORELLE_FOR_EACH_LANGUAGE INSTALL_LANGUAGE
!endif
FunctionEnd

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

; The installed files' size in KB, folder by folder: GetSize's own walk into the
; subfolders misses them in a 32-bit process on 64-bit Wine. $0 = the sum.
!macro ADD_FOLDER_SIZE FOLDER
  ${GetSize} "${FOLDER}" "/S=0K /G=0" $1 $2 $3
  ${IfNot} ${Errors}
    IntOp $0 $0 + $1
  ${EndIf}
!macroend
Function InstalledKilobytes
  StrCpy $0 0
  !insertmacro ADD_FOLDER_SIZE "$INSTDIR"
  !insertmacro ADD_FOLDER_SIZE "$INSTDIR\Languages"
  !insertmacro ADD_FOLDER_SIZE "$INSTDIR\x64"
  !insertmacro ADD_FOLDER_SIZE "$INSTDIR\x64\Languages"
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
  Call InstalledKilobytes
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
FunctionEnd

Section "${PRODUCT}"
  Call WaitUntilPowerPointIsClosed

  ReadRegStr $1 HKCU "${UNINSTALL_KEY}" "RegisteredBuild"
  Call CanonicalBuildName
  StrCpy $PreviousBuild $0

  ; A choice wins; then the PowerPoint found; then what an earlier installation
  ; registered (chosen or found then), so that an update keeps a working add-in.
  Call FindPowerPointBitness
  StrCpy $Build ""
  ${If} $ChosenBuild != ""
    StrCpy $1 $ChosenBuild
    Call BuildInPowerPointsBitness
    StrCpy $Build $0
  ${EndIf}
  ${If} $Build == ""
    Call BuildOfInstalledPowerPoint
    StrCpy $Build $0
  ${EndIf}
  ${If} $Build == ""
    StrCpy $Build $PreviousBuild
  ${EndIf}

  StrCpy $1 $Build
  Call ModuleOfBuild
  ${If} $3 == "x64"
    SetRegView 64
  ${EndIf}
  Call NoteKeysAboutToBeCreated
  SetRegView default
  ${If} $3 == "x64"
    Call InstallX64Files
  ${Else}
    Call Install32BitFiles
  ${EndIf}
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
      "${PRODUCT} is installed, but no PowerPoint was found, so the add-in was not registered.$\r$\n$\r$\nRun the installer again once PowerPoint is installed, or choose a build with /BUILD=AddletNN (Addlet09 for PowerPoint 2000, Addlet10 for 2002, Addlet11 for 2003, Addlet12 for 2007, Addlet14 for 2010 to 2016, Addlet14/x64 for a 64-bit 2010 to 2016)." \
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
  Delete "$INSTDIR\x64\Languages\${FILE}"
!macroend
!macro REMOVE_X64_BUILD NAME NUMBER
  Delete "$INSTDIR\x64\${NAME}.dll"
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
  StrCpy $3 "32"
  ${If} $0 != ""
    StrCpy $1 $0
    Call un.Unregister
    Call un.ModuleOfBuild
  ${EndIf}
  StrCpy $9 $3   ; the registry view of the registration, for its parent keys

  ; What the installer put there, one by one: files of the user's own in the folder stay,
  ; and so does the folder then.
  Delete "$INSTDIR\Vantorelle.dll"
  Delete "$INSTDIR\x64\Vantorelle.dll"
  !insertmacro VANTORELLE_FOR_EACH_BUILD REMOVE_BUILD
  !insertmacro VANTORELLE_FOR_EACH_X64_BUILD REMOVE_X64_BUILD
  !insertmacro VANTORELLE_FOR_EACH_LANGUAGE REMOVE_LANGUAGE
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR\Languages"
  RMDir "$INSTDIR\x64\Languages"
  RMDir "$INSTDIR\x64"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ${If} $9 == "x64"
    SetRegView 64
  ${EndIf}
  !insertmacro FOR_EACH_PARENT_KEY REMOVE_IF_CREATED_AND_EMPTY
  SetRegView default
SectionEnd

; The Windows installer of Weighwise, made with NSIS (makensis) by scripts/windows-build.sh:
;   makensis -DVERSION=1.1.1.8 -DFILES=<folder of the program> -DOUTFILE=<setup.exe> weighwise.nsi
; FILES holds what the portable zip holds; files.nsh and unfiles.nsh (made by the build script
; beside this file's copy) install and remove exactly those files, so that the uninstaller leaves
; nothing of the program behind. The user's own settings and state (%LOCALAPPDATA%\Weighwise) and
; decision files stay.
; Installs for the current user only: no administrator rights, a folder under the user's local
; application data, the Start menu entry and the .wwd file type in the user's registry.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define PRODUCT "Weighwise"
!define PROGID "Weighwise.Decision"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Weighwise"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Weighwise"
InstallDirRegKey HKCU "Software\Weighwise" "InstallFolder"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "The Weighwise developers"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_LANGDLL_ALLLANGUAGES
!define MUI_LANGDLL_REGISTRY_ROOT HKCU
!define MUI_LANGDLL_REGISTRY_KEY "Software\Weighwise"
!define MUI_LANGDLL_REGISTRY_VALUENAME "InstallerLanguage"
!define MUI_FINISHPAGE_RUN "$INSTDIR\ww.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; Russian first: the program's own language, and the installer's when the system's is neither.
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_RESERVEFILE_LANGDLL

LangString FileTypeName ${LANG_RUSSIAN} "Решение Weighwise"
LangString FileTypeName ${LANG_ENGLISH} "Weighwise decision"
LangString ShortcutComment ${LANG_RUSSIAN} "Взвесить плюсы и минусы решения"
LangString ShortcutComment ${LANG_ENGLISH} "Weigh the pluses and minuses of a decision"

Function .onInit
    SetShellVarContext current
    !insertmacro MUI_LANGDLL_DISPLAY
FunctionEnd

Function un.onInit
    SetShellVarContext current
    !insertmacro MUI_UNGETLANGUAGE
FunctionEnd

Section "Weighwise"
    SetOutPath "$INSTDIR"
    !include "files.nsh"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    WriteRegStr HKCU "Software\Weighwise" "InstallFolder" "$INSTDIR"

    CreateShortcut "$SMPROGRAMS\Weighwise.lnk" "$INSTDIR\ww.exe" "" "$INSTDIR\ww.exe" 0 \
        SW_SHOWNORMAL "" "$(ShortcutComment)"

    ; The decision files: double-click opens them in Weighwise, with their own icon.
    WriteRegStr HKCU "Software\Classes\.wwd" "" "${PROGID}"
    WriteRegStr HKCU "Software\Classes\.wwd" "Content Type" "application/x-weighwise-decision"
    WriteRegStr HKCU "Software\Classes\${PROGID}" "" "$(FileTypeName)"
    WriteRegStr HKCU "Software\Classes\${PROGID}\DefaultIcon" "" '"$INSTDIR\ww.exe",1'
    WriteRegStr HKCU "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\ww.exe" "%1"'
    WriteRegStr HKCU "Software\Classes\Applications\ww.exe\shell\open\command" "" \
        '"$INSTDIR\ww.exe" "%1"'
    WriteRegStr HKCU "Software\Classes\Applications\ww.exe\SupportedTypes" ".wwd" ""

    ; Apps & features lists it, for this user.
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Weighwise developers"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\ww.exe",0'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0

    ; Explorer picks up the new file type at once.
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
    !include "unfiles.nsh"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\Weighwise.lnk"

    ; The file type goes only while it is still ours.
    ReadRegStr $0 HKCU "Software\Classes\.wwd" ""
    ${If} $0 == "${PROGID}"
        DeleteRegKey HKCU "Software\Classes\.wwd"
    ${EndIf}
    DeleteRegKey HKCU "Software\Classes\${PROGID}"
    DeleteRegKey HKCU "Software\Classes\Applications\ww.exe"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    DeleteRegKey HKCU "Software\Weighwise"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

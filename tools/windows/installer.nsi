; The Windows installer: both windows and kvo-razv with Qt, cairo and the
; MinGW runtime into Program Files, Start-menu entries for both windows, an
; uninstaller. tools/windows/installer.sh stages the files and runs makensis
; with VERSION, STAGE (the staged folder) and OUTFILE defined.
;
; The Start-menu entries start the windows with --documents-folder: they
; work in Kvo_MOLTEVANIR in the user's Documents, which the program makes
; on first start with the Kvo_ini.txt shipped here, as the Debian launcher
; does. Neither the installer nor the uninstaller touches that folder.

; A 64-bit installer: the programs are 64-bit, and so is the wine they are
; tested under (Debian's wine64 runs no 32-bit program without wine32).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include "MUI2.nsh"
!include "x64.nsh"

!define APP "Kvo_MOLTEVANIR"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\KvoMoltevanir"

Name "${APP} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${APP}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"

!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The installer speaks Russian or English, as the system does; the
; Start-menu entries are named in that language.
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "English"

LangString MainEntry ${LANG_RUSSIAN} "Kvo_MOLTEVANIR Развертка перехода"
LangString MainEntry ${LANG_ENGLISH} "Kvo_MOLTEVANIR Reducer Pattern"
LangString EccentricEntry ${LANG_RUSSIAN} "Kvo_EKSCENTR Развертка эксцентричного перехода"
LangString EccentricEntry ${LANG_ENGLISH} "Kvo_EKSCENTR Eccentric Reducer Pattern"
LangString UninstallEntry ${LANG_RUSSIAN} "Удалить Kvo_MOLTEVANIR"
LangString UninstallEntry ${LANG_ENGLISH} "Uninstall Kvo_MOLTEVANIR"

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_OK|MB_ICONSTOP "64-bit Windows is needed."
    Abort
  ${EndIf}
  SetRegView 64
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "Install"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File /r "${STAGE}/*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The entries start in the program's folder; the program then changes
  ; into the user's own (--documents-folder).
  CreateDirectory "$SMPROGRAMS\${APP}"
  CreateShortCut "$SMPROGRAMS\${APP}\$(MainEntry).lnk" "$INSTDIR\Kvo_MOLTEVANIR.exe" "--documents-folder"
  CreateShortCut "$SMPROGRAMS\${APP}\$(EccentricEntry).lnk" "$INSTDIR\Kvo_EKSCENTR.exe" "--documents-folder"
  CreateShortCut "$SMPROGRAMS\${APP}\$(UninstallEntry).lnk" "$INSTDIR\uninstall.exe"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${APP} ${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only what the installer put there: the files of the staged list and the
; entries. The user's folder in Documents is not the installer's.
Section "Uninstall"
  SetShellVarContext all
  !include "${STAGE}.uninstall.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${APP}\*.lnk"
  RMDir "$SMPROGRAMS\${APP}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd

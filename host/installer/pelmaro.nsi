; Pelmaro's Windows installer (NSIS 3, Modern UI 2).
;
;   makensis -WX /DPAYLOAD_DIR=C:\build\deploy [/DOUT_FILE=C:\build\pelmaro-setup.exe] [/DVERSION=0.1.0] pelmaro.nsi
;
; makensis changes into this file's folder before it reads defines, so pass
; absolute paths (or add -NOCD).
;
; Silent use:  pelmaro-setup.exe /S [/LANG=de]   (no /LANG or an unknown code: English)
;              "<folder>\uninstall.exe" /S
;
; The chosen interface language is stored as a language code in the string
; value HKLM\Software\Ambrel\pelmaro\InstallerLanguage, which the program reads
; on its first start.

Unicode true
Target amd64-unicode

!ifndef PAYLOAD_DIR
  !error "Pass the deployed program folder: /DPAYLOAD_DIR=<folder holding pelmaro.exe>"
!endif
!if ! /FileExists "${PAYLOAD_DIR}\pelmaro.exe"
  !error "${PAYLOAD_DIR} holds no pelmaro.exe"
!endif
; Keep in step with project(VERSION) in the top CMakeLists.txt; three numbers.
!ifndef VERSION
  !define VERSION "0.1.0"
!endif
; Beside the payload folder: that is a build output, so the installer stays
; out of the source tree too.
!ifndef OUT_FILE
  !define OUT_FILE "${PAYLOAD_DIR}\..\pelmaro-${VERSION}-setup.exe"
!endif

!define PRODUCT "Pelmaro"
!define PUBLISHER "Ambrel"
; The key the program reads its first-start language from.
!define SETTINGS_KEY "Software\Ambrel\pelmaro"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Pelmaro"

Name "${PRODUCT}"
OutFile "${OUT_FILE}"
InstallDir "$PROGRAMFILES64\Ambrel\Pelmaro"
; An update goes where the last install went, even if that was moved.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"

; The program as an "Open with" choice, and the types offered it.
!define APP_CLASS_KEY "Software\Classes\Applications\pelmaro.exe"
!macro PELMARO_OPEN_WITH_TYPE ACTION EXT
  !if "${ACTION}" == "WriteRegStr"
    WriteRegStr HKLM "${APP_CLASS_KEY}\SupportedTypes" "${EXT}" ""
    WriteRegStr HKLM "Software\Classes\${EXT}\OpenWithList\pelmaro.exe" "" ""
  !else
    DeleteRegKey HKLM "Software\Classes\${EXT}\OpenWithList\pelmaro.exe"
    DeleteRegKey /ifempty HKLM "Software\Classes\${EXT}\OpenWithList"
  !endif
!macroend
!macro PELMARO_OPEN_WITH ACTION
  !insertmacro PELMARO_OPEN_WITH_TYPE ${ACTION} ".png"
  !insertmacro PELMARO_OPEN_WITH_TYPE ${ACTION} ".jpg"
  !insertmacro PELMARO_OPEN_WITH_TYPE ${ACTION} ".jpeg"
  !insertmacro PELMARO_OPEN_WITH_TYPE ${ACTION} ".bmp"
  !insertmacro PELMARO_OPEN_WITH_TYPE ${ACTION} ".gif"
  !insertmacro PELMARO_OPEN_WITH_TYPE ${ACTION} ".pdf"
!macroend
RequestExecutionLevel admin
ManifestDPIAware true
SetCompressor /SOLID lzma
BrandingText "${PUBLISHER} ${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${PUBLISHER}"

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

Var LanguageCode

;--------------------------------
; Pages

!define MUI_ICON "${__FILEDIR__}\..\resources\pelmaro.ico"
!define MUI_ABORTWARNING
; The installer is Unicode, so every language renders whatever the system's
; ANSI code page; without this the list would drop Japanese, Korean, Chinese
; and Russian on a Western Windows.
!define MUI_LANGDLL_ALLLANGUAGES

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

;--------------------------------
; Languages: the installer's language file and the program's code for it,
; in the order of the program's own language list. English comes first, so
; it is the installer's fallback. Portuguese is PortugueseBR because the
; program's Portuguese texts are Brazilian (arquivo, tela, câmera), and the
; installer should speak the same variant.

!macro PELMARO_LANGUAGES EACH
  !insertmacro ${EACH} English      en
  !insertmacro ${EACH} Russian      ru
  !insertmacro ${EACH} Indonesian   id
  !insertmacro ${EACH} Czech        cs
  !insertmacro ${EACH} German       de
  !insertmacro ${EACH} Spanish      es
  !insertmacro ${EACH} French       fr
  !insertmacro ${EACH} Italian      it
  !insertmacro ${EACH} Dutch        nl
  !insertmacro ${EACH} Polish       pl
  !insertmacro ${EACH} PortugueseBR pt
  !insertmacro ${EACH} Swedish      sv
  !insertmacro ${EACH} Turkish      tr
  !insertmacro ${EACH} SimpChinese  zh
  !insertmacro ${EACH} Japanese     ja
  !insertmacro ${EACH} Korean       ko
!macroend

!macro _PelmaroLoadLanguage NLF CODE
  !insertmacro MUI_LANGUAGE "${NLF}"
!macroend

; $LanguageCode (any letter case) -> $LANGUAGE; $LanguageCode is emptied when
; the code is not one of ours.
!macro _PelmaroLanguageFromCode NLF CODE
  ${If} $LanguageCode == "${CODE}"
    StrCpy $LANGUAGE ${LANG_${NLF}}
    StrCpy $LanguageCode "${CODE}"
    StrCpy $0 "known"
  ${EndIf}
!macroend
!macro PELMARO_LANGUAGE_FROM_CODE
  Push $0
  StrCpy $0 ""
  !insertmacro PELMARO_LANGUAGES _PelmaroLanguageFromCode
  ${If} $0 != "known"
    StrCpy $LanguageCode ""
  ${EndIf}
  Pop $0
!macroend

!macro _PelmaroCodeFromLanguage NLF CODE
  ${If} $LANGUAGE = ${LANG_${NLF}}
    StrCpy $LanguageCode "${CODE}"
  ${EndIf}
!macroend
!macro PELMARO_CODE_FROM_LANGUAGE
  StrCpy $LanguageCode "en"
  !insertmacro PELMARO_LANGUAGES _PelmaroCodeFromLanguage
!macroend

!insertmacro PELMARO_LANGUAGES _PelmaroLoadLanguage
!insertmacro MUI_RESERVEFILE_LANGDLL

;--------------------------------
; Install

Function .onInit
  SetRegView 64
  SetShellVarContext all

  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/LANG=" $LanguageCode
  ${If} ${Errors}
    StrCpy $LanguageCode ""
  ${EndIf}
  !insertmacro PELMARO_LANGUAGE_FROM_CODE

  ${If} $LanguageCode == ""
    ${If} ${Silent}
      ; Without a usable /LANG a silent install does not guess from the
      ; machine: deployment tools expect the same result everywhere.
      StrCpy $LANGUAGE ${LANG_ENGLISH}
    ${Else}
      ; Preselects Windows' display language when it is one of ours.
      !insertmacro MUI_LANGDLL_DISPLAY
    ${EndIf}
  ${EndIf}
FunctionEnd

; The uninstaller removes the install folder whole, so the installer only
; takes a folder that is empty or already holds Pelmaro. Pushes 1 or 0.
Function IsInstallFolderFree
  Push $0
  Push $1
  Push $2
  StrCpy $0 1
  ${IfNot} ${FileExists} "$INSTDIR\pelmaro.exe"
    ClearErrors
    FindFirst $1 $2 "$INSTDIR\*"
    ${DoUntil} ${Errors}
      ${If} $2 != "."
      ${AndIf} $2 != ".."
        StrCpy $0 0
        ${Break}
      ${EndIf}
      FindNext $1 $2
    ${Loop}
    FindClose $1
  ${EndIf}
  Pop $2
  Pop $1
  Exch $0
FunctionEnd

Function .onVerifyInstDir
  Call IsInstallFolderFree
  Exch $0
  ${If} $0 = 0
    Pop $0
    Abort
  ${EndIf}
  Pop $0
FunctionEnd

Section "Pelmaro" SecMain
  SectionIn RO

  ; A silent install with /D= never passes the directory page.
  Call IsInstallFolderFree
  Pop $R0
  ${If} $R0 = 0
    MessageBox MB_OK|MB_ICONSTOP "$INSTDIR is not empty. Choose an empty folder for ${PRODUCT}." /SD IDOK
    Abort
  ${EndIf}

  SetOutPath "$INSTDIR"
  File /r "${PAYLOAD_DIR}\*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\pelmaro.exe"

  !insertmacro PELMARO_CODE_FROM_LANGUAGE
  WriteRegStr HKLM "${SETTINGS_KEY}" "InstallerLanguage" "$LanguageCode"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\pelmaro.exe,0"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" "$0"

  ; "Open with" for the images and documents it reads; a file opened so is
  ; handed to the program already running, if there is one.
  WriteRegStr HKLM "${APP_CLASS_KEY}" "FriendlyAppName" "${PRODUCT}"
  WriteRegStr HKLM "${APP_CLASS_KEY}\shell\open\command" "" '"$INSTDIR\pelmaro.exe" "%1"'
  !insertmacro PELMARO_OPEN_WITH WriteRegStr
SectionEnd

;--------------------------------
; Uninstall

Function un.onInit
  SetRegView 64
  SetShellVarContext all

  ; Speak the language the program was installed in.
  ReadRegStr $LanguageCode HKLM "${SETTINGS_KEY}" "InstallerLanguage"
  !insertmacro PELMARO_LANGUAGE_FROM_CODE
FunctionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"

  ; Run from its temporary copy the uninstaller removes itself with the
  ; folder; run in place (_?=) it stays, and so does the folder.
  RMDir /r "$INSTDIR"
  RMDir "$PROGRAMFILES64\Ambrel"

  DeleteRegValue HKLM "${SETTINGS_KEY}" "InstallerLanguage"
  DeleteRegKey /ifempty HKLM "${SETTINGS_KEY}"
  DeleteRegKey /ifempty HKLM "Software\Ambrel"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  DeleteRegKey HKLM "${APP_CLASS_KEY}"
  !insertmacro PELMARO_OPEN_WITH DeleteOpenWith
SectionEnd

; Pilta's 64-bit Windows installer (NSIS). scripts/windows-build makes it:
;   makensis -DSURUM=<x.y.z> -DDAGITIM=<deployed folder> -DCIKTI=<installer> -DSIMGE=<icon>
;            -DKALDIRMA=<Delete/RMDir lines for every deployed file and folder> pilta.nsi
; Command line, as the program's update hand-off starts it:
;   /SILENT (or /S)       no windows: installs into the folder of the earlier install, or the default
;   /SUPPRESSMSGBOXES     questions take their default answer
;   /NORESTART            accepted: the installer never restarts Windows
;   /CLOSEAPPLICATIONS    a running Pilta is closed first (and ended after a wait), and started again
;                         when the install is done
; The uninstaller is "unins000.exe" in the program folder: the program takes that file as the
; sign that it was installed with this installer. It leaves the user's data folder alone.
Unicode true
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "x64.nsh"

!define URUN "Pilta"
!define YAYINCI "Dorvane Information Technology"
!define KALDIR_ANAHTARI "Software\Microsoft\Windows\CurrentVersion\Uninstall\Pilta"
!define DOSYA_TURU "Pilta.Isletme"

Name "${URUN}"
Caption "${URUN} ${SURUM} Kurulumu"
BrandingText "${URUN} ${SURUM}"
OutFile "${CIKTI}"
InstallDir "$PROGRAMFILES64\${URUN}"
InstallDirRegKey HKLM "${KALDIR_ANAHTARI}" "InstallLocation"
Icon "${SIMGE}"
UninstallIcon "${SIMGE}"

VIProductVersion "${SURUM}.0"
VIFileVersion "${SURUM}.0"
VIAddVersionKey /LANG=1055 "ProductName" "${URUN}"
VIAddVersionKey /LANG=1055 "CompanyName" "${YAYINCI}"
VIAddVersionKey /LANG=1055 "FileDescription" "${URUN} kurulumu"
VIAddVersionKey /LANG=1055 "FileVersion" "${SURUM}"
VIAddVersionKey /LANG=1055 "ProductVersion" "${SURUM}"
VIAddVersionKey /LANG=1055 "LegalCopyright" "${YAYINCI}"

Var Kapat         ; 1: /CLOSEAPPLICATIONS
Var KutuYok       ; 1: /SUPPRESSMSGBOXES
Var Kapatildi     ; 1: Pilta is started again after a silent install (the update hand-off)

!define MUI_ICON "${SIMGE}"
!define MUI_UNICON "${SIMGE}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\pilta.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Pilta'yı başlat"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Turkish"

; Sets SONUC to 1 when a process named pilta.exe runs (from any folder), else 0: the process list
; of Windows' tool help (PROCESSENTRY32W, szExeFile at byte 44 of its 568).
!macro PiltaCalisiyorMu SONUC
  StrCpy ${SONUC} 0
  System::Call 'kernel32::CreateToolhelp32Snapshot(i 2, i 0) p .r7'
  ${If} $7 P<> -1
    System::Alloc 568
    Pop $6
    System::Call '*$6(i 568)'
    System::Call 'kernel32::Process32FirstW(p r7, p r6) i .r5'
    ${DoWhile} $5 <> 0
      System::Call '*$6(i, i, i, i, l, i, i, i, i, i, &w260 .r4)'
      ${If} $4 == "pilta.exe"
        StrCpy ${SONUC} 1
        ${Break}
      ${EndIf}
      System::Call 'kernel32::Process32NextW(p r7, p r6) i .r5'
    ${Loop}
    System::Free $6
    System::Call 'kernel32::CloseHandle(p r7)'
  ${EndIf}
!macroend

; Asks every running Pilta to close (its windows get WM_CLOSE), waits up to 20 s, then ends it.
; A program the update hand-off started this installer from is already closing by itself.
!macro PiltayiKapat
  !insertmacro PiltaCalisiyorMu $2
  ${If} $2 == 1
    nsExec::Exec '"$SYSDIR\taskkill.exe" /IM pilta.exe'
    Pop $0
    StrCpy $3 0
    ${Do}
      Sleep 500
      IntOp $3 $3 + 1
      !insertmacro PiltaCalisiyorMu $2
      ${If} $2 == 0
        ${Break}
      ${EndIf}
      ${If} $3 >= 40
        nsExec::Exec '"$SYSDIR\taskkill.exe" /F /IM pilta.exe'
        Pop $0
        Sleep 1000
        ${Break}
      ${EndIf}
    ${Loop}
  ${EndIf}
!macroend

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "Pilta 64 bit Windows gerektirir." /SD IDOK
    Abort
  ${EndIf}
  SetRegView 64
  StrCpy $Kapat 0
  StrCpy $KutuYok 0
  StrCpy $Kapatildi 0
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/SILENT" $R1
  ${IfNot} ${Errors}
    SetSilent silent
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/VERYSILENT" $R1
  ${IfNot} ${Errors}
    SetSilent silent
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/SUPPRESSMSGBOXES" $R1
  ${IfNot} ${Errors}
    StrCpy $KutuYok 1
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/CLOSEAPPLICATIONS" $R1
  ${IfNot} ${Errors}
    StrCpy $Kapat 1
    ; The update hand-off: the program ends itself and expects to be started again.
    StrCpy $Kapatildi 1
  ${EndIf}
FunctionEnd

Section "Pilta" BolumPilta
  SectionIn RO
  SetShellVarContext all
  ${If} $Kapat == 1
    !insertmacro PiltayiKapat
  ${Else}
    !insertmacro PiltaCalisiyorMu $2
    ${If} $2 == 1
      ${If} $KutuYok == 1
        !insertmacro PiltayiKapat
      ${Else}
        MessageBox MB_OKCANCEL|MB_ICONEXCLAMATION "Pilta açık. Kuruluma devam etmek için kapatılacak; kaydedilmemiş değişiklikleriniz varsa önce kaydedin." /SD IDOK IDOK kapat
        Abort
        kapat:
        !insertmacro PiltayiKapat
      ${EndIf}
    ${EndIf}
  ${EndIf}

  SetOutPath "$INSTDIR"
  File /r "${DAGITIM}\*.*"
  WriteUninstaller "$INSTDIR\unins000.exe"

  CreateShortcut "$SMPROGRAMS\Pilta.lnk" "$INSTDIR\pilta.exe" "" "$INSTDIR\pilta.exe" 0

  ; ".pilta" files open in Pilta.
  WriteRegStr HKLM "Software\Classes\.pilta" "" "${DOSYA_TURU}"
  WriteRegStr HKLM "Software\Classes\${DOSYA_TURU}" "" "Pilta işletme dosyası"
  WriteRegStr HKLM "Software\Classes\${DOSYA_TURU}\DefaultIcon" "" '"$INSTDIR\pilta.exe",0'
  WriteRegStr HKLM "Software\Classes\${DOSYA_TURU}\shell\open\command" "" '"$INSTDIR\pilta.exe" "%1"'

  ; The entry in the installed programs.
  WriteRegStr HKLM "${KALDIR_ANAHTARI}" "DisplayName" "${URUN}"
  WriteRegStr HKLM "${KALDIR_ANAHTARI}" "DisplayVersion" "${SURUM}"
  WriteRegStr HKLM "${KALDIR_ANAHTARI}" "Publisher" "${YAYINCI}"
  WriteRegStr HKLM "${KALDIR_ANAHTARI}" "DisplayIcon" '"$INSTDIR\pilta.exe",0'
  WriteRegStr HKLM "${KALDIR_ANAHTARI}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${KALDIR_ANAHTARI}" "UninstallString" '"$INSTDIR\unins000.exe"'
  WriteRegStr HKLM "${KALDIR_ANAHTARI}" "QuietUninstallString" '"$INSTDIR\unins000.exe" /S'
  WriteRegDWORD HKLM "${KALDIR_ANAHTARI}" "NoModify" 1
  WriteRegDWORD HKLM "${KALDIR_ANAHTARI}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKLM "${KALDIR_ANAHTARI}" "EstimatedSize" "$0"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  ; The update hand-off closed the program for the install: it comes back by itself.
  ${If} ${Silent}
  ${AndIf} $Kapatildi == 1
    Exec '"$INSTDIR\pilta.exe"'
  ${EndIf}
SectionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "Uninstall"
  SetShellVarContext all
  !insertmacro PiltayiKapat
  Delete "$SMPROGRAMS\Pilta.lnk"
  ; Only the files this installer put there; the user's businesses, versions and backups live in
  ; the user's own data folder and stay.
  !include "${KALDIRMA}"
  Delete "$INSTDIR\unins000.exe"
  RMDir "$INSTDIR"
  ReadRegStr $0 HKLM "Software\Classes\.pilta" ""
  ${If} $0 == "${DOSYA_TURU}"
    DeleteRegKey HKLM "Software\Classes\.pilta"
  ${EndIf}
  DeleteRegKey HKLM "Software\Classes\${DOSYA_TURU}"
  DeleteRegKey HKLM "${KALDIR_ANAHTARI}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

; The Windows installer: a per-user install into a folder the operator can write
; (the program keeps its question files beside itself), a Start-menu entry with the
; program's icon, and an uninstaller that leaves the question files (*.KVD) in place.
; makensis -DSTAGE=<laid-out folder> -DICON=<korvanel.ico> -DOUTFILE=<setup.exe> installer.nsi
Unicode true
SetCompressor /SOLID lzma
RequestExecutionLevel user

Name "Korvanel"
Caption "Korvanel 성경 암송 퀴즈"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$LOCALAPPDATA\Programs\Korvanel"
InstallDirRegKey HKCU "Software\Korvanel" "InstallDir"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Korvanel"
  SetOutPath "$INSTDIR"
  File /r /x "*.KVD" "${STAGE}\*"
  ; The sample question files only where the operator has none yet.
  SetOverwrite off
  File "${STAGE}\*.KVD"
  SetOverwrite on
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortCut "$SMPROGRAMS\Korvanel.lnk" "$INSTDIR\korvanel.exe" "" "$INSTDIR\korvanel.exe" 0
  WriteRegStr HKCU "Software\Korvanel" "InstallDir" "$INSTDIR"
  WriteRegStr HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall\Korvanel" "DisplayName" "Korvanel"
  WriteRegStr HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall\Korvanel" "DisplayIcon" "$INSTDIR\korvanel.exe"
  WriteRegStr HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall\Korvanel" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegDWORD HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall\Korvanel" "NoModify" 1
  WriteRegDWORD HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall\Korvanel" "NoRepair" 1
SectionEnd

Section "Uninstall"
  ; What the installer put there, and nothing of the operator's.
  Delete "$INSTDIR\*.exe"
  Delete "$INSTDIR\*.dll"
  Delete "$INSTDIR\*.wav"
  Delete "$INSTDIR\h2gtre.ttf"
  RMDir /r "$INSTDIR\platforms"
  RMDir /r "$INSTDIR\styles"
  ; Removed only when empty: the question files keep it.
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Korvanel.lnk"
  DeleteRegKey HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall\Korvanel"
  DeleteRegKey HKCU "Software\Korvanel"
SectionEnd

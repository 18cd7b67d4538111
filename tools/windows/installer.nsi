; The Windows installer: a per-user install into a folder the operator can write
; (the program keeps its question files beside itself), a Start-menu entry with the
; program's icon, and an uninstaller that leaves the question files (*.KVD) in place.
; makensis -DSTAGE=<laid-out folder> -DICON=<korvanel.ico> -DOUTFILE=<setup.exe>
;   -DUNINSTALL_LIST=<Delete and RMDir lines for the folder's files but the *.KVD> installer.nsi
; A 64-bit installer for the 64-bit program: it runs wherever the program runs, Wine
; without its 32-bit half included.
Unicode true
Target amd64-unicode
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
  ; What the installer put there (the list the package writes from the laid-out
  ; folder), and nothing of the operator's.
  !include "${UNINSTALL_LIST}"
  Delete "$INSTDIR\Uninstall.exe"
  ; Removed only when empty: the question files keep it.
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Korvanel.lnk"
  DeleteRegKey HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall\Korvanel"
  DeleteRegKey HKCU "Software\Korvanel"
SectionEnd

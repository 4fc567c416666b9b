#!/usr/bin/env bash
# The installer under Wine, run silently as a script or a deployment tool runs it, with
# the registry and the files compared before and after.
#   installer.sh prefix PREFIX_DIR
#       makes the test prefix (a Wine desktop of its own, for the PowerPoint stand-in)
#   installer.sh run PREFIX_DIR SETUP_EXE STAND_IN_EXE VERSION WORK_DIR SCENARIO
# With VANTORELLE_WINE_BITS=64 the prefix is a 64-bit one: the scenario "bitness" runs
# there, with 32-bit and 64-bit PowerPoints planted as each registers itself.
# A snapshot is the prefix's registry as Wine saves it (user.reg for HKCU, system.reg for
# HKLM, where HKCR lives; times left out) and the list of files on drive C: with their
# sizes (the temporary folders left out: NSIS unpacks its helpers and the uninstaller's
# copy there, as on Windows).
set -euo pipefail
export WINEPREFIX=$2
source "$(dirname "$0")/../../scripts/wine-env.sh"
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

if [ "$1" = prefix ]; then
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot -i >/dev/null 2>&1 || true
  fi
  wine_prefix_fonts
  wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 800x600 /f >/dev/null 2>&1
  wineserver -w
  echo "prefix ready"
  exit 0
fi

setup=$3
stand_in=$4
version=$5
work=$6
scenario=$7

# The PowerPoint stand-in makes a window: the scenario runs on a virtual display, where
# the first program starts Wine's desktop before any window is made.
if [ "$scenario" = powerpoint-running ] && [ -z "${INSTALLER_TEST_DISPLAY:-}" ]; then
  export INSTALLER_TEST_DISPLAY=1
  exec xvfb-run -a sh -c 'wine cmd /c exit 0 && exec bash "$@"' sh "$0" "$@"
fi

rm -rf "$work"
mkdir -p "$work"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
step() { echo "--- $*"; }

# ---------------------------------------------------------------- what the tree holds
# name|class id|library id|interface id|Office versions served, from the table the builds
# are made from.
mapfile -t builds < <(sed -n 's/^ *"\(Addlet[0-9]*\)|[^|]*|[^|]*|\([^|]*\)|\([^|]*\)|\([^|]*\)|\([^"]*\)".*/\1|\2|\4|\3|\5/p' \
                        "$source_dir/cmake/AddinBuilds.cmake")
[ "${#builds[@]}" -eq 5 ] || { echo "expected five builds, found ${#builds[@]}"; exit 1; }
field() { local row; for row in "${builds[@]}"; do [ "${row%%|*}" = "$1" ] && echo "$row" | cut -d'|' -f"$2"; done; }
class_id() { field "$1" 2; }
library_id() { field "$1" 3; }
interface_id() { field "$1" 4; }
served_versions() { field "$1" 5; }
# Every Office version a build serves, and the next one, which none serves.
office_versions() {
  local row newest=0 n
  for row in "${builds[@]}"; do
    for n in $(served_versions "${row%%|*}"); do
      echo "$n"
      [ "$n" -gt "$newest" ] && newest=$n
    done
  done
  echo $((newest + 1))
}

user=$(wine cmd /c 'echo %USERNAME%' 2>/dev/null | tr -d '\r')
install_dir="$WINEPREFIX/drive_c/users/$user/AppData/Local/Vantorelle"
install_dir_windows="C:\\users\\$user\\AppData\\Local\\Vantorelle"
# expected_files REGISTERED: a 64-bit build ("AddletNN/x64") brings the 64-bit files alone.
expected_files() {
  local row
  {
    echo Uninstall.exe
    if [ "${1%/x64}" != "$1" ]; then
      echo x64
      echo "x64/${1%/x64}.dll"
      echo x64/Vantorelle.dll
      echo x64/Languages
      (cd "$source_dir/Languages" && ls -1 *.ini | sed 's|^|x64/Languages/|')
    else
      for row in "${builds[@]}"; do echo "${row%%|*}.dll"; done
      echo Vantorelle.dll
      echo Languages
      (cd "$source_dir/Languages" && ls -1 *.ini | sed 's|^|Languages/|')
    fi
  } | LC_ALL=C sort
}

# ---------------------------------------------------------------- the registry
# One line per key and per value: "ROOT[key]" and "ROOT[key] value", for the keys below
# PREFIX; the keys below SKIP (Wine's own settings, which Wine itself rewrites) are left out.
reg_lines() {
  # Through the environment: awk -v would read the backslashes as escapes.
  ROOT=$1 PREFIX=$3 SKIP=$4 awk '
    BEGIN { root = ENVIRON["ROOT"]; prefix = ENVIRON["PREFIX"]; skip = ENVIRON["SKIP"] }
    /^\[/ { key = $0; sub(/\] [0-9]+$/, "]", key)
             keep = index(key, "[" prefix) == 1 && (skip == "" || index(key, "[" skip) != 1)
             if (keep) print root key
             next }
    /^#/ || /^;;/ || /^WINE REGISTRY/ || /^$/ { next }
    keep { print root key " " $0 }' "$2"
}

# Runs a .reg file's lines (REGEDIT4 syntax) through regedit.
reg_import() {
  { echo REGEDIT4; echo; cat; } > "$work/import.reg"
  wine regedit /S "$(winepath -w "$work/import.reg")"
}

# The PowerPoint class a planted program registers (PowerPoint.Application's CLSID key).
powerpoint_class='{0F1D2C3B-4A59-4687-9A0B-C1D2E3F40516}'
app_path='HKLM\Software\Microsoft\Windows\CurrentVersion\App Paths\powerpnt.exe'

# No installation and no edition: what every scenario starts from.
reset_machine() {
  local row name view
  rm -rf "$install_dir" "$WINEPREFIX/drive_c/Program Files/Microsoft Office" \
         "$WINEPREFIX/drive_c/Program Files (x86)/Microsoft Office"
  if [ "$WINEARCH" = win64 ]; then
    for view in 32 64; do
      wine reg delete "$app_path" /f "/reg:$view" >/dev/null 2>&1 || true
      wine reg delete "HKLM\\Software\\Classes\\CLSID\\$powerpoint_class" /f "/reg:$view" \
        >/dev/null 2>&1 || true
    done
  fi
  {
    echo '[-HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vantorelle]'
    echo '[-HKEY_LOCAL_MACHINE\Software\Classes\PowerPoint.Application]'
    echo '[-HKEY_CURRENT_USER\Software\Classes\PowerPoint.Application]'
    for row in "${builds[@]}"; do
      name=${row%%|*}
      echo "[-HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\PowerPoint\\Addins\\$name.Vantorelle]"
      for root in HKEY_CURRENT_USER HKEY_LOCAL_MACHINE; do
        echo "[-$root\\Software\\Classes\\$name.Vantorelle]"
        echo "[-$root\\Software\\Classes\\CLSID\\{$(class_id "$name")}]"
        echo "[-$root\\Software\\Classes\\TypeLib\\{$(library_id "$name")}]"
        echo "[-$root\\Software\\Classes\\Interface\\{$(interface_id "$name")}]"
      done
    done
    for n in $(office_versions); do
      echo "[-HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\$n.0]"
    done
  } | reg_import
  # A 64-bit prefix keeps the 32-bit view's classes apart: the same keys there too.
  if [ "$WINEARCH" = win64 ]; then
    wine 'C:\windows\syswow64\regedit.exe' /S "$(winepath -w "$work/import.reg")"
  fi
}

# Plants PowerPoint as Office leaves it: "class:VALUE" is the class key's current version,
# "class-key" the class key without it, "user:N" the per-user key of Office N.0.
plant() {
  local item
  for item in "$@"; do
    case $item in
      class:*) printf '[HKEY_LOCAL_MACHINE\\Software\\Classes\\PowerPoint.Application\\CurVer]\n@="%s"\n' "${item#class:}" ;;
      class-key) echo '[HKEY_LOCAL_MACHINE\Software\Classes\PowerPoint.Application\CurVer]' ;;
      user:*) echo "[HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\${item#user:}.0\\Common]" ;;
      program:*) plant_program ${item//:/ } ;;
      none) ;;
      *) echo "unknown plant $item" >&2; exit 1 ;;
    esac
  done | reg_import
}

# plant_program program BITS HOW MACHINE: POWERPNT.EXE under Program Files for a
# PowerPoint of BITS (32 or 64), named in that bitness's registry view as Office names it
# (HOW: "class", the class's LocalServer32 with its option, or "app-path", App Paths,
# quoted), made as a PE header of MACHINE (32, 64, arm), or "missing". Prints nothing.
plant_program() {
  local bits=$2 how=$3 machine=$4 folder="Program Files"
  [ "$bits" = 32 ] && folder="Program Files (x86)"
  local program="$WINEPREFIX/drive_c/$folder/Microsoft Office/Office14/POWERPNT.EXE"
  local program_windows="C:\\$folder\\Microsoft Office\\Office14\\POWERPNT.EXE"
  local type
  case $machine in
    32) type='\x4c\x01' ;;
    64) type='\x64\x86' ;;
    arm) type='\xc4\x01' ;;
  esac
  if [ "$machine" != missing ]; then
    mkdir -p "$(dirname "$program")"
    # "MZ", e_lfanew at 0x3C pointing at 0x40, "PE\0\0", the machine type.
    { printf 'MZ'; head -c 58 /dev/zero; printf '\x40\0\0\0PE\0\0'; printf "$type"
      head -c 256 /dev/zero; } > "$program"
  fi
  if [ "$how" = class ]; then
    wine reg add 'HKLM\Software\Classes\PowerPoint.Application\CLSID' /ve /d "$powerpoint_class" \
      /f "/reg:$bits" >/dev/null
    wine reg add "HKLM\\Software\\Classes\\CLSID\\$powerpoint_class\\LocalServer32" /ve \
      /d "$program_windows /automation" /f "/reg:$bits" >/dev/null
  else
    wine reg add "$app_path" /ve /d "\"$program_windows\"" /f "/reg:$bits" >/dev/null
  fi
}

# snapshot NAME: the registry and the file tree, once Wine has saved the registry.
snapshot() {
  wineserver -w
  # HKCU whole, and HKCR's machine half (where Wine also puts per-user type libraries);
  # the rest of HKLM changes with every start of Wine's desktop and devices.
  { reg_lines HKCU "$WINEPREFIX/user.reg" "" 'Software\\Wine\\'
    reg_lines HKLM "$WINEPREFIX/system.reg" 'Software\\Classes\\' ""; } \
    | LC_ALL=C sort > "$work/$1.reg"
  (cd "$WINEPREFIX/drive_c" &&
     find . \( -path ./windows/temp -o -path "./users/*/Temp" \) -prune \
            -o -printf '%p %s\n') | LC_ALL=C sort > "$work/$1.files"
}

# same_state A B WHAT: the two snapshots are equal.
same_state() {
  local kind
  for kind in reg files; do
    if ! diff -u "$work/$1.$kind" "$work/$2.$kind" > "$work/$1-$2.$kind.diff"; then
      fail "$3: the ${kind/reg/registry} differs from $1 (diff $work/$1-$2.$kind.diff):"
      head -40 "$work/$1-$2.$kind.diff"
    fi
  done
}

uninstall_key='HKCU[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Vantorelle]'
has_line() { grep -Fxq -- "$2" "$work/$1.reg"; }
key_lines() { grep -F -- "$2" "$work/$1.reg" || true; }

# The files, the entry in the list of programs, and exactly one registered build (or none).
expect_installed() {
  local snap=$1 registered=$2 row name actual
  actual=$(cd "$install_dir" 2>/dev/null && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort)
  [ "$actual" = "$(expected_files "$registered")" ] || fail "$snap: installed files are"$'\n'"$actual"
  local folder=${install_dir_windows//\\/\\\\}
  local bytes kb
  bytes=$(find "$install_dir" -type f -printf '%s\n' | awk '{ s += $1 } END { print s }')
  kb=$(grep -F "$uninstall_key \"EstimatedSize\"=dword:" "$work/$snap.reg" | sed 's/.*dword://')
  kb=$((16#${kb:-0}))
  if [ "$kb" -lt $((bytes / 1024 - 16)) ] || [ "$kb" -gt $((bytes / 1024 + 16)) ]; then
    fail "$snap: EstimatedSize $kb KB for $bytes bytes"
  fi
  # Which of the parent keys this installation created depends on the prefix.
  local created
  created=$(grep -F "$uninstall_key \"CreatedKeys\"=dword:" "$work/$snap.reg" | sed 's/.*dword://')
  local expected_entry
  expected_entry=$(LC_ALL=C sort <<EOF
$uninstall_key
$uninstall_key "CreatedKeys"=dword:${created:-missing}
$uninstall_key "DisplayIcon"="$folder\\\\Uninstall.exe,0"
$uninstall_key "DisplayName"="Vantorelle"
$uninstall_key "DisplayVersion"="$version"
$uninstall_key "EstimatedSize"=dword:$(printf '%08x' "$kb")
$uninstall_key "InstallLocation"="$folder"
$uninstall_key "NoModify"=dword:00000001
$uninstall_key "NoRepair"=dword:00000001
$uninstall_key "Publisher"="Quillmere"
$uninstall_key "QuietUninstallString"="\\"$folder\\\\Uninstall.exe\\" /S"
$uninstall_key "RegisteredBuild"="$registered"
$uninstall_key "UninstallString"="\\"$folder\\\\Uninstall.exe\\""
EOF
)
  actual=$(key_lines "$snap" "$uninstall_key")
  [ "$actual" = "$expected_entry" ] || fail "$snap: the uninstall entry is"$'\n'"$actual"$'\n'"expected"$'\n'"$expected_entry"
  local module_folder=$folder registered_name=${registered%/x64}
  [ "$registered_name" = "$registered" ] || module_folder="$folder\\\\x64"
  for row in "${builds[@]}"; do
    name=${row%%|*}
    if [ "$name" = "$registered_name" ]; then
      has_line "$snap" "HKCU[Software\\\\Microsoft\\\\Office\\\\PowerPoint\\\\Addins\\\\$name.Vantorelle] \"LoadBehavior\"=dword:00000003" ||
        fail "$snap: $name is not in PowerPoint's add-in list"
      has_line "$snap" "HKCU[Software\\\\Classes\\\\CLSID\\\\{$(class_id "$name")}\\\\InprocServer32] @=\"$module_folder\\\\$name.dll\"" ||
        fail "$snap: $name's class is not registered to the installed module"
      has_line "$snap" "HKCU[Software\\\\Classes\\\\$name.Vantorelle\\\\CLSID] @=\"{$(class_id "$name")}\"" ||
        fail "$snap: $name's ProgID is not registered"
      grep -Fq "{$(library_id "$name")}" "$work/$snap.reg" || fail "$snap: $name's type library is not registered"
      grep -Fq "{$(interface_id "$name")}" "$work/$snap.reg" || fail "$snap: $name's interface is not registered"
    else
      ! grep -Fq -e "$name.Vantorelle" -e "{$(class_id "$name")}" -e "{$(library_id "$name")}" \
          -e "{$(interface_id "$name")}" "$work/$snap.reg" ||
        fail "$snap: $name is registered too"
    fi
  done
}

# run_setup EXPECTED_CODE ARGS...: the installer, silently.
run_setup() {
  local expected=$1 code=0
  shift
  wine "$setup" /S "$@" || code=$?
  [ "$code" -eq "$expected" ] || fail "VantorelleSetup.exe /S $* exited with $code, not $expected"
}

# The uninstaller as the list of programs starts it: it copies itself to the temporary
# folder and runs from there, so its end is awaited through Wine's server.
run_uninstaller() {
  [ -f "$install_dir/Uninstall.exe" ] || { fail "no uninstaller"; return; }
  wine "$install_dir/Uninstall.exe" /S || fail "the uninstaller failed to start"
  wineserver -w
}

# ---------------------------------------------------------------- scenarios
# install_and_remove NAME EXPECTED_CODE REGISTERED ARGS...: from the state in "before",
# install, check, uninstall, and find "before" again.
install_and_remove() {
  local name=$1 code=$2 registered=$3
  shift 3
  run_setup "$code" "$@"
  snapshot "$name-installed"
  expect_installed "$name-installed" "$registered"
  run_uninstaller
  snapshot "$name-removed"
  same_state before "$name-removed" "$name: after uninstalling"
}

# The stand-in's lifetime: it signals once it is up and ends when told.
stand_in_pid=
start_stand_in() {
  rm -f "$work/ready" "$work/stop"
  wine "$stand_in" "$(winepath -w "$work")\\ready" "$(winepath -w "$work")\\stop" "$@" &
  stand_in_pid=$!
  local tries=0
  until [ -f "$work/ready" ]; do
    sleep 0.2
    tries=$((tries + 1))
    if [ "$tries" -gt 150 ] || ! kill -0 "$stand_in_pid" 2>/dev/null; then
      fail "the PowerPoint stand-in did not start ($*)"
      return 1
    fi
  done
}
stop_stand_in() {
  : > "$work/stop"
  wait "$stand_in_pid" || fail "the PowerPoint stand-in ended with an error"
}

reset_machine
case $scenario in
  install-uninstall)
    step "PowerPoint 2003 planted: Addlet11 is installed and registered, then all removed"
    plant class:PowerPoint.Application.11
    snapshot before
    install_and_remove install 0 Addlet11
    ;;

  editions)
    # plants | the build registered (empty: none, the installer says so with exit code 5)
    while IFS='|' read -r plants build; do
      step "edition ${plants}: ${build:-nothing registered}"
      reset_machine
      # shellcheck disable=SC2086
      plant $plants
      snapshot before
      install_and_remove "edition-${build:-none}" "$([ -n "$build" ] && echo 0 || echo 5)" "$build"
    done <<'EOF'
class:PowerPoint.Application.14|Addlet14
class:powerpoint.application.12|Addlet12
class:PowerPoint.Application.9|Addlet09
user:10|Addlet10
user:9 user:14 user:11|Addlet14
class:PowerPoint.Application.16|Addlet14
class:PowerPoint.Application.15|Addlet14
user:12 user:15|Addlet14
user:14 user:16|Addlet14
class:PowerPoint.Application.17 user:16|
user:17|
class-key user:11|
EOF
    ;;

  fresh-prefixes)
    # The Office versions that one build serves beside its own, and the first that none
    # serves, each in a Wine prefix made for it alone.
    while IFS='|' read -r plants build; do
      export WINEPREFIX="$work/prefix-${plants//[:.]/-}"
      install_dir="$WINEPREFIX/drive_c/users/$user/AppData/Local/Vantorelle"
      step "a fresh prefix with ${plants}: ${build:-nothing registered}"
      wineboot -i >/dev/null 2>&1 || true
      wineserver -w
      # shellcheck disable=SC2086
      plant $plants
      snapshot before
      install_and_remove "fresh-${plants//[:.]/-}" "$([ -n "$build" ] && echo 0 || echo 5)" "$build"
      wineserver -k || true
      rm -rf "$WINEPREFIX"
    done <<'EOF'
class:PowerPoint.Application.15|Addlet14
class:PowerPoint.Application.16|Addlet14
class:PowerPoint.Application.17|
EOF
    ;;

  chosen-build)
    plant class:PowerPoint.Application.14
    snapshot before
    step "/BUILD=Addlet09 wins over the PowerPoint 2010 found"
    install_and_remove chosen 0 Addlet09 /BUILD=Addlet09
    step "/BUILD= in any letter case"
    install_and_remove chosen-lower-case 0 Addlet12 /BUILD=aDDLET12
    ;;

  unknown-build)
    plant class:PowerPoint.Application.11
    snapshot before
    for value in Addlet13 '' Addlet11x Vantorelle; do
      step "/BUILD=$value is refused and changes nothing"
      run_setup 4 "/BUILD=$value"
      snapshot refused
      same_state before refused "/BUILD=$value"
    done
    ;;

  no-powerpoint)
    step "no PowerPoint and no choice: installed, nothing registered, exit code 5"
    snapshot before
    install_and_remove no-powerpoint 5 ""
    ;;

  over-another-build)
    plant class:PowerPoint.Application.14
    snapshot before
    step "a fresh installation of Addlet14, for comparison"
    run_setup 0
    snapshot fresh
    run_uninstaller
    step "Addlet11 chosen, then PowerPoint 2010 found by the next installer"
    run_setup 0 /BUILD=Addlet11
    snapshot first
    expect_installed first Addlet11
    run_setup 0
    snapshot over
    expect_installed over Addlet14
    # Addlet11 unregistered, type library included: nothing tells the two apart.
    same_state fresh over "installing over Addlet11"
    run_uninstaller
    snapshot removed
    same_state before removed "after uninstalling"
    ;;

  update-keeps-build)
    snapshot before
    step "Addlet11 chosen where no PowerPoint is found; an update without a choice keeps it"
    run_setup 0 /BUILD=Addlet11
    snapshot first
    run_setup 0
    snapshot update
    expect_installed update Addlet11
    same_state first update "the update"
    run_uninstaller
    snapshot removed
    same_state before removed "after uninstalling"
    ;;

  powerpoint-running)
    plant class:PowerPoint.Application.11
    snapshot before
    for frame in PP11FrameClass PPTFrameClass PP9FrameClass; do
      step "PowerPoint's window ($frame) is open: exit code 3, nothing changed"
      start_stand_in --class "$frame" || continue
      run_setup 3
      stop_stand_in
      snapshot refused
      same_state before refused "with a $frame window"
    done

    step "a host holds the installed Addlet11 loaded: installer and uninstaller change nothing"
    run_setup 0
    snapshot installed
    if start_stand_in --load "$install_dir_windows\\Addlet11.dll"; then
      run_setup 3 /BUILD=Addlet14
      code=0
      # In place (_?=), so that its exit code is the uninstaller's own.
      wine "$install_dir/Uninstall.exe" /S "_?=$install_dir_windows" || code=$?
      [ "$code" -eq 3 ] || fail "the uninstaller exited with $code, not 3"
      stop_stand_in
      snapshot held
      same_state installed held "while the module is held"
    fi
    step "once the host is gone, the uninstaller removes everything"
    run_uninstaller
    snapshot removed
    same_state before removed "after uninstalling"
    ;;

  bitness)
    [ "$WINEARCH" = win64 ] || { echo "the scenario bitness runs in a 64-bit prefix"; exit 1; }
    # what | plants | exit code | the build registered | options
    while IFS='|' read -r what plants code registered options; do
      step "$what: ${registered:-nothing registered}"
      reset_machine
      # shellcheck disable=SC2086
      plant $plants
      snapshot before
      # shellcheck disable=SC2086
      install_and_remove "bitness-${registered//\//-}" "$code" "$registered" $options
    done <<'EOF'
a 32-bit PowerPoint 2010 on 64-bit Windows, its class in the 32-bit view|class:PowerPoint.Application.14 program:32:class:32|0|Addlet14|
a 64-bit PowerPoint 2010, its class in the 64-bit view|class:PowerPoint.Application.14 program:64:class:64|0|Addlet14/x64|
a 64-bit PowerPoint 2010 named by App Paths|class:PowerPoint.Application.14 program:64:app-path:64|0|Addlet14/x64|
a plain /BUILD= name takes the 64-bit PowerPoint's bitness|program:64:class:64|0|Addlet14/x64|/BUILD=Addlet14
a PowerPoint program of another machine type|class:PowerPoint.Application.14 program:64:class:arm|5||
a PowerPoint program that cannot be read|class:PowerPoint.Application.14 program:32:class:missing|5||
EOF
    step "/BUILD=Addlet11/x64, a bitness the build lacks, is refused and changes nothing"
    reset_machine
    plant class:PowerPoint.Application.14 program:64:class:64
    snapshot before
    run_setup 4 /BUILD=Addlet11/x64
    snapshot refused
    same_state before refused "/BUILD=Addlet11/x64"
    ;;

  *)
    echo "unknown scenario $scenario"
    exit 64
    ;;
esac

reset_machine
wineserver -w
if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "all checks passed"

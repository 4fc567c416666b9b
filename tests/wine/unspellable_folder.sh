#!/usr/bin/env bash
# The add-in installed in a folder that the ANSI code page cannot spell (a user name in
# another script): the test program, the stand-in dialog library and the language files
# beside it are copied into such a folder, and the insert command must still find and
# load the library, and show its messages in the language file's words.
#   unspellable_folder.sh TESTS_EXE DIALOG_DLL WORK_DIR
set -euo pipefail
tests=$1
dialog=$2
work=$3
source "$(dirname "$0")/../../scripts/wine-env.sh"

# Thai: in none of the code pages 1252, 936 and 950.
folder="$work/ทดสอบ"
rm -rf "$work"
mkdir -p "$folder"
cp "$tests" "$dialog" "$folder/"
cp -r "$(dirname "$0")/../../Languages" "$folder/"
LC_ALL=C.UTF-8 wine "$folder/$(basename "$tests")" \
  --gtest_filter='InsertCommandWinTest.*' --gtest_brief=1

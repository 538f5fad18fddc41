#!/usr/bin/env bash
# Proves that scenario_tool.exe, run under Wine, does what the Linux
# scenario_tool does: every command on the built-in texts and on texts of
# the check's own, in a folder with an accented name and with the texts
# named by accented paths. Each command runs once with each tool, from a
# copy of the same tree, with the same arguments; then
# - every file either wrote must be in both trees, byte for byte;
# - standard output and standard error must be the same once line ends and
#   path separators are set aside (the Windows tool joins the names it
#   makes to their folder with \\);
# - both must end with the same status.
# Then, on Windows alone: paths written with \ between accented folders,
# a package made without the Linux base beside the tool, and the help
# shown on a console whose code page is not UTF-8. Last, two recorded
# language-server sessions, given Windows file URIs, answered alike.
# One line per command. Called by scripts/check-windows.sh after it has
# built both tools (build/default, build/windows) and set up Wine; it can
# be run alone after it:
#
#   scripts/check-windows-tool.sh [WORK_FOLDER]
# Exits with the number of differences (0: none).
set -euo pipefail
cd "$(dirname "$0")/.."

export WINEPREFIX=${WINEPREFIX:-$PWD/build/wine-prefix} WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
# Wine reads the arguments it is given in the locale's character set.
export LC_ALL=C.UTF-8

linux_tool=$PWD/build/default/tools/scenario_tool
windows_build=$PWD/build/windows
linux_base=$PWD/build/default/src/app/scenario_package_base
for program in "$linux_tool" "$windows_build/tools/scenario_tool.exe" "$linux_base" \
  "$windows_build/src/app/scenario_package_base.exe"; do
  [ -x "$program" ] || [ -f "$program" ] || { echo "missing $program: build both first"; exit 1; }
done

# A prefix made or updated now says so on standard error: not in a command's.
timeout 600 wineboot -u >/dev/null 2>&1 || true

work=${1:-$(mktemp -d "${TMPDIR:-/tmp}/scenario-check-windows-tool-XXXXXX")}
rm -rf "$work"
mkdir -p "$work/windows-tool" "$work/linux" "$work/windows"
# The Windows tool as it is unpacked from its zip: both package bases beside it.
cp "$windows_build/tools/scenario_tool.exe" "$windows_build/src/app/scenario_package_base.exe" \
  "$linux_base" "$work/windows-tool/"
windows_tool=$work/windows-tool/scenario_tool.exe

place="Città di prova àèìòù"
own="testi propri è"
mkdir -p "$work/linux/$place/$own"

# A scenario of the check's own, in Windows-1252 with CR LF: 6 km, three
# stations (one with an accented name), one slow order, a curve.
cp1252_lines() { printf '%s\r\n' "$@" | iconv -f UTF-8 -t WINDOWS-1252; }
cp1252_lines '[generale]' 'lunghezza percorso, 6000' '[curve]' 'curvas2, 1200, 400' \
  '[pendenze]' 'pendenza, 0, 3' 'pendenza, 3000, -4' '[indicazioni]' \
  'cartello_indicatore, 2800, PIANO È QUI' '[fine]' >"$work/linux/$place/$own/Città_Valle_linea.txt"
cp1252_lines '[generale]' 'numero vetture, 3' 'percentuale massa frenata, 120' \
  'velocita, 0, 90' 'aderenza, 0, 90' \
  'stazione, 0, 8, 400, 0, 0, 0, 1, 1, 0, 4, 1, 1, 0, 7, 10, 0, COLLE ALTO' \
  'stazione, 3000, 12, 400, 0, 0, 0, 1, 1, 0, 4, 1, 1, 30, 7, 14, 0, CITTÀ' \
  'stazione, 6000, 2, 400, 0, 0, 0, 1, 1, 0, 4, 1, 1, 0, 7, 19, 0, VALLE BASSA' \
  'rallentamento, 2500, 30, 200, 0, 0, 0' '[fine]' >"$work/linux/$place/$own/Città_Valle_2417-.txt"
# The same run with a mistake: a station's position that is not a number.
sed 's/^stazione, 3000,/stazione, 3OOO,/' "$work/linux/$place/$own/Città_Valle_2417-.txt" \
  >"$work/linux/$place/$own/Città_Valle_9-.txt"
cp -a "$work/linux/$place" "$work/windows/"

# Line ends and path separators set aside; a JSON string holds \ as \\.
normalized() { tr -d '\r' <"$1" | sed -e 's#\\\\#/#g' -e 's#\\#/#g'; }

differences=0
# run_both NAME ARGUMENT...: the command in both trees, then the comparison.
run_both() {
  local name=$1 status_linux status_windows verdict=same
  shift
  (cd "$work/linux/$place" && "$linux_tool" "$@" >"$work/$name.linux.out" 2>"$work/$name.linux.err") &&
    status_linux=0 || status_linux=$?
  (cd "$work/windows/$place" &&
    timeout 300 wine "$windows_tool" "$@" >"$work/$name.windows.out" 2>"$work/$name.windows.err") &&
    status_windows=0 || status_windows=$?
  if [ "$status_linux" != "$status_windows" ]; then
    verdict="DIFFERENT exit status (Linux $status_linux, Windows $status_windows)"
  fi
  for stream in out err; do
    if ! cmp -s <(normalized "$work/$name.linux.$stream") <(normalized "$work/$name.windows.$stream"); then
      verdict="DIFFERENT standard $stream"
      diff <(normalized "$work/$name.linux.$stream") <(normalized "$work/$name.windows.$stream") |
        head -6 | sed 's/^/    /'
    fi
  done
  local files
  files=$(diff -r "$work/linux/$place" "$work/windows/$place" 2>&1 | head -3) || true
  if [ -n "$files" ]; then
    verdict="DIFFERENT files"
    printf '    %s\n' "$files"
  fi
  if [ "$verdict" = same ]; then
    printf 'same       %-22s (status %s, %d lines of output)\n' "$name" "$status_linux" \
      "$(cat "$work/$name.linux.out" "$work/$name.linux.err" | wc -l)"
  else
    printf '%-10s %s\n' "${verdict%% *}" "$name: ${verdict#* }"
    differences=$((differences + 1))
  fi
}

builtin_line="testi città/Velbrio_Dolvena_linea.txt"
builtin_run="testi città/Velbrio_Dolvena_30527-.txt"
builtin_id=(--line-id Velbrio_Dolvena --train 30527)
own_line="$own/Città_Valle_linea.txt"
own_run="$own/Città_Valle_2417-.txt"
own_id=(--line-id Città_Valle --train 2417)

run_both texts texts "testi città"
run_both texts-again texts "testi città"
run_both codes codes
run_both version --version
run_both check-builtin check "$builtin_line" "$builtin_run"
run_both check-builtin-json check "$builtin_line" "$builtin_run" --json
run_both check-own check "$own_line" "$own_run"
run_both check-own-json check "$own_line" "$own_run" --json
run_both check-mistake check "$own_line" "$own/Città_Valle_9-.txt"
run_both check-mistake-json check "$own_line" "$own/Città_Valle_9-.txt" --json
run_both compile-builtin compile "$builtin_line" "$builtin_run" "${builtin_id[@]}" --out "compilati è"
run_both compile-own compile "$own_line" "$own_run" "${own_id[@]}" --out "compilati è"
run_both compile-own-json compile "$own_line" "$own_run" "${own_id[@]}" --out "compilati json" --json
run_both compile-mistake compile "$own_line" "$own/Città_Valle_9-.txt" --line-id Città_Valle \
  --train 9 --out "compilati è"
run_both documents-builtin documents "$builtin_line" "$builtin_run" "${builtin_id[@]}" --out "documenti à"
run_both documents-own documents "$own_line" "$own_run" "${own_id[@]}" --out "documenti à" --json
run_both package-builtin package "$builtin_line" "$builtin_run" "${builtin_id[@]}" -o "pacchetti ò"
run_both package-own package "$own_line" "$own_run" "${own_id[@]}" -o "pacchetti ò"
run_both view-builtin view "compilati è" "${builtin_id[@]}" -o "vista è.html"
run_both view-own view "compilati è" "${own_id[@]}" -o "compilati è/vista ù.html"
run_both dump-own dump "compilati è/Città_Valle_2417.sim"
run_both plot-own plot "compilati è" "${own_id[@]}" -o "compilati è/disegno.svg"
# Paths written the Windows way, with \ between accented folder names:
# the folders are made and the texts written into them, then read back.
nested='annidata è\città'
# Both commands' output is kept, to show which one failed and why.
(cd "$work/windows/$place" && timeout 300 wine "$windows_tool" texts "$nested" >"$work/nested.out" 2>&1 &&
  timeout 300 wine "$windows_tool" check "$nested\Velbrio_Dolvena_linea.txt" \
    "$nested\Velbrio_Dolvena_30527-.txt" >>"$work/nested.out" 2>&1) && nested_status=0 || nested_status=$?
if [ "$nested_status" = 0 ] &&
  cmp -s "$work/windows/$place/annidata è/città/Velbrio_Dolvena_linea.txt" \
    "$work/linux/$place/testi città/Velbrio_Dolvena_linea.txt" &&
  cmp -s "$work/windows/$place/annidata è/città/Velbrio_Dolvena_30527-.txt" \
    "$work/linux/$place/testi città/Velbrio_Dolvena_30527-.txt"; then
  echo "same       texts and check on ${nested}"
else
  echo "DIFFERENT  texts and check on ${nested} (status $nested_status)"
  tail -n 5 "$work/nested.out" | sed 's/^/    /'
  differences=$((differences + 1))
fi

# Without the Linux base beside it the Windows tool still makes the
# Windows package, and says what it left out.
mkdir "$work/windows-only"
cp "$windows_tool" "$work/windows-tool/scenario_package_base.exe" "$work/windows-only/"
(cd "$work/windows/$place" && timeout 300 wine "$work/windows-only/scenario_tool.exe" package \
  "$own_line" "$own_run" "${own_id[@]}" -o "solo windows" >"$work/windows-only.out" 2>&1) &&
  alone_status=0 || alone_status=$?
if [ "$alone_status" = 0 ] &&
  cmp -s "$work/windows/$place/solo windows/Città_Valle_2417_installer.exe" \
    "$work/linux/$place/pacchetti ò/Città_Valle_2417_installer.exe" &&
  [ ! -e "$work/windows/$place/solo windows/Città_Valle_2417_installer" ] &&
  grep -q "^nessun installatore per Linux: manca scenario_package_base" "$work/windows-only.out"; then
  echo "same       package without the Linux base (the Windows package alone, said so)"
else
  echo "DIFFERENT  package without the Linux base (status $alone_status)"
  head -3 "$work/windows-only.out" | sed 's/^/    /'
  differences=$((differences + 1))
fi

# On a console the messages go through WriteConsoleW: run on a terminal
# (a pseudo-terminal of script's, which Wine makes the program's console)
# whose code page is 850, not UTF-8, the help's accented letters must reach
# it as the characters they are. Written as UTF-8 bytes they would show as
# two characters each. The console's cursor movements are taken out first.
if command -v script >/dev/null; then
  (cd "$work/windows/$place" && timeout 300 script -qec \
    "wine cmd /c 'chcp 850 >nul & $windows_tool --help'" /dev/null >"$work/console.out" 2>&1) || true
  sed -e 's/\x1b\[K//g' -e 's/\x1b\[[0-9]*C/ /g' -e 's/\x1b\[[0-9;?]*[A-Za-z]//g' \
    "$work/console.out" >"$work/console.text"
  if grep -q "modificati né cancellati" "$work/console.text"; then
    echo "same       console               (code page 850: the help's accented letters shown as such)"
  else
    echo "DIFFERENT  console: the help on a console does not show \"modificati né cancellati\""
    grep -a "modificati" "$work/console.text" | head -2 | sed 's/^/    /'
    differences=$((differences + 1))
  fi
fi
# The language server: recorded sessions of tests/lsp/transcripts sent to
# `scenario_tool.exe lsp` under Wine and to the Linux `scenario_tool lsp`,
# over the built-in texts in "testi città" of each tree. The Windows tool
# is given Windows file URIs of the drive Wine maps the folder to, accented
# letters percent-encoded: in features as file:///Z:/..., in diagnostics
# with the drive letter small and its colon encoded, as Visual Studio Code
# writes them (file:///z%3A/...). The line text of features is read from
# the disk through its URI. The replies must be the same message for
# message once each tool's URI of the folder is set aside, and both must
# end with the same status.
cat >"$work/lsp_session.py" <<'PYTHON'
import json, pathlib, subprocess, sys
sys.path.insert(0, sys.argv[1])
from run_transcript import messages_of, session_bytes
transcript, root, command = pathlib.Path(sys.argv[2]), sys.argv[3], sys.argv[4:]
texts = {}
for key, name in (("${LINE_TEXT}", "Velbrio_Dolvena_linea.txt"),
                  ("${RUN_TEXT}", "Velbrio_Dolvena_30527-.txt")):
    content = pathlib.Path(name).read_bytes().decode("cp1252")
    texts[key] = json.dumps(content, ensure_ascii=False)[1:-1]
session = session_bytes(transcript.read_text(encoding="utf-8"), {"${ROOT}": root, **texts})
run = subprocess.run(command + ["lsp", "--debounce", "600000"], input=session,
                     capture_output=True, timeout=300)
for message in messages_of(run.stdout):
    print(json.dumps(message, ensure_ascii=False, sort_keys=True).replace(root, "${ROOT}"))
print("exit %d" % run.returncode)
PYTHON
lsp_folder="testi città"
repository=$PWD
linux_root="file://$(python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1]))' \
  "$work/linux/$place/$lsp_folder")"
windows_path=$(cd "$work/windows/$place" && winepath -w "$lsp_folder" 2>/dev/null | tr -d '\r')
for transcript in features diagnostics; do
  drive=${windows_path:0:1}:
  if [ "$transcript" = diagnostics ]; then
    drive="$(tr 'A-Z' 'a-z' <<<"${windows_path:0:1}")%3A"
  fi
  windows_root="file:///$drive$(python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1]))' \
    "$(tr '\\' '/' <<<"${windows_path:2}")")"
  (cd "$work/linux/$place/$lsp_folder" && python3 "$work/lsp_session.py" "$repository/tests/lsp" \
    "$repository/tests/lsp/transcripts/$transcript.in" "$linux_root" "$linux_tool") \
    >"$work/lsp-$transcript.linux" 2>&1 || true
  (cd "$work/windows/$place/$lsp_folder" && python3 "$work/lsp_session.py" "$repository/tests/lsp" \
    "$repository/tests/lsp/transcripts/$transcript.in" "$windows_root" timeout 300 wine "$windows_tool") \
    >"$work/lsp-$transcript.windows" 2>&1 || true
  if cmp -s "$work/lsp-$transcript.linux" "$work/lsp-$transcript.windows" &&
    [ "$(grep -c . "$work/lsp-$transcript.linux")" -gt 2 ]; then
    printf 'same       lsp %-18s (%d messages; %s...)\n' "$transcript" \
      "$(($(wc -l <"$work/lsp-$transcript.linux") - 1))" "${windows_root:0:14}"
  else
    echo "DIFFERENT  lsp $transcript: the language server's replies"
    { diff "$work/lsp-$transcript.linux" "$work/lsp-$transcript.windows" || true; } |
      cut -c1-300 | head -6 | sed 's/^/    /'
    differences=$((differences + 1))
  fi
done

written=$(find "$work/linux/$place" -type f | wc -l)
echo "scenario_tool.exe: $differences commands differ; $written files in the tree compared"
exit "$differences"

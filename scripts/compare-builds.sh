#!/usr/bin/env bash
# Runs every scenario_tool command with the tool of two builds (default:
# build/default and build/debug, both built) on the built-in scenario and
# on a faulty one, and compares what each writes: standard output and
# error, exit status and every file, byte for byte. The packages are
# compared by the files they install, since each build's package base is
# its own program. Prints one line per difference and exits nonzero on any.
#
#   scripts/compare-builds.sh [BUILD_A BUILD_B]
set -euo pipefail
cd "$(dirname "$0")/.."
a=$(realpath "${1:-build/default}")
b=$(realpath "${2:-build/debug}")
work=$(mktemp -d "${TMPDIR:-/tmp}/scenario-compare-XXXXXX")
# KEEP=1 keeps the folder of the runs, to look at.
[ -n "${KEEP:-}" ] && echo "runs in $work" || trap 'rm -rf "$work"' EXIT

# run NAME TOOL ARGS...: runs in $work/NAME/<side>, keeping what it prints.
run_in() {
  local side=$1 name=$2 tool=$3
  shift 3
  local folder="$work/$side/$name"
  mkdir -p "$folder"
  cp -r "$work/texts/." "$folder/"
  # A command that runs for minutes is stuck: it ends, and its status tells.
  (cd "$folder" && set +e; timeout 300 "$tool" "$@" >stdout.txt 2>stderr.txt; echo $? >status.txt)
}

mkdir -p "$work/texts"
"$a/tools/scenario_tool" texts "$work/texts" >/dev/null
printf '[generale]\r\nlunghezza percorso, -5\r\nsegnale, x\r\n' >"$work/texts/Rotta_linea.txt"
printf 'corsa sconosciuta\r\n' >"$work/texts/Rotta_1-.txt"
L=Velbrio_Dolvena_linea.txt
R=Velbrio_Dolvena_30527-.txt
ID=(--line-id Velbrio_Dolvena --train 30527)
commands=(
  "help|--help"
  "version|--version"
  "codes|codes"
  "unknown|disegna"
  "texts|texts nuovi"
  "check|check $L $R"
  "check_json|check $L $R --json"
  "check_faulty|check Rotta_linea.txt Rotta_1-.txt"
  "check_faulty_json|check Rotta_linea.txt Rotta_1-.txt --json"
  "compile|compile $L $R ${ID[*]} --out out"
  "compile_json|compile $L $R ${ID[*]} --out out --json"
  "compile_faulty|compile Rotta_linea.txt Rotta_1-.txt --line-id Rotta --train 1 --json"
  "documents|documents $L $R ${ID[*]} --out docs"
  "documents_json|documents $L $R ${ID[*]} --out docs --json"
  "package|package $L $R ${ID[*]} -o pacchetto"
)
for side in a b; do
  build=$([ $side = a ] && echo "$a" || echo "$b")
  for entry in "${commands[@]}"; do
    read -r -a words <<<"${entry#*|}"
    run_in $side "${entry%%|*}" "$build/tools/scenario_tool" "${words[@]}"
  done
  # What compile wrote, read back by every command that reads binary files.
  compiled="$work/$side/compile/out"
  for entry in "dump_table|dump $compiled/Velbrio_Dolvena_30527.sim" \
    "dump_cells|dump $compiled/Velbrio_Dolvena_30527.dat --json" \
    "dump_plan|dump $compiled/Velbrio_Dolvena_linea.dat --all" \
    "plot|plot $compiled ${ID[*]} -o picture.svg" \
    "view|view $compiled ${ID[*]} -o page.html"; do
    read -r -a words <<<"${entry#*|}"
    run_in $side "${entry%%|*}" "$build/tools/scenario_tool" "${words[@]}"
  done
  # The packaged installer, run in an empty folder of its own.
  installed="$work/$side/package/installed"
  mkdir -p "$installed"
  cp "$work/$side/package/pacchetto/Velbrio_Dolvena_30527_installer" "$installed/"
  (cd "$installed" && ./Velbrio_Dolvena_30527_installer </dev/null >/dev/null 2>&1; echo $? >status.txt)
  rm "$installed/Velbrio_Dolvena_30527_installer" "$work/$side/package/pacchetto/"*
  # The paths each side printed name its own folder.
  find "$work/$side" -name 'std*.txt' -exec sed -i "s|$work/$side|WORK|g" {} +
done

differences=$(diff -r "$work/a" "$work/b" || true)
if [ -n "$differences" ]; then
  echo "$differences"
  exit 1
fi
echo "the two builds write the same for every command ($(find "$work/a" -type f | wc -l) files)"

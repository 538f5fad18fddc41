#!/usr/bin/env bash
# Measures the project's four speed ratios, each two processes timed side by
# side in one run of the bench (their runs interleaved at random), and prints
# them first, each with its bar and whether it is met:
#   1. the installer in an empty folder against one cp of the six files it
#      leaves (bar 1.3);
#   2. scenario_tool compile of the generated 1000 km texts into an empty
#      folder against one cp of the three files it writes (bar 2.0);
#   3. scenario_tool check of those texts with 100 faults planted in the run
#      text against scenario_tool compile --write-on-error of the same texts
#      (bar 2.0);
#   4. the same with the 15 faults planted in the line text (bar 2.0).
# Then the table of doc/performance.md: a package of the built-in scenario,
# the installer's files written in-process, memorizza_percorso on generated
# lines of 10, 100 and 1000 km against writing its three files' bytes, its
# peak memory against the size of what it writes, and the check.
#
#   scripts/bench.sh [--runs=N] [Google Benchmark flags]
#   scripts/bench.sh --ratios [--runs=N]   (the four ratios and the language server alone)
#   scripts/bench.sh --view                (the view's opening time alone)
#   scripts/bench.sh --lsp                 (the language server's time alone)
#
# Then times the language server from an edit of one text to the
# diagnostics of both texts published, on the built-in and the generated
# 1000 km scenario, clean and with faults planted in the run or in the line,
# for an edit of the run text and of the line text (the debounce time
# aside; target: 50 ms at 1000 km). Then opens the interactive view of the
# generated 1000 km scenario in headless Chromium and times it from the
# start of the navigation to the end of the page's first drawing (target:
# under 2 s).
#
# Installs what it needs on a fresh Debian machine (the build tools, Google
# Benchmark, Chromium, node and the browser tests' node modules; not the
# browser's with --ratios or --lsp). Every file of the measurements goes to
# one folder on the project's disk, removed at the end. Google Benchmark's
# own report is kept in build/default/bench-report.txt.
set -euo pipefail
cd "$(dirname "$0")/.."

command_line="$*"
mode=all
bench_arguments=()
for argument in "$@"; do
  case "$argument" in
    --ratios | --view | --lsp) mode=${argument#--} ;;
    *) bench_arguments+=("$argument") ;;
  esac
done

scripts/install-packages.sh cmake make g++ libgtest-dev libgmock-dev libbenchmark-dev
[ "$mode" = ratios ] || [ "$mode" = lsp ] || tests/browser/install.sh

cmake --preset default >/dev/null
cmake --build --preset default --target scenario_bench scenario_tool scenario_installer \
  scenario_lsp_latency >/dev/null

# The language server: from a change to its published diagnostics.
lsp_latency() {
  build/default/bench/scenario_lsp_latency 10 |
    while IFS=$'\t' read -r name edited rounds median slowest; do
      printf 'Language server, %s, an edit of the %s text: both texts'"'"' diagnostics in %.1f ms (median of %s, slowest %.1f ms)\n' \
        "$name" "$([ "$edited" = linea ] && echo line || echo run)" "$median" "$rounds" "$slowest"
    done
}
if [ "$mode" = lsp ]; then
  lsp_latency
  exit 0
fi

work=$(mktemp -d "$PWD/build/default/bench-work-XXXXXX")
trap 'rm -rf "$work"' EXIT
if [ "$mode" != view ]; then
  report=build/default/bench-report.txt
  load_before=$(cut -d' ' -f1-3 /proc/loadavg)
  [ "$mode" = ratios ] && bench_arguments+=(--ratios)
  if ! build/default/bench/scenario_bench --work="$work" "${bench_arguments[@]}" 2>"$report"; then
    tail -n 20 "$report" >&2
    exit 1
  fi
  echo
  echo "Command: scripts/bench.sh${command_line:+ $command_line}"
  echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')," \
    "$(df -T "$work" | awk 'NR == 2 { print $2 }') file system;" \
    "load average before: $load_before, after: $(cut -d' ' -f1-3 /proc/loadavg)"
  echo
  lsp_latency
fi
[ "$mode" = ratios ] && exit 0

# The view of the generated 1000 km scenario: its files written as the
# installer writes them, the page made by scenario_tool, then opened five
# times, each in a new tab.
view="$work/view-1000km"
mkdir -p "$view"
build/default/bench/scenario_peak_memory "$view" 1000000 >/dev/null
build/default/tools/scenario_tool view "$view" --line-id Linea_Generata --train 10000 \
  -o "$view/Linea_Generata_10000.html" >/dev/null
read -r page_bytes times < <(node tests/browser/measure_view.js "$view/Linea_Generata_10000.html" 5)
median=${times##* }
verdict="met"
[ "$median" -lt 2000 ] || verdict="missed"
echo "View of the 1000 km scenario: page of $page_bytes bytes, opened in ${times% *} ms;" \
  "median $median ms, target of under 2000 ms $verdict"

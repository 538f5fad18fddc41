#!/usr/bin/env bash
# Checks what scripts/dist.sh made in dist/: installs the .deb on this
# machine (dpkg -i; removed again at the end), then the installed tool
# answers --version, man finds its manual page, bash completes
# "scenario_tool ch" to "check", and it packages the built-in scenario,
# whose Linux package, run, writes the six files; the zip holds the
# Windows programs and the guide; each .vsix holds its grammars, client,
# encoding default and its own system's scenario_tool
# (editors/vscode/check_vsix.py). Needs root (or sudo) for dpkg.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh man-db bash-completion unzip python3

version=$(sed -n 's/.*kToolVersion = "\([0-9.]*\)".*/\1/p' tools/tool_version.h)
deb=dist/scenario-tool_${version}_amd64.deb
zip=dist/scenario-tool-${version}-windows-x64.zip
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
problems=0
fail() {
  echo "FAILED: $*"
  problems=$((problems + 1))
}

work=$(mktemp -d "${TMPDIR:-/tmp}/scenario-check-dist-XXXXXX")
trap '$sudo dpkg -r scenario-tool >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

echo "installing $deb..."
$sudo dpkg -i "$deb" >/dev/null
dpkg-deb -f "$deb" Depends | sed 's/^/depends on: /'
answer=$(scenario_tool --version)
[ "$answer" = "scenario_tool $version" ] || fail "scenario_tool --version says '$answer'"
echo "$answer"
page=$(man -w scenario_tool 2>&1) || fail "man -w scenario_tool: $page"
echo "manual page: $page"
completed=$(bash -c '
  source /usr/share/bash-completion/bash_completion
  __load_completion scenario_tool 2>/dev/null || _completion_loader scenario_tool
  function=$(complete -p scenario_tool | sed -n "s/.*-F \([^ ]*\) .*/\1/p")
  COMP_WORDS=(scenario_tool ch) COMP_CWORD=1 COMP_LINE="scenario_tool ch" COMP_POINT=16
  "$function" scenario_tool ch scenario_tool
  echo "${COMPREPLY[*]}"')
[ "$completed" = check ] || fail "bash completes 'scenario_tool ch' to '$completed'"
echo "scenario_tool ch<TAB>: $completed"
(
  cd "$work"
  scenario_tool texts testi >/dev/null
  scenario_tool package testi/Velbrio_Dolvena_linea.txt testi/Velbrio_Dolvena_30527-.txt \
    --line-id Velbrio_Dolvena --train 30527 -o pacchetti
  mkdir simulatore && cp pacchetti/Velbrio_Dolvena_30527_installer simulatore/
  cd simulatore && ./Velbrio_Dolvena_30527_installer 2>/dev/null
) || fail "the installed tool did not make and run a package of the built-in scenario"
written=$(find "$work/simulatore" -type f ! -name '*_installer' | wc -l)
[ "$written" -eq 6 ] || fail "the package wrote $written files, not 6"
[ -f "$work/pacchetti/Velbrio_Dolvena_30527_installer.exe" ] ||
  fail "the installed tool made no Windows package (scenario_package_base.exe missing from the .deb)"
echo "the installed tool packaged the built-in scenario; its package wrote $written files"

listing=$(unzip -Z1 "$zip")
for name in scenario_tool.exe scenario_package_base.exe scenario_installer.exe \
  scenario_package_base authors_guide.md scenario_texts.xml; do
  grep -q "/$name\$" <<<"$listing" || fail "$zip does not hold $name"
done
echo "$zip: $(wc -l <<<"$listing") files"

for target in linux-x64 win32-x64; do
  python3 editors/vscode/check_vsix.py "dist/scenario-texts-$target-$version.vsix" "$target" ||
    problems=$((problems + 1))
done

if [ "$problems" -ne 0 ]; then
  echo "FAILED: $problems problems in dist/"
  exit 1
fi
echo "OK: the .deb installs and works, the zip and both extensions hold what they must"

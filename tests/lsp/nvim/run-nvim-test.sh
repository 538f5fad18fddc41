#!/usr/bin/env bash
# Neovim, headless, as the language server's client: opens the built-in
# texts (written by scenario_tool texts into a fresh folder) with the set-up
# of editors/nvim and runs session_test.lua. Skipped (status 77 for CTest),
# saying so, where Neovim is missing; .ci/run installs it.
#
#   tests/lsp/nvim/run-nvim-test.sh SCENARIO_TOOL
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if ! command -v nvim >/dev/null; then
  echo "skipped: nvim is missing (Debian: apt-get install neovim)"
  exit 77
fi
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
"$1" texts "$folder" >/dev/null
export SCENARIO_TOOL="$1" SCENARIO_FOLDER="$folder" SCENARIO_EDITORS="$here/../../../editors/nvim"
# The view page goes to the temporary folder: the test's own.
export XDG_STATE_HOME="$folder/state" XDG_CACHE_HOME="$folder/cache" TMPDIR="$folder"
timeout 120 nvim --headless -u NONE -i NONE -n -c "luafile $here/session_test.lua"

#!/usr/bin/env bash
# Runs the VS Code protocol session against scenario_tool lsp, or skips it
# (status 77 for CTest), saying what is missing: node, or the node modules
# (npm ci in this folder; .ci/run does it).
#
#   tests/lsp/node/run-node-test.sh SCENARIO_TOOL
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if ! command -v node >/dev/null; then
  echo "skipped: node is missing (Debian: apt-get install nodejs npm)"
  exit 77
fi
if [ ! -d "$here/node_modules/vscode-languageserver-protocol" ]; then
  echo "skipped: vscode-languageserver-protocol is missing (npm ci in $here)"
  exit 77
fi
exec node "$here/session_test.js" "$1"

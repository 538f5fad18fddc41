#!/usr/bin/env bash
# The grammars tested on the annotated samples in test/: each "^" or "<-"
# line names the scopes the characters above it must have. Skipped (77),
# saying so, where node or the node modules are missing
# (editors/vscode/install.sh installs them).
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
runner=$here/node_modules/.bin/vscode-tmgrammar-test
if ! command -v node >/dev/null; then
  echo "skipped: node is not installed (editors/vscode/install.sh)"
  exit 77
fi
if [ ! -x "$runner" ]; then
  echo "skipped: the node modules are not installed (editors/vscode/install.sh)"
  exit 77
fi
cd "$here" && "$runner" -g syntaxes/scenario-line.tmLanguage.json \
  -g syntaxes/scenario-run.tmLanguage.json 'test/*.txt'

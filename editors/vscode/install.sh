#!/usr/bin/env bash
# Installs what the extension's tests and packages need on a Debian
# machine: node and npm (unless a node is there already), and the node
# modules package-lock.json fixes: vscode-languageclient, which the
# extension carries, @vscode/vsce, which packages it, and
# vscode-tmgrammar-test, which tests its grammars.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
packages=()
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
((${#packages[@]} == 0)) || "$here/../../scripts/install-packages.sh" "${packages[@]}"
if [ ! -x "$here/node_modules/.bin/vsce" ] || [ ! -x "$here/node_modules/.bin/vscode-tmgrammar-test" ]; then
  (cd "$here" && npm ci --no-audit --no-fund >/dev/null)
fi

#!/usr/bin/env bash
# Installs what the language server's client tests need on a Debian
# machine: Neovim, node and npm (unless a node is there already), and the
# protocol modules of node/ as its package-lock.json fixes them.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
packages=(neovim)
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
"$here/../../scripts/install-packages.sh" "${packages[@]}"
if [ ! -d "$here/node/node_modules/vscode-languageserver-protocol" ]; then
  (cd "$here/node" && npm ci --no-audit --no-fund >/dev/null)
fi

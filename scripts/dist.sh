#!/usr/bin/env bash
# Makes everything authors install into dist/:
#   scenario-tool_VERSION_amd64.deb     the tool, both package bases, its
#                                       manual page and bash completion (Debian)
#   scenario-tool-VERSION-windows-x64.zip   scenario_tool.exe, both package
#                                       bases, the installer and the guide
#   scenario-texts-linux-x64-VERSION.vsix   the VS Code extension with the
#   scenario-texts-win32-x64-VERSION.vsix   scenario_tool of each system
# Installs what it needs (MinGW-w64, dpkg-dev, node and the extension's
# modules), builds the Linux tool (build/default) and the Windows one
# (build/windows), then packs. scripts/check-dist.sh checks the result.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh cmake make g++ mingw-w64 dpkg-dev file python3
editors/vscode/install.sh

version=$(sed -n 's/.*kToolVersion = "\([0-9.]*\)".*/\1/p' tools/tool_version.h)
extension_version=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["version"])' \
  editors/vscode/package.json)
if [ "$version" != "$extension_version" ]; then
  echo "the extension's version ($extension_version) is not the tool's ($version):" \
    "editors/vscode/package.json"
  exit 1
fi

programs=(scenario_tool scenario_package_base scenario_installer)
echo "building the Windows programs (MinGW-w64)..."
cmake --preset windows >/dev/null
cmake --build --preset windows --target "${programs[@]}" >/dev/null
echo "building the Linux programs..."
cmake --preset default >/dev/null
cmake --build --preset default --target "${programs[@]}" >/dev/null

mkdir -p dist
rm -f dist/scenario-tool_* dist/scenario-tool-* dist/scenario-texts-*
# Each build's CPack holds the other's package base when it is built
# (packaging/CMakeLists.txt): the Linux one goes first for the zip.
(cd build/default && cpack -G DEB >/dev/null)
(cd build/windows && cpack -G ZIP >/dev/null)

# One extension per system, each carrying that system's scenario_tool.
server=editors/vscode/server
trap 'rm -rf "$server"' EXIT
for target in linux-x64 win32-x64; do
  rm -rf "$server" && mkdir "$server"
  if [ "$target" = linux-x64 ]; then
    install -m 755 -s build/default/tools/scenario_tool "$server/"
  else
    install -m 755 build/windows/tools/scenario_tool.exe "$server/"
  fi
  (cd editors/vscode && node_modules/.bin/vsce package --target "$target" \
    --allow-missing-repository --skip-license \
    -o "../../dist/scenario-texts-$target-$version.vsix" >/dev/null)
done

ls -l dist/

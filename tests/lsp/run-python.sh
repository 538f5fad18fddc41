#!/usr/bin/env bash
# Runs a python3 script of the language server's tests, or skips it (status
# 77 for CTest), saying so, where python3 is missing.
set -euo pipefail
if ! command -v python3 >/dev/null; then
  echo "skipped: python3 is missing (Debian: apt-get install python3)"
  exit 77
fi
exec python3 "$@"

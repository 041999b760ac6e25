#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
# Until the window exists the program is its command-line tool.
exec build/tools/vantorel2d-cli "${@:-help}"

#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
# Without a display Qt would fail with a message about its platform plugin;
# say what is missing instead, before anything is built.
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
    echo "vantorel2d: no display to show the window on (DISPLAY is not set): run 'xvfb-run bash scripts/run.sh', or use the command-line tool build/tools/vantorel2d-cli" >&2
    exit 1
fi
bash scripts/build.sh
exec build/app/vantorel2d "$@"

#!/usr/bin/env bash
# Installs what is missing, builds the Release editor into build/ and starts it.
#   scripts/run.sh [project.qlrdoc]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"

headless=0
case "${1:-}" in --help|-h|--version|-v|--qr|--export) headless=1 ;; esac
if [ $headless -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "quillora-qr: no display (DISPLAY and WAYLAND_DISPLAY are unset); start it inside a desktop session." >&2
    exit 1
fi

qlr_install_missing "${QLR_BUILD_PACKAGES[@]}"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQLR_BUILD_TESTS=OFF >/dev/null
cmake --build "$root/build" -j2
exec "$root/build/quillora-qr" "$@"

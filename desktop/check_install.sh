#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop needs: the program and
# its GUI part, the help page beside it, the menu entry (valid), the icons, and that *.qlrdoc
# files are of type application/x-quillora-project, which the editor's entry opens.
#   check_install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

env -u DESTDIR cmake --install "$build" --prefix "$prefix" >/dev/null
share="$prefix/share"

[ -x "$prefix/bin/quillora-qr" ] || fail "program not installed"
"$prefix/bin/quillora-qr" --version | grep -q "^quillora-qr " || fail "installed program does not run"
# The installed program finds its GUI part: the export runs there and names the missing project.
set +e
exported=$("$prefix/bin/quillora-qr" --export "$prefix/out.png" "$prefix/missing.qlrdoc" 2>&1)
set -e
grep -q "missing.qlrdoc" <<< "$exported" || fail "installed program does not load its GUI part: $exported"
grep -q 'lang="ru"' "$share/quillora-qr/help/quillora_qr.html" || fail "help page missing"
grep -q 'lang="en"' "$share/quillora-qr/help/quillora_qr_en.html" || fail "English help page missing"
for size in 16 48 256; do
    png="$share/icons/hicolor/${size}x${size}/apps/quillora-qr.png"
    [ -s "$png" ] || fail "icon $size missing"
    head -c 8 "$png" | od -An -tx1 | grep -q "89 50 4e 47" || fail "icon $size is not a PNG"
done
[ -s "$share/icons/hicolor/48x48/mimetypes/application-x-quillora-project.png" ] || fail "file type icon missing"

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$share/applications/quillora-qr.desktop" || fail "desktop entry invalid"
fi
# The install refreshed the caches of the prefix: the type is known by its glob, and the editor's
# entry is the application for it.
[ -f "$share/mime/application/x-quillora-project.xml" ] || fail "MIME type not in the database"
grep -q "application/x-quillora-project:\*\.qlrdoc" "$share/mime/globs2" || fail "glob not registered"
grep -q "^application/x-quillora-project=quillora-qr.desktop;" "$share/applications/mimeinfo.cache" \
    || fail "entry not registered for the type"
echo "desktop integration installed and registered"

#!/usr/bin/env bash
# Installs what is missing, builds Release into build-package/ for the prefix /usr (the GUI part
# in Debian's library folder /usr/lib/<triplet>/quillora-qr/) and makes the Debian package dist/quillora-qr_<version>_<arch>.deb with CPack, then shows what lintian says
# of it. Install it with: sudo apt install ./dist/quillora-qr_<version>_<arch>.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
qlr_install_missing "${QLR_BUILD_PACKAGES[@]}" "${QLR_PACKAGE_PACKAGES[@]}"

build="$root/build-package"
# Debian's build flags with every hardening option (stack protector, fortified functions,
# read-only relocations bound at start-up); no debugging information, the package is stripped.
cd "$root"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQLR_BUILD_TESTS=OFF \
      -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
      -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" \
      -DQLR_BUILD_BENCH=OFF -DQLR_SANITIZE=OFF -DCMAKE_INSTALL_PREFIX=/usr \
      -DCMAKE_INSTALL_LIBDIR="lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)" \
      -DQLR_UPDATE_DESKTOP_CACHES=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"

rm -rf "$build/cpack"
(cd "$build" && cpack -G DEB -B "$build/cpack")
mkdir -p "$root/dist"
debs=("$build"/cpack/quillora-qr_*.deb)
cp "${debs[@]}" "$root/dist/"
for deb in "${debs[@]}"; do
    echo "dist/$(basename "$deb")"
    # Findings are shown, not fatal: the package is made either way.
    lintian --info "$root/dist/$(basename "$deb")" || true
done

# Debian 12 packages the project needs; sourced by run.sh and test.sh.
QLR_BUILD_PACKAGES=(cmake ninja-build g++ pkg-config ccache qt6-base-dev qt6-image-formats-plugins
                    qt6-translations-l10n qt6-l10n-tools qt6-tools-dev
                    libqrencode-dev libpng-dev libzxing-dev libzbar-dev libgl-dev fonts-dejavu-core
                    fonts-symbola qt6-svg-dev libsodium-dev glabels-data libqpdf-dev libzip-dev)
QLR_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
                   desktop-file-utils shared-mime-info poppler-utils ghostscript zlib1g-dev
                   dpkg-dev file appstream groff-base time)
# scripts/package.sh: making the Debian package and checking it.
QLR_PACKAGE_PACKAGES=(dpkg-dev file lintian appstream desktop-file-utils)

# Installs every package of the given list that is not installed yet (through sudo when not root).
qlr_install_missing() {
    local missing=()
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

#!/usr/bin/env bash
# Makes the Debian package from a build folder with CPack and checks it as a user gets it: its
# files and control fields, the program run from the unpacked files, the manual pages against
# --help (every option appears), the bash completion for a few prefixes, and the AppStream
# metadata and desktop entry through their validators. The package of the test build is for
# this check only; scripts/package.sh makes the real one from a Release build.
#   check_package.sh BUILD_DIR
# Exits with 77 (skipped) when a tool to make or read a Debian package is missing.
set -euo pipefail
build=$1
for tool in cpack dpkg-deb dpkg-shlibdeps file; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (apt-get install dpkg-dev file)"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The package. gzip instead of xz: the test build's binaries are large and only read back here.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" \
      -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; echo "FAIL: cpack" >&2; exit 1; }
debs=("$work"/out/quillora-qr_*_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: no quillora-qr_VERSION_ARCH.deb" >&2; exit 1; }
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
[[ $(basename "$deb") == "quillora-qr_${version}_$(dpkg-deb -f "$deb" Architecture).deb" ]] \
    || fail "package file name $(basename "$deb")"

# Its files: everything the program needs under /usr, no desktop caches (the triggers of
# shared-mime-info, desktop-file-utils and the icon theme build those on the user's machine).
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/files"
# The GUI part lies in the library folder of the build, /usr/lib/<triplet>/ for the Release one.
grep -qE '^/usr/lib/([a-z0-9_]+-[a-z0-9_-]+/)?quillora-qr/quillora-qr-gui\.so$' "$work/files" \
    || fail "package lacks the GUI part quillora-qr/quillora-qr-gui.so"
for f in /usr/bin/quillora-qr \
         /usr/share/applications/quillora-qr.desktop /usr/share/mime/packages/quillora-qr.xml \
         /usr/share/icons/hicolor/48x48/apps/quillora-qr.png \
         /usr/share/icons/hicolor/256x256/mimetypes/application-x-quillora-project.png \
         /usr/share/quillora-qr/help/quillora_qr.html /usr/share/quillora-qr/help/quillora_qr_en.html \
         /usr/share/man/man1/quillora-qr.1.gz /usr/share/man/ru/man1/quillora-qr.1.gz \
         /usr/share/bash-completion/completions/quillora-qr \
         /usr/share/metainfo/org.quillora.quillora_qr.metainfo.xml \
         /usr/share/doc/quillora-qr/copyright /usr/share/doc/quillora-qr/changelog.gz; do
    grep -qxF "$f" "$work/files" || fail "package lacks $f"
done
if grep -E '^/usr/local|/mime/mime\.cache$|/mime/globs|mimeinfo\.cache$|icon-theme\.cache$' "$work/files"; then
    fail "package holds files of another prefix or desktop caches (above)"
fi
depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6core6 libqt6widgets6 fonts-dejavu-core glabels-data; do
    [[ $depends == *"$d"* ]] || fail "Depends lacks $d: $depends"
done

# The program runs from the unpacked files and finds its GUI part beside them.
root="$work/root"
dpkg-deb -x "$deb" "$root"
program="$root/usr/bin/quillora-qr"
[[ $("$program" --version) == "quillora-qr $version" ]] || fail "--version of the packaged program"
set +e
exported=$("$program" --export "$work/out.png" "$work/missing.qlrdoc" 2>&1)
set -e
[[ $exported == *missing.qlrdoc* ]] || fail "packaged program does not load its GUI part: $exported"

# The manual pages: every option and mode that --help names, in the same language, and the
# sections beyond the table. groff warns about anything it cannot format.
for lang in en ru; do
    page="$root/usr/share/man/man1/quillora-qr.1.gz"
    [ "$lang" = ru ] && page="$root/usr/share/man/ru/man1/quillora-qr.1.gz"
    zcat "$page" >"$work/page.$lang"
    sed -e 's/\\-/-/g' -e 's/\\f[BIR]//g' "$work/page.$lang" >"$work/text.$lang"
    LANGUAGE=$lang "$program" --help >"$work/help.$lang"
    grep -oE '(^|[][ ,(|])--?[a-z][a-z-]*' "$work/help.$lang" | grep -oE -- '-.*' | sort -u >"$work/options.$lang"
    [ "$(wc -l <"$work/options.$lang")" -ge 20 ] || fail "--help ($lang) names too few options"
    while read -r option; do
        grep -qE -- "(^|[^a-z-])$option([^a-z-]|$)" "$work/text.$lang" \
            || fail "manual page ($lang) lacks $option"
    done <"$work/options.$lang"
    for word in QUILLORA_KEY QUILLORA_DEFAULT_KEY /share/quillora-qr/help/ \
                "quillora-qr --verify card.qlrdoc" '^3$'; do
        grep -qE -- "$word" "$work/text.$lang" || fail "manual page ($lang) lacks $word"
    done
    if command -v groff >/dev/null; then
        warnings=$(groff -man -Tutf8 -K utf8 -ww -z "$work/page.$lang" 2>&1)
        [ -z "$warnings" ] || fail "groff ($lang): $warnings"
    fi
done
grep -q '^\.SH EXIT STATUS' "$work/page.en" || fail "English page has no EXIT STATUS"
grep -q '^\.SH КОДЫ ВЫХОДА' "$work/page.ru" || fail "Russian page has no exit codes"

# The completion: what Tab offers after a few prefixes, in a folder of sample files.
mkdir -p "$work/files.d/sub"
touch "$work/files.d/card.qlrdoc" "$work/files.d/logo.png" "$work/files.d/staff.csv" \
      "$work/files.d/notes.txt" "$work/files.d/BIG.PNG" "$work/files.d/staff.xlsx" \
      "$work/files.d/people.vcf"
completions() { # the words offered for the command line "$1", the cursor at its end
    (cd "$work/files.d" && bash -c '
        source "$1"
        read -ra COMP_WORDS <<<"$2"
        [[ $2 == *" " ]] && COMP_WORDS+=("")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1)) COMP_LINE=$2 COMP_POINT=${#2}
        _quillora_qr
        printf "%s\n" "${COMPREPLY[@]}" | LC_ALL=C sort | tr "\n" " "' \
        _ "$root/usr/share/bash-completion/completions/quillora-qr" "$1")
}
check_completion() {
    local got
    got=$(completions "$1")
    [[ $got == "$2 " ]] || fail "completion of \"$1\": got \"$got\", expected \"$2\""
}
check_completion "quillora-qr --le" "--level"
check_completion "quillora-qr --level " "H L M Q"
check_completion "quillora-qr --qr w" "wifi"
check_completion "quillora-qr --qr --page L" "Legal Letter"
check_completion "quillora-qr --export x.pdf card.qlrdoc --encoding " "utf-8 windows-1251"
check_completion "quillora-qr --export x.pdf card.qlrdoc --merge " "people.vcf staff.csv staff.xlsx sub"
check_completion "quillora-qr --delimiter " "\\, \\; tab"
check_completion "quillora-qr --qr link -o " "BIG.PNG logo.png sub"
check_completion "quillora-qr " "card.qlrdoc sub"
check_completion "quillora-qr -- c" "card.qlrdoc"
check_completion "quillora-qr -- --" ""
check_completion "quillora-qr --dpi " ""
# "--level=": bash makes "=" a word of its own when COMP_WORDBREAKS holds it, else one word.
check_completion "quillora-qr --level =" "H L M Q"
check_completion "quillora-qr --level = M" "M"
check_completion "quillora-qr --level=" "H L M Q"

# The metadata and the desktop entry as installed.
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml \
        || fail "appstreamcli validate"
    grep -q '<launchable type="desktop-id">quillora-qr.desktop</launchable>' \
         "$root"/usr/share/metainfo/*.metainfo.xml || fail "metainfo does not launch the desktop entry"
    grep -q "<release version=\"$version\"" "$root"/usr/share/metainfo/*.metainfo.xml \
        || fail "metainfo has no release $version"
else
    echo "note: appstreamcli missing, metadata not validated (apt-get install appstream)"
fi
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$root/usr/share/applications/quillora-qr.desktop" || fail "desktop entry"
fi

[ "$failures" -eq 0 ] || exit 1
echo "package $(basename "$deb") checked"

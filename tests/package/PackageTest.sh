#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root (no dpkg database, no
# root rights) and checks what a user of the installed package gets: the files
# in their places, dependencies from the binaries, the programs answering
# --help and --version, a new document made from the installed templates, the
# desktop program starting offscreen with its settings in the user's config
# folder, the manual pages, the desktop entry and the AppStream metainfo, the
# data files' MIME type, the entry as GIO loads it, the licence, and lintian's
# verdict on the package.
#
#   PackageTest.sh BUILD_DIR SOURCE_DIR VERSION PROGRAMS
#
# PROGRAMS: the programs this build makes, comma-separated.
set -euo pipefail

build=$1
source=$2
version=$3
IFS=, read -r -a programs <<<"$4"

appId=org.mv8273.mv8273
work=$build/package-test
root=$work/root
home=$work/home
files=$work/files

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
step() { echo "-- $*"; }
has_program() {
    local p
    for p in "${programs[@]}"; do [[ $p == "$1" ]] && return 0; done
    return 1
}

# The installed programs run with a bare environment: they must find their data
# by themselves, and the user's files go below the scratch home.
run_installed() {
    env -i HOME="$home" XDG_RUNTIME_DIR="$work/runtime" PATH=/usr/bin:/bin LC_ALL=C.UTF-8 \
        QT_QPA_PLATFORM=offscreen "$@"
}

rm -rf "$work"
mkdir -p "$work/out" "$root" "$home" "$files"
mkdir -m 700 "$work/runtime"

step "building the package"
if ! cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack" >&2
    exit 1
fi
shopt -s nullglob
debs=("$work/out"/*.deb)
shopt -u nullglob
if [[ ${#debs[@]} -ne 1 ]]; then
    echo "FAIL: expected one .deb in $work/out, found ${#debs[@]}" >&2
    exit 1
fi
deb=${debs[0]}
arch=$(dpkg --print-architecture)
[[ $(basename "$deb") == "mv8273_${version}-1_${arch}.deb" ]] || fail "package file name $(basename "$deb")"

step "control fields"
[[ $(dpkg-deb -f "$deb" Package) == mv8273 ]] || fail "Package field"
[[ $(dpkg-deb -f "$deb" Version) == "${version}-1" ]] || fail "Version field"
[[ $(dpkg-deb -f "$deb" Section) == hamradio ]] || fail "Section field"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
wanted=(libc6 libstdc++6 libqt6core6)
has_program mv8273 && wanted+=(libqt6gui6 libqt6widgets6)
for lib in "${wanted[@]}"; do
    # shlibdeps writes "name (>= version)"
    grep -Eq "(^|, )${lib//+/\\+}( |,|$)" <<<"$depends" || fail "Depends lacks $lib"
done
if has_program mv8273; then
    # The platform plugin the program starts with (X11), whichever package holds it,
    # must come with the package even without recommended packages.
    plugin_owner=$(dpkg-query -S '*/qt6/plugins/platforms/libqxcb.so' 2>/dev/null | head -n 1 | cut -d: -f1)
    if [[ -z $plugin_owner ]]; then
        fail "no installed package holds the Qt xcb platform plugin"
    else
        grep -Eq "(^|, )${plugin_owner}( |,|$)" <<<"$depends" || fail "Depends lacks $plugin_owner (the platform plugin)"
    fi
fi

step "contents"
dpkg-deb -x "$deb" "$root"
dpkg-deb -c "$deb" | awk '{print $6}' >"$work/contents.txt"
if grep -Ev '^\./(usr(/|$)|$)' "$work/contents.txt"; then fail "files outside /usr"; fi
data=usr/share/mv8273
expected=(
    "$data/Version.ini"
    "$data/language/mysetup.ini"
    "$data/V700/Init/0_LN-7373.dat"
    "$data/V700/Init/0_LN-7373_New.dat"
    "$data/V700/Init/1_LN-7373.dat"
    "$data/V700/Init/1_LN-7373_New.dat"
    "$data/V700/plans/0_10 m FM.csv"
    "$data/V700/plans/0_10 m calling frequencies.csv"
    "$data/V700/plans/1_12 m calling frequencies.csv"
    "$data/V700/plans/README.md"
    usr/share/doc/mv8273/README.md
    usr/share/doc/mv8273/user-guide.md
    usr/share/doc/mv8273/copyright
    usr/share/doc/mv8273/changelog.Debian.gz
)
for p in "${programs[@]}"; do
    expected+=("usr/bin/$p" "usr/share/man/man1/$p.1.gz")
done
if has_program mv8273; then
    expected+=(
        "$data/V700/PIC/BK_1.jpg"
        "$data/V700/PIC/BK_2.jpg"
        "usr/share/applications/$appId.desktop"
        "usr/share/metainfo/$appId.metainfo.xml"
        "usr/share/mime/packages/$appId.xml"
        usr/share/icons/hicolor/scalable/apps/mv8273.svg
    )
    for n in 16 22 24 32 48 64 128 256; do
        expected+=("usr/share/icons/hicolor/${n}x${n}/apps/mv8273.png")
    done
fi
for f in "${expected[@]}"; do
    [[ -f $root/$f ]] || fail "missing /$f"
done
for p in "${programs[@]}"; do
    [[ -x $root/usr/bin/$p ]] || fail "/usr/bin/$p is not executable"
    file -b "$root/usr/bin/$p" | grep -q ', stripped' || fail "/usr/bin/$p is not stripped"
done
for n in 16 22 24 32 48 64 128 256; do
    png=$root/usr/share/icons/hicolor/${n}x${n}/apps/mv8273.png
    [[ -f $png ]] || continue
    file -b "$png" | grep -q "PNG image data, $n x $n," || fail "$png is not a ${n}x${n} PNG"
done

step "dependencies of every library the programs load"
for p in "${programs[@]}"; do
    bin=$root/usr/bin/$p
    [[ -f $bin ]] || continue
    for soname in $(readelf -d "$bin" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
        path=$(ldd "$bin" | awk -v n="$soname" '$1 == n {print $3}')
        owner=""
        for candidate in "$path" "${path#/usr}" "/usr$path"; do
            owner=$(dpkg-query -S "$candidate" 2>/dev/null | head -n 1 | cut -d: -f1) && [[ -n $owner ]] && break
        done
        if [[ -z $owner ]]; then
            fail "$p needs $soname, which no installed package holds"
        elif ! grep -Eq "(^|, )${owner//+/\\+}( |,|$)" <<<"$depends"; then
            fail "$p needs $soname of $owner, which Depends lacks"
        fi
    done
done

step "mv8273-cli"
cli=$root/usr/bin/mv8273-cli
out=$(run_installed "$cli" --version) || fail "mv8273-cli --version exit status"
[[ $out == "mv8273-cli $version" ]] || fail "mv8273-cli --version printed '$out'"
run_installed "$cli" --help >"$work/cli-help.txt" || fail "mv8273-cli --help exit status"
grep -q '^Exit status' "$work/cli-help.txt" || fail "mv8273-cli --help documents no exit status"
status=0
run_installed "$cli" no-such-command 2>/dev/null || status=$?
[[ $status -eq 2 ]] || fail "an unknown command exits with $status, not 2"
for band in 0 1; do
    doc=$files/new$band.dat
    run_installed "$cli" new --band $band -o "$doc" || fail "mv8273-cli new --band $band"
    [[ -f $doc && $(stat -c %s "$doc") -eq 18863 ]] || fail "new --band $band: not an 18863-byte data file"
    [[ $(head -c 4 "$doc" 2>/dev/null) == V700 ]] || fail "new --band $band: no version tag"
    run_installed "$cli" show "$doc" >/dev/null || fail "mv8273-cli show of the new band $band document"
done
# The new document comes from the installed template: a template planted in the
# unpacked tree shows up in the output.
template=$root/$data/V700/Init/0_LN-7373_New.dat
cp "$template" "$work/template.orig"
cp "$files/new1.dat" "$template"
run_installed "$cli" new --band 0 -o "$files/planted.dat" || fail "mv8273-cli new with a planted template"
cmp -s "$files/planted.dat" "$files/new0.dat" && fail "mv8273-cli new ignores the installed template"
cp "$work/template.orig" "$template"
# The installed channel plans are found and listed.
run_installed "$cli" new --plan list >"$work/plans.txt" || fail "mv8273-cli new --plan list"
grep -q "^10 m FM " "$work/plans.txt" || fail "new --plan list does not list the installed plan 10 m FM"
run_installed "$cli" new --plan "10 m FM" -o "$files/plan.dat" || fail "mv8273-cli new --plan"

if has_program mv8273-sim; then
    step "mv8273-sim"
    sim=$root/usr/bin/mv8273-sim
    out=$(run_installed "$sim" --version) || fail "mv8273-sim --version exit status"
    [[ $out == "mv8273-sim $version" ]] || fail "mv8273-sim --version printed '$out'"
    run_installed "$sim" --help >"$work/sim-help.txt" || fail "mv8273-sim --help exit status"
    status=0
    run_installed "$sim" --no-such-option 2>/dev/null || status=$?
    [[ $status -eq 2 ]] || fail "mv8273-sim with an unknown option exits with $status, not 2"
fi

if has_program mv8273; then
    step "mv8273"
    gui=$root/usr/bin/mv8273
    out=$(run_installed "$gui" --version) || fail "mv8273 --version exit status"
    [[ $out == "mv8273 $version" ]] || fail "mv8273 --version printed '$out'"
    run_installed "$gui" --help >"$work/gui-help.txt" || fail "mv8273 --help exit status"
    # A first start offscreen that closes its main window as soon as it is shown:
    # the user's settings file is made from the installed copy, and the window
    # placement is stored on the way out.
    run_installed timeout --kill-after=10 300 "$gui" --close-when-shown >"$work/gui-start.log" 2>&1 || {
        cat "$work/gui-start.log" >&2
        fail "mv8273 --close-when-shown exit status"
    }
    settings=$home/.config/mv8273/mysetup.ini
    if [[ -f $settings ]]; then
        for key in $(sed -n 's/^\([A-Za-z]*\)=.*/\1/p' "$root/$data/language/mysetup.ini"); do
            grep -q "^$key=" "$settings" || fail "the user's settings file lacks $key of the installed copy"
        done
        grep -q '^IsFirstRun=0' "$settings" || fail "the first start is not recorded in the user's settings file"
    else
        fail "the first start did not create ~/.config/mv8273/mysetup.ini"
    fi
    cmp -s "$root/$data/language/mysetup.ini" "$source/resources/mysetup.ini" ||
        fail "the first start changed the installed settings file"
    grep -q '^MainWidth=' "$home/.config/mv8273/mv8273.conf" 2>/dev/null ||
        fail "the window placement is not in ~/.config/mv8273/mv8273.conf"
fi

step "manual pages"
# The text of a page without formatting and without line-end hyphenation.
page_text() { gzip -dc "$1" | groff -man -Tutf8 -rLL=300n -rHY=0 -P-cbou 2>/dev/null; }
# Every option and command a program lists must be in its page.
check_page_lists() {
    local page=$1 helpFile=$2 word
    page_text "$page" >"$work/page.txt"
    for word in $(grep -Eo -- '(^| |\[)--?[a-z][a-z-]*' "$helpFile" | tr -d ' [' | sort -u); do
        grep -qF -- "$word" "$work/page.txt" || fail "$(basename "$page") does not mention $word"
    done
}
for p in "${programs[@]}"; do
    page=$root/usr/share/man/man1/$p.1.gz
    [[ -f $page ]] || continue
    warnings=$(gzip -dc "$page" | LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z 2>&1 || true)
    [[ -z $warnings ]] || fail "$p.1: $warnings"
    grep -q 'EXIT STATUS' <(page_text "$page") || fail "$p.1 has no EXIT STATUS section"
done
if [[ -f $work/cli-help.txt ]]; then
    # The overview and each command's own help.
    cp "$work/cli-help.txt" "$work/cli-all-help.txt"
    for command in $(awk '/^Commands:/ {on = 1; next} on && /^  [a-z]/ {print $1} /^$/ {on = 0}' "$work/cli-help.txt"); do
        page_text "$root/usr/share/man/man1/mv8273-cli.1.gz" | grep -qE "(^| )$command( |$)" ||
            fail "mv8273-cli.1 does not describe the command $command"
        run_installed "$cli" "$command" --help >>"$work/cli-all-help.txt" 2>&1 ||
            fail "mv8273-cli $command --help exit status"
    done
    check_page_lists "$root/usr/share/man/man1/mv8273-cli.1.gz" "$work/cli-all-help.txt"
fi
[[ -f $work/sim-help.txt ]] && check_page_lists "$root/usr/share/man/man1/mv8273-sim.1.gz" "$work/sim-help.txt"
[[ -f $work/gui-help.txt ]] && check_page_lists "$root/usr/share/man/man1/mv8273.1.gz" "$work/gui-help.txt"

step "desktop entry and metainfo"
if has_program mv8273; then
    desktop=$root/usr/share/applications/$appId.desktop
    metainfo=$root/usr/share/metainfo/$appId.metainfo.xml
else
    # No desktop program in this build: the files it would install.
    desktop=$source/packaging/$appId.desktop
    metainfo=$source/packaging/$appId.metainfo.xml
fi
desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate $metainfo"
grep -q '^Name\[zh_CN\]=' "$desktop" || fail "the desktop entry has no Chinese name"
grep -q '^Comment\[zh_CN\]=' "$desktop" || fail "the desktop entry has no Chinese comment"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo lists no release $version"
if has_program mv8273; then
    # The entry, the metainfo and the icon as a software centre finds them together.
    appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
    exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    [[ -x $root/usr/bin/$exec ]] || fail "the desktop entry starts '$exec', which the package lacks"
fi

if has_program mv8273; then
    step "data files from the desktop"
    grep -Eq '^Exec=mv8273 %f$' "$desktop" || fail "the desktop entry does not pass the file (%f)"
    grep -q '^MimeType=application/x-mv8273-data;$' "$desktop" || fail "the desktop entry names no MIME type"
    mime=$root/usr/share/mime/packages/$appId.xml
    grep -q '<match type="string" offset="0" value="V700"/>' "$mime" || fail "the MIME type has no V700 magic"
    # The type as the desktop finds it: a data file is known by its contents,
    # another program's .dat file is not claimed.
    mkdir -p "$work/mime/mime/packages"
    cp "$mime" "$work/mime/mime/packages/"
    if update-mime-database "$work/mime/mime" >"$work/mime.log" 2>&1; then
        grep -q '^application/x-mv8273-data$' "$work/mime/mime/types" || fail "the MIME database lacks the type"
        if command -v gio >/dev/null; then
            head -c 512 /dev/urandom >"$files/other.dat"
            type_of() { XDG_DATA_DIRS="$work/mime:/usr/share" gio info -a standard::content-type "$1" | sed -n 's/.*content-type: //p'; }
            [[ $(type_of "$files/new0.dat") == application/x-mv8273-data ]] || fail "a data file is not of the MIME type"
            [[ $(type_of "$files/other.dat") != application/x-mv8273-data ]] || fail "another .dat file is claimed"
        fi
    else
        cat "$work/mime.log" >&2
        fail "update-mime-database refuses the MIME type"
    fi
    # The entry as a GLib-based desktop loads it: GIO refuses a whole entry whose
    # TryExec names no program, so it would give no menu item and no file
    # association. Only the scratch root's share folder is looked at, its caches
    # made there; the user's folders are the scratch home's.
    step "the desktop entry through GIO"
    share=$root/usr/share
    update-mime-database "$share/mime" >"$work/gio-mime.log" 2>&1 || fail "update-mime-database $share/mime"
    update-desktop-database "$share/applications" >"$work/gio-desktop.log" 2>&1 ||
        fail "update-desktop-database $share/applications"
    mkdir -p "$work/xdg-config"
    run_gio() {
        env -i HOME="$home" XDG_RUNTIME_DIR="$work/runtime" XDG_DATA_HOME="$home/.local/share" \
            XDG_CONFIG_HOME="$home/.config" XDG_CONFIG_DIRS="$work/xdg-config" XDG_DATA_DIRS="$share" \
            PATH="$root/usr/bin:/usr/bin:/bin" LC_ALL=C.UTF-8 "$@"
    }
    run_gio python3 - "$share/applications/$appId.desktop" <<'PYTHON' || fail "GIO does not load the desktop entry"
import sys
import gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio
try:
    info = Gio.DesktopAppInfo.new_from_filename(sys.argv[1])
except TypeError:  # the constructor gave nothing
    info = None
if info is None:
    sys.exit("GIO refused " + sys.argv[1])
if "application/x-mv8273-data" not in info.get_supported_types():
    sys.exit("the entry names no application/x-mv8273-data")
if not info.supports_files():
    sys.exit("the entry takes no file")
PYTHON
    run_gio gio mime application/x-mv8273-data >"$work/gio-mime.txt" 2>&1 || fail "gio mime exit status"
    grep -q "$appId.desktop" "$work/gio-mime.txt" || {
        cat "$work/gio-mime.txt" >&2
        fail "gio mime application/x-mv8273-data does not name $appId.desktop"
    }

    # A data file given on the command line opens (its name in the caption is
    # the GUI test's part) and the program still closes normally.
    run_installed timeout --kill-after=10 300 "$gui" --close-when-shown "$files/new0.dat" >"$work/gui-open.log" 2>&1 ||
        fail "mv8273 FILE.dat --close-when-shown exit status"
fi

step "licence"
[[ -f $source/LICENSE ]] && grep -q 'GNU GENERAL PUBLIC LICENSE' "$source/LICENSE" || fail "no GPL LICENSE at the root"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$root/usr/share/doc/mv8273/copyright" || fail "the copyright file is not machine-readable"
grep -q '^License: GPL-3+' "$root/usr/share/doc/mv8273/copyright" || fail "the copyright file names no GPL-3+"

step "lintian"
if command -v lintian >/dev/null; then
    lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || {
        cat "$work/lintian.log" >&2
        fail "lintian reports errors"
    }
    cat "$work/lintian.log"
else
    fail "lintian is not installed (scripts/deps.sh installs it)"
fi

if [[ $failures -ne 0 ]]; then
    echo "$failures check(s) failed; the scratch root is $root" >&2
    exit 1
fi
echo "The package $(basename "$deb") passed."

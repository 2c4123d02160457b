#!/usr/bin/env bash
# Screenshots of the program's windows under a virtual X display, into
# build/screenshots/ (English and Chinese main window, port dialog, progress
# window, both About windows, print list, language dialog, radio information,
# optional features and local information, channel window in both languages
# as opened, with a tone list editor open, and with rows selected and their
# context menu open, in the Dark and Light themes with the theme menu, Find
# and the user guide), and the first start of the program at 1280x800 and
# 1920x1080 in both languages; then every window as it fits the screen, in both languages, at 1280x800 and at double scale on a
# 1920x1080 screen (fit-1280x800-*.png, fit-scale2-*.png).
# Usage: scripts/screenshots.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
if [ ! -x "$build/tools/mv8273-tour" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$build" -j"$(nproc)" --target mv8273-tour mv8273
fi
out="$build/screenshots"
mkdir -p "$out"

# Runs inside the virtual display: the tour announces each scene and waits for a line.
cat > "$out/.tour.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
tour="$1"; programs="$2"; out="$3"; shift 3
coproc TOUR { "$tour" "$programs" "$@" 2>/dev/null; }
pid="$TOUR_PID"
while IFS= read -r line <&"${TOUR[0]}"; do
  case "$line" in
    "SCENE "*)
      name="${line#SCENE }"
      import -window root "$out/$name.png"
      echo "$out/$name.png"
      echo next >&"${TOUR[1]}"
      ;;
  esac
done
wait "$pid" 2>/dev/null || true
INNER
chmod +x "$out/.tour.sh"
xvfb-run -a -s "-screen 0 1280x800x24" "$out/.tour.sh" "$build/tools/mv8273-tour" "$build/root/V700" "$out"
xvfb-run -a -s "-screen 0 1280x800x24" "$out/.tour.sh" "$build/tools/mv8273-tour" "$build/root/V700" "$out" \
  --fit 1280x800
QT_SCALE_FACTOR=2 xvfb-run -a -s "-screen 0 1920x1080x24" "$out/.tour.sh" "$build/tools/mv8273-tour" \
  "$build/root/V700" "$out" --fit scale2
rm -f "$out/.tour.sh"

# The first start as a new user meets it (no saved placement, a fresh settings
# file) at two screen sizes in both languages: first-start-<lang>-<size>.png.
first="$(mktemp -d)"
trap 'rm -rf "$first"' EXIT
for lang in 1 2; do
  for size in 1280x800 1920x1080; do
    rm -rf "$first/root" "$first/home"
    cp -a "$build/root" "$first/root"
    mkdir -p "$first/home"
    printf '[language]\nIsFirstRun=0\nCurrentLanguage=%s\ncomPort=1\nHandshaking=0\nStopBit=1\n' "$lang" \
      >"$first/root/language/mysetup.ini"
    name="first-start-$([ "$lang" = 1 ] && echo en || echo zh)-$size.png"
    HOME="$first/home" XDG_CONFIG_HOME="$first/home/.config" \
      xvfb-run -a -s "-screen 0 ${size}x24" bash -c '
        "$1" & pid=$!
        sleep 4
        import -window root "$2"
        kill "$pid"' _ "$first/root/V700/mv8273" "$out/$name"
    echo "$out/$name"
  done
done

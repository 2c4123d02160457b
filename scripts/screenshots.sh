#!/usr/bin/env bash
# Screenshots of the program's windows under a virtual X display, into
# build/screenshots/ (English and Chinese main window, port dialog, progress
# window, both About windows, print list, language dialog, radio information,
# optional features and local information, channel window in both languages
# as opened, with a tone list editor open, and with rows selected and their
# context menu open).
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
tour="$1"; programs="$2"; out="$3"
coproc TOUR { "$tour" "$programs" 2>/dev/null; }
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
rm -f "$out/.tour.sh"

#!/usr/bin/env bash
# The printed report's pages as PNG files to look at, English and Chinese, in
# build/report-pages/: the print tests' document (groups A, C and E) printed
# by mv8273-cli print, each page rendered with pdftoppm.
# Usage: scripts/report-pages.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
out="$build/report-pages"
cmake --build "$build" -j2 --target mv8273-cli mv_test_e2e_print
rm -rf "$out"
MV_REPORT_OUT="$out" "$build/tests/mv_test_e2e_print" --gtest_filter='PrintCliTest.ChineseCaptions*' >/dev/null
cli="$build/root/V700/mv8273-cli"
"$cli" print "$out/club.dat" --pdf "$out/report-en.pdf" --lang en 2>/dev/null
"$cli" print "$out/club.dat" --pdf "$out/report-zh.pdf" --lang zh 2>/dev/null
for lang in en zh; do
  pdftoppm -r 80 -png "$out/report-$lang.pdf" "$out/report-$lang"
done
ls "$out"/*.png

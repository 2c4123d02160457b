#!/usr/bin/env bash
# Builds the libFuzzer harnesses (clang, AddressSanitizer + UndefinedBehaviorSanitizer,
# core library only) in build-fuzz/ and runs them one after the other.
#
#   scripts/fuzz.sh --smoke                 # every harness a few seconds on its seeds (scripts/test.sh)
#   scripts/fuzz.sh --runs 1000000          # every harness for a million inputs
#   scripts/fuzz.sh --time 3600 decode_image  # one harness for an hour
#   scripts/fuzz.sh --make-seeds            # remake the seed corpora in tests/fuzz/
#
# A long run keeps what it learns in build-fuzz/corpus/<harness>/ (seeded from
# tests/fuzz/<harness>/) and a finding in build-fuzz/findings/. Harnesses run one
# at a time on one core. Exit status 0 means no finding.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=smoke
limit=""
harnesses=()
while [ $# -gt 0 ]; do
  case "$1" in
    --smoke) mode=smoke ;;
    --runs) mode=runs; limit="$2"; shift ;;
    --time) mode=time; limit="$2"; shift ;;
    --make-seeds) mode=seeds ;;
    -h|--help) sed -n '2,13p' "$0"; exit 0 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) harnesses+=("$1") ;;
  esac
  shift
done

build=build-fuzz
cmake -S . -B "$build" -DMV_FUZZ=ON -DMV_BUILD_GUI=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null

if [ "$mode" = seeds ]; then
  "$build/fuzz/mv_fuzz_seeds" tests/fuzz
  echo "Seeds written to tests/fuzz/."
  exit 0
fi

if [ ${#harnesses[@]} -eq 0 ]; then
  for f in "$build"/fuzz/mv_fuzz_*; do
    name="$(basename "$f")"
    name="${name#mv_fuzz_}"
    [ "$name" = seeds ] || harnesses+=("$name")
  done
fi

# The longest input each harness needs: a data file and a bit more, an
# identification reply and an image, a whole document as JSON, a recovery copy
# (two records), channel lists of a few groups, otherwise short texts and reply
# streams.
max_len() {
  case "$1" in
    open_datafile) echo 19000 ;;
    decode_image) echo 8300 ;;
    json_import) echo 40000 ;;
    recovery_copy) echo 38000 ;;
    own_csv_import|chirp_import|clipboard_paste) echo 16384 ;;
    *) echo 4096 ;;
  esac
}

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p "$build/findings" "$build/smoke"
status=0
for h in "${harnesses[@]}"; do
  bin="$build/fuzz/mv_fuzz_$h"
  seeds="tests/fuzz/$h"
  [ -x "$bin" ] || { echo "no harness $h" >&2; exit 2; }
  args=(-max_len="$(max_len "$h")" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix="$build/findings/$h-")
  [ -f "fuzz/dict/$h.dict" ] && args+=(-dict="fuzz/dict/$h.dict")
  case "$mode" in
    smoke)
      # Seeds are read, never written: new inputs go to a scratch folder.
      work="$(mktemp -d)"
      args+=(-seed=1 -max_total_time=3 -runs=200000 "$work" "$seeds") ;;
    runs)
      work="$build/corpus/$h"; mkdir -p "$work"
      args+=(-runs="$limit" "$work" "$seeds") ;;
    time)
      work="$build/corpus/$h"; mkdir -p "$work"
      args+=(-max_total_time="$limit" "$work" "$seeds") ;;
  esac
  # A smoke run logs apart, so that it never writes into the log of a long run.
  if [ "$mode" = smoke ]; then log="$build/smoke/$h.log"; else log="$build/findings/$h.log"; fi
  if "$bin" "${args[@]}" >"$log" 2>&1; then
    runs="$(grep -ao 'Done [0-9]* runs in [0-9]* second' "$log" | tail -1)"
    echo "fuzz $h: ${runs:-done}, no finding"
  else
    echo "fuzz $h: FINDING (see $log)"
    tail -40 "$log"
    status=1
  fi
  [ "$mode" = smoke ] && rm -rf "$work"
done
exit $status

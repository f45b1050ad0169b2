#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer) into
# build-fuzz/ and runs every target at once, each for SECONDS (default 60) at a low priority.
# fuzz.sh [SECONDS] [TARGET...]   (targets: dictionary catalogue scene preferences driver hostile-store)
# Each target's corpus grows in build-fuzz/corpus/<target>, seeded from Tests/Corpus/<target> and
# the game's own resources; an input that fails is written to build-fuzz/crashes/<target>/: keep
# it in Tests/Corpus/<target>/ once fixed, so the test suite replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(dictionary catalogue scene preferences driver hostile-store)

scripts/setup.sh
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTAIRFALL_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
jobs=(${STAIRFALL_JOBS:+-j "$STAIRFALL_JOBS"})
ninja -C build-fuzz "${jobs[@]}" --quiet $(printf 'Fuzz/fuzz_%s ' "${targets[@]//-/_}")

seed() {
  local target=$1 corpus=$2
  [ -d "Tests/Corpus/$target" ] && cp -n Tests/Corpus/"$target"/* "$corpus"/ 2>/dev/null || true
  case $target in
    dictionary) cp -n Resources/Dictionaries/*.txt "$corpus"/ ;;
    catalogue) cp -n Resources/Json/structure.store.json "$corpus"/ ;;
    scene) cp -n Resources/Json/scene.json "$corpus"/ ;;
    driver) printf 'until MENU 60' >"$corpus/until"; printf 'pointer down 540.5' >"$corpus/pointer" ;;
  esac
}

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
pids=()
for target in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$target crashes=build-fuzz/crashes/$target
  mkdir -p "$corpus" "$crashes"
  seed "$target" "$corpus"
  nice -n 19 build-fuzz/Fuzz/fuzz_"${target//-/_}" "$corpus" -max_total_time="$seconds" -timeout=20 \
    -rss_limit_mb=3000 -print_final_stats=1 -artifact_prefix="$crashes/" >"build-fuzz/$target.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  wait "${pids[$i]}" || failed=1
done
for target in "${targets[@]}"; do
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/$target.log" | grep -o '[0-9]*$' || echo '?')
  rate=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "build-fuzz/$target.log" | grep -o '[0-9]*$' || echo '?')
  crashes=$(find "build-fuzz/crashes/$target" -type f | wc -l)
  echo "$target: $runs runs, $rate exec/s, $crashes failing inputs (log build-fuzz/$target.log)"
done
exit $failed

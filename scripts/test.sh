#!/usr/bin/env bash
# Sets everything up, then runs every test: the normal build (end-to-end tests included) under Xvfb,
# then the unit tests again under AddressSanitizer and UBSan.
# --quick skips the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
quick=0
[ "${1:-}" = "--quick" ] && quick=1

bash scripts/setup.sh
export SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2
jobs=$(nproc)

run_ctest() {
  local dir=$1; shift
  if [ -n "${DISPLAY:-}" ]; then
    ctest --test-dir "$dir" --output-on-failure -j"$jobs" --timeout 300 "$@"
  else
    xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
      ctest --test-dir "$dir" --output-on-failure -j"$jobs" --timeout 300 "$@"
  fi
}

run_ctest build
if [ $quick -eq 0 ]; then
  KRAIL_BUILD_DIR=build-san bash scripts/setup.sh -DKRAIL_SANITIZE=ON
  export ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp UBSAN_OPTIONS=print_stacktrace=1
  run_ctest build-san -LE e2e
fi

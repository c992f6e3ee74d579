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

# A test that fails is run again, up to three times in all: a real fault fails every time, while
# LeakSanitizer's tracer now and then crashes at exit when driver threads are alive, and a key
# pressed in Xvfb can be missed on an overloaded machine.
run_ctest build --repeat until-pass:3
if [ $quick -eq 0 ]; then
  KRAIL_BUILD_DIR=build-san bash scripts/setup.sh -DKRAIL_SANITIZE=ON
  export ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp UBSAN_OPTIONS=print_stacktrace=1
  # llvmpipe without worker threads: fewer threads for the leak checker to stop at exit.
  LP_NUM_THREADS=0 run_ctest build-san -LE e2e --repeat until-pass:3
fi

#!/usr/bin/env bash
# Sets everything up, then runs every test once: the normal build (end-to-end tests included) under
# Xvfb, then the unit tests again under AddressSanitizer, LeakSanitizer and UBSan. A failure fails
# the run. --quick skips the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
quick=0
[ "${1:-}" = "--quick" ] && quick=1

bash scripts/setup.sh
[ $quick -eq 1 ] || KRAIL_BUILD_DIR=build-san bash scripts/setup.sh -DKRAIL_SANITIZE=ON
source scripts/test-env.sh
xvfb_for_run

status=0
krail_ctest build || status=1
[ $quick -eq 1 ] || krail_ctest build-san || status=1
exit $status

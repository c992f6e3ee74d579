#!/usr/bin/env bash
# Runs the whole test set N times (default 5) at full parallelism on the normal and the sanitizer
# build, as scripts/test.sh runs it once, and prints how often each test failed. A test that fails
# only now and then is a fault all the same. The output of every run is kept in the folder named
# at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}

bash scripts/setup.sh
KRAIL_BUILD_DIR=build-san bash scripts/setup.sh -DKRAIL_SANITIZE=ON
source scripts/test-env.sh
xvfb_for_run

out=$(mktemp -d /tmp/krail-repeat.XXXXXX)
: > "$out/failures.txt"
for run in $(seq "$runs"); do
  for build in build build-san; do
    log="$out/$build-$run.txt"
    krail_ctest "$build" > "$log" 2>&1 || true
    # ctest's closing list: "  12 - Suite.Name (Failed)".
    sed -n '/The following tests FAILED:/,$p' "$log" | sed -nE "s/^[[:space:]]+[0-9]+ - (.+) \\(.*\\)\$/$build \\1/p" \
      >> "$out/failures.txt"
    echo "$build run $run: $(grep -oE '[0-9]+ tests failed out of [0-9]+' "$log" || echo 'no failures')"
  done
done

echo "Failures per test in $runs runs of each build:"
if [ -s "$out/failures.txt" ]; then
  sort "$out/failures.txt" | uniq -c | sort -rn
else
  echo "  none"
fi
echo "Output of every run: $out"
[ ! -s "$out/failures.txt" ]

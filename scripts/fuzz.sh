#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given seconds (default 60),
# seeded from the content set. Prints each target's executions and any crash it found.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

if ! command -v clang++ >/dev/null 2>&1; then
  SUDO=; [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq && $SUDO apt-get install -y -qq --no-install-recommends clang libclang-rt-14-dev
fi
bash scripts/setup.sh >/dev/null       # the normal build makes the content set used as seeds
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DKRAIL_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)"

seeds=build-fuzz/seeds
rm -rf "$seeds"; mkdir -p "$seeds/all"
if [ -f build/run/data/krail.dat ]; then
  tar -xf build/run/data/krail.dat -C "$seeds/all"
  cp build/run/data/krail.dat "$seeds/all/"
fi
seed_dir() {   # the seeds of one target: files of the given extensions
  local name=$1; shift
  local dir=$seeds/$name; mkdir -p "$dir"
  for ext in "$@"; do
    find "$seeds/all" -type f -name "*.$ext" -size -256k -exec cp -t "$dir" {} + 2>/dev/null || true
  done
  echo "$dir"
}

declare -A exts=(
  [tar]="dat" [config]="lvl enn shoot tex ground txt cfg" [tga]="tga" [mesh]="lml"
  [texdesc]="tex" [trajectory]="trj traj" [definitions]="enn shoot"
  [scores]="scr" [saves]="sav" [controls]="ctr"
)
status=0
for bin in build-fuzz/fuzz_*; do
  name=${bin#build-fuzz/fuzz_}
  dir=$(seed_dir "$name" ${exts[$name]:-txt})
  log=build-fuzz/$name.log
  mkdir -p build-fuzz/crashes/$name
  if "$bin" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
       -artifact_prefix=build-fuzz/crashes/$name/ "$dir" >"$log" 2>&1; then
    result=ok
  else
    result=CRASH; status=1
  fi
  execs=$(grep -o 'Done [0-9]* runs' "$log" | grep -o '[0-9]*' || true)
  [ -n "$execs" ] || execs=$(grep -o '^#[0-9]*' "$log" | tail -1 | tr -d '#' || true)
  printf '%-14s %-6s %12s executions\n' "$name" "$result" "${execs:-?}"
done
exit $status

#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given seconds (default 60), at most
# [jobs] at a time (default: half the cores), seeded from the content set. Prints each target's
# executions and any crash it found.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${2:-$(( ($(nproc) + 1) / 2 ))}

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
  [tar]="dat" [config]="lvl enn shoot tex gnd row" [tga]="tga" [mesh]="lml"
  [texdesc]="tex" [trajectory]="trj traj" [definitions]="enn shoot" [script]="seq"
  [scores]="scr" [saves]="sav" [controls]="ctr" [ground]="none" [settings]="none"
)

# Seeds that are not archive members: a ground input is its text pointed at the fuzzer's own
# height map and rows, a 0 byte, then the rows; the settings seeds are the files the game writes.
mkdir -p "$seeds/ground" "$seeds/settings"
for g in "$seeds"/all/grounds/*.gnd "$seeds"/all/end/*.gnd; do
  [ -f "$g" ] || continue
  row=$(sed -n 's/^back_seq=//p' "$g" | tr -d '\r')
  { sed -e 's/^height_map=.*/height_map=map.tga/' -e 's/^back_seq=.*/back_seq=fuzz.row/' "$g"
    printf '\0'
    [ -f "$seeds/all/$row" ] && cat "$seeds/all/$row"; } > "$seeds/ground/$(basename "$g")"
done
printf 'res =2\nres_bpp =32\ntex_quality =2\nshadow_quality =1\ngamma =1.2\nvsync =1\n' > "$seeds/settings/cfg"
printf 'TLCK\t= 1\nSWRM\t= 1\nLANCH\t= 2\n' > "$seeds/settings/lck"
run_target() {   # run_target <name>: fuzzes one target, leaves its verdict in build-fuzz/<name>.result
  local name=$1 dir log
  dir=$(seed_dir "$name" ${exts[$name]:-txt})
  log=build-fuzz/$name.log
  mkdir -p build-fuzz/crashes/$name
  if "build-fuzz/fuzz_$name" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
       -artifact_prefix=build-fuzz/crashes/$name/ "$dir" >"$log" 2>&1; then
    echo ok > "build-fuzz/$name.result"
  else
    echo CRASH > "build-fuzz/$name.result"
  fi
}

names=()
for bin in build-fuzz/fuzz_*; do names+=("${bin#build-fuzz/fuzz_}"); done
rm -f build-fuzz/*.result   # a verdict left from an earlier run must not stand for this one
for name in "${names[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
  run_target "$name" &
done
wait

status=0
for name in "${names[@]}"; do
  log=build-fuzz/$name.log
  result=$(cat "build-fuzz/$name.result")
  [ "$result" = ok ] || status=1
  execs=$(grep -o 'Done [0-9]* runs' "$log" | grep -o '[0-9]*' || true)
  [ -n "$execs" ] || execs=$(grep -o '^#[0-9]*' "$log" | tail -1 | tr -d '#' || true)
  printf '%-14s %-6s %12s executions\n' "$name" "$result" "${execs:-?}"
done
exit $status

#!/usr/bin/env bash
# Sets everything up, then runs the game in its run folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cd build/run
exec ./krailoskir

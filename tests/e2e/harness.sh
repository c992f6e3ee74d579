# Shared end-to-end harness: source it from tests/e2e/test_*.sh, which run as
#   bash test_x.sh <krailoskir> <run folder>
# Each test gets its own Xvfb display (scripts/test-env.sh). The game runs in a fresh temporary folder
# that links the run folder's data/ and manual/, so every test starts without settings files.

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/test-env.sh"

E2E_EXE=$(readlink -f "$1")
E2E_RUN=$(readlink -f "$2")
E2E_DIR=$(mktemp -d /tmp/krail-e2e.XXXXXX)
E2E_PID=
E2E_STATUS=

e2e_cleanup() {
  if [ -n "$E2E_PID" ] && kill -0 "$E2E_PID" 2>/dev/null; then
    kill "$E2E_PID" 2>/dev/null
    wait "$E2E_PID" 2>/dev/null
  fi
  xvfb_stop
  if [ -n "${E2E_KEEP:-}" ]; then echo "kept $E2E_DIR"; else rm -rf "$E2E_DIR"; fi
}
trap e2e_cleanup EXIT

# The test's own display; a test may stop it (xvfb_stop) and start another with other arguments.
e2e_start_display() {
  xvfb_start "$E2E_DIR/xvfb.txt" "$@" || { echo "FAIL: Xvfb did not start"; exit 1; }
}
e2e_start_display

e2e_fail() {
  echo "FAIL: $*"
  if [ -f "$E2E_DIR/krail.log" ]; then
    echo "--- krail.log"
    cat "$E2E_DIR/krail.log"
  fi
  if [ -f "$E2E_DIR/stderr.txt" ]; then
    echo "--- stderr"
    tail -20 "$E2E_DIR/stderr.txt"
  fi
  exit 1
}

# Lays out the folder: data/ and manual/ linked from the run folder (or left out).
e2e_layout() {
  local with_data=${1:-yes}
  if [ "$with_data" = yes ]; then ln -s "$E2E_RUN/data" "$E2E_DIR/data"; fi
  if [ -d "$E2E_RUN/manual" ]; then ln -s "$E2E_RUN/manual" "$E2E_DIR/manual"; fi
}

e2e_write() {  # e2e_write <name> <printf format> [args...]
  local name=$1; shift
  # shellcheck disable=SC2059
  printf "$@" > "$E2E_DIR/$name"
}

# Starts the game in the folder; extra arguments are environment settings (VAR=value).
# SDL chooses its video driver as it does for a player.
e2e_start() {
  (cd "$E2E_DIR" && exec env "$@" "$E2E_EXE" > "$E2E_DIR/stdout.txt" 2> "$E2E_DIR/stderr.txt") &
  E2E_PID=$!
}

# Waits until krail.log holds the text (fixed string).
e2e_wait_log() {
  local text=$1 timeout=${2:-30} i=0
  while [ $i -lt $((timeout * 10)) ]; do
    grep -qF -- "$text" "$E2E_DIR/krail.log" 2>/dev/null && return 0
    if ! kill -0 "$E2E_PID" 2>/dev/null; then
      grep -qF -- "$text" "$E2E_DIR/krail.log" 2>/dev/null && return 0
      e2e_fail "the game ended before logging '$text'"
    fi
    sleep 0.1
    i=$((i + 1))
  done
  e2e_fail "no '$text' in the log after ${timeout}s"
}

# Waits for the game's window and gives it a moment to take the keyboard.
e2e_wait_window() {
  local i=0
  while ! xdotool search --name "^Krail Oskir$" >/dev/null 2>&1; do
    if [ $i -ge 100 ]; then
      echo "DISPLAY=$DISPLAY windows:"; xdotool search --name . getwindowname %@ 2>&1 | head
      e2e_fail "no game window"
    fi
    sleep 0.1
    i=$((i + 1))
  done
  sleep 0.5
}

# Start-up done: the standard textures are read and the window is up.
e2e_wait_ready() {
  e2e_wait_log "Loading standard textures...done" "${1:-30}"
  e2e_wait_window
}

# Holds a key long enough for polling to see it, then leaves time before the next one. The game
# reads the key state once a frame: a press shorter than a frame is missed, and a software-rendered
# frame on a loaded machine can take longer than 0.1 s. Held longer than 0.66 s, the server repeats it.
e2e_key() {
  xdotool keydown "$1"
  sleep 0.3
  xdotool keyup "$1"
  sleep 0.15
}

e2e_keys() {
  local k
  for k in "$@"; do e2e_key "$k"; done
}

# A key press, then a longer pause.
e2e_slow_key() {
  e2e_key "$1"
  sleep 0.15
}

# The game window's id.
e2e_window() {
  xdotool search --name "^Krail Oskir$" | head -1
}

# The pointer to the window's top-left corner, where no page has a control (hovering moves the focus).
e2e_park_pointer() {
  xdotool mousemove --window "$(e2e_window)" 3 3
}

# From start-up to the title page: the pointer parked, Escape skips the intro, and the menu loads
# the title music before its first frame.
e2e_to_title() {
  e2e_wait_ready
  e2e_park_pointer
  sleep 1
  e2e_key Escape
  sleep 2
}

# From the title page into stage 1: START GAME, then NORMAL.
e2e_new_game() {
  e2e_key Return
  sleep 0.5
  e2e_key Return
}

# Alt+F4, held long enough for a slow frame to see both keys down.
e2e_quit() {
  xdotool keydown Alt_L
  xdotool keydown F4
  sleep 0.3
  xdotool keyup F4
  xdotool keyup Alt_L
  sleep 0.15
}

# Alt+F4, pressed again every 5 s while the game still runs (a frame that takes longer than
# the hold misses it), then the exit status as e2e_wait_exit gives it.
e2e_quit_and_wait() {
  local timeout=${1:-30} waited=0
  while [ $waited -lt "$timeout" ]; do
    e2e_quit
    local i=0
    while [ $i -lt 50 ] && kill -0 "$E2E_PID" 2>/dev/null; do sleep 0.1; i=$((i + 1)); done
    kill -0 "$E2E_PID" 2>/dev/null || break
    waited=$((waited + 5))
  done
  e2e_wait_exit 1
}

e2e_screenshot() {
  xwd -root -silent > "$E2E_DIR/$1" || e2e_fail "no screenshot"
}

# The pixel bytes of an xwd screenshot: after the header and its colour map (12 bytes an entry).
e2e_pixels() {
  local f="$E2E_DIR/$1" header colours
  header=$(od -An -tu4 --endian=big -j0 -N4 "$f" | tr -d ' ')
  colours=$(od -An -tu4 --endian=big -j76 -N4 "$f" | tr -d ' ')
  tail -c +$((header + colours * 12 + 1)) "$f"
}

# Mean brightness of a 32-bit xwd screenshot, 0 to 1 (the fourth byte of each pixel is padding).
e2e_brightness() {
  e2e_pixels "$1" | od -An -tu1 -v | awk '{ for (i = 1; i <= NF; i++) s += $i; n += NF }
    END { if (n) printf "%.4f", s / (n * 0.75 * 255); else print 0 }'
}

# How many pixel bytes differ between two screenshots.
e2e_difference() {
  cmp -l <(e2e_pixels "$1") <(e2e_pixels "$2") 2>/dev/null | wc -l
}

# Waits for the game to end and keeps its exit status in E2E_STATUS.
e2e_wait_exit() {
  local timeout=${1:-30} i=0
  while kill -0 "$E2E_PID" 2>/dev/null; do
    [ $i -ge $((timeout * 10)) ] && e2e_fail "the game did not end within ${timeout}s"
    sleep 0.1
    i=$((i + 1))
  done
  wait "$E2E_PID"
  E2E_STATUS=$?
  E2E_PID=
}

e2e_exists() { [ -e "$E2E_DIR/$1" ] || e2e_fail "$1 was not written"; }
e2e_absent() { [ ! -e "$E2E_DIR/$1" ] || e2e_fail "$1 should not exist"; }
# The lock, high-score, controls and configuration files a clean exit writes.
e2e_settings_written() {
  local f
  for f in info.lck KrailOskir.scr KrailOskir.ctr KrailOskir.cfg; do e2e_exists "$f"; done
}

# The log holds these texts in this order (each a fixed string, searched after the last).
e2e_log_order() {
  local rest
  rest=$(cat "$E2E_DIR/krail.log")
  local t
  for t in "$@"; do
    case "$rest" in
      *"$t"*) rest=${rest#*"$t"} ;;
      *) e2e_fail "'$t' missing or out of order in the log" ;;
    esac
  done
}

e2e_log_has() { grep -qF -- "$1" "$E2E_DIR/krail.log" || e2e_fail "no '$1' in the log"; }

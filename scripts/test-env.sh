# Sourced by the test scripts: the environment every test runs in, an Xvfb to run them on, and
# krail_ctest, which runs a build's test set once.

# No sound card needed; llvmpipe with few threads, since many test programs draw at once.
export SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2
# Read by the sanitizer build only: leaks are errors, except inside the system libraries listed.
# intercept_tls_get_addr=0: GCC 12's leak checker takes a thread-local block of the GL driver that
# happens to start 16 bytes into a page for one of glibc 2.19 and scans a range read from the bytes
# before it, so now and then it crashes at exit ("Tracer caught signal 11"). The blocks are heap
# blocks that the thread's own data points to, so they are scanned all the same.
export ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS=suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan.supp

# The server picks a free display number itself (-displayfd), so servers of several test runs on
# one machine never race for a number. -noreset keeps the server as it is when its last client
# leaves: a reset then makes a connection made at that moment fail, and SDL fall back to a video
# driver without a window. --resetting leaves it out, for a test of the game on such a server.
XVFB_PID=
xvfb_start() {  # xvfb_start <file for the server's messages> [--resetting] [more server arguments]
  local messages=$1; shift
  local reset=-noreset number_file i
  if [ "${1:-}" = --resetting ]; then reset=; shift; fi
  number_file=$(mktemp /tmp/krail-xvfb.XXXXXX)
  Xvfb -displayfd 3 $reset -screen 0 1024x768x24 -nolisten tcp "$@" 3> "$number_file" 2> "$messages" &
  XVFB_PID=$!
  for i in $(seq 200); do
    if grep -q '^[0-9]' "$number_file"; then
      DISPLAY=:$(head -1 "$number_file")
      export DISPLAY
      rm -f "$number_file"
      return 0
    fi
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.05
  done
  rm -f "$number_file"
  xvfb_stop
  echo "Xvfb did not start:"
  cat "$messages"
  return 1
}

xvfb_stop() {
  if [ -n "$XVFB_PID" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
  fi
}

# Gives the run a display unless it has one (the end-to-end tests start their own).
xvfb_for_run() {
  if [ -z "${DISPLAY:-}" ]; then
    trap xvfb_stop EXIT
    xvfb_start "$(mktemp /tmp/krail-xvfb-messages.XXXXXX)"
  fi
}

# The whole test set of a build, each test once; the sanitizer build leaves out the end-to-end tests.
krail_ctest() {  # krail_ctest <build folder>
  local only=()
  [ "$1" = build-san ] && only=(-LE e2e)
  ctest --test-dir "$1" --output-on-failure -j"$(nproc)" --timeout 300 "${only[@]}"
}

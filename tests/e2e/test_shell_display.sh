# The display: SDL that cannot start video says why in the log; a video driver that shows no window
# is a fatal start-up error (logged, asked about, non-zero exit); and on an X server that resets
# whenever its last client leaves, every start still gets its window.
source "$(dirname "$0")/harness.sh"

e2e_layout
mkdir "$E2E_DIR/bin"
cat > "$E2E_DIR/bin/zenity" <<'SH'
#!/bin/sh
for a in "$@"; do printf '%s\n' "$a"; done > "$(dirname "$0")/../zenity.args"
exit 1
SH
chmod +x "$E2E_DIR/bin/zenity"

# No X display for the X11 driver.
e2e_start SDL_VIDEODRIVER=x11 DISPLAY= PATH="$E2E_DIR/bin:$PATH"
e2e_wait_exit 30
[ "$E2E_STATUS" != 0 ] || e2e_fail "no video, exit status 0"
[ ! -e "$E2E_DIR/zenity.args" ] || e2e_fail "SDL that cannot start is no question"
e2e_log_order "Initializing SDL...failed (x11 not available)" "Saving configuration...done" "Stopping SDL...done"
grep -qF "Setting video mode" "$E2E_DIR/krail.log" && e2e_fail "a video mode was set without video"

# SDL's fallback when no display answers, chosen here on purpose.
for driver in offscreen dummy; do
  rm -f "$E2E_DIR/krail.log" "$E2E_DIR/zenity.args"
  e2e_start SDL_VIDEODRIVER=$driver PATH="$E2E_DIR/bin:$PATH"
  e2e_wait_exit 30
  [ "$E2E_STATUS" != 0 ] || e2e_fail "$driver: ran without a window and exited with 0"
  error="No window can be opened: SDL chose the video driver '$driver', which shows nothing on screen (DISPLAY '$DISPLAY')"
  e2e_log_order "Initializing SDL...failed" "Saving configuration...done" "Stopping SDL...done" \
    "Reporting error : $error"
  grep -qF "Setting video mode" "$E2E_DIR/krail.log" && e2e_fail "$driver: a video mode was set"
  grep -qF "$error" "$E2E_DIR/zenity.args" 2>/dev/null || e2e_fail "$driver: no question asked"
done

# A resetting server: each start must still come up on it.
xvfb_stop
e2e_start_display --resetting
for run in 1 2 3 4 5; do
  rm -f "$E2E_DIR/krail.log"
  e2e_start PATH="$E2E_DIR/bin:$PATH"
  e2e_wait_ready
  e2e_quit_and_wait 30
  [ "$E2E_STATUS" = 0 ] || e2e_fail "start $run on a resetting server: exit status $E2E_STATUS"
done
echo PASS

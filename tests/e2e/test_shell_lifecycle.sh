# A normal run: start, reach the loop, a key press, Alt+F4; the log holds start-up and
# shut-down in order and the settings files are written (the saved games are not).
source "$(dirname "$0")/harness.sh"

e2e_layout
e2e_start
e2e_wait_ready
e2e_key Escape
e2e_screenshot shot.xwd
[ -s "$E2E_DIR/shot.xwd" ] || e2e_fail "empty screenshot"
e2e_quit_and_wait 30
[ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS"

e2e_log_order "Starting application" "Mounting VFS...done" "Enumerating resolutions..." \
  "Parsing config file...failed" "Loading high scores...failed" "Loading saved games...failed (cannot open file)" \
  "Initializing SDL...done" "Initializing input devices....done (" "Loading input config...failed (use default)" \
  "Acquiring devices...done" "Creating textures manager...done" "Creating sound manager..." \
  "Creating meshes manager...done" "Building fonts...done" "Initializing intro...done" \
  "Initializing game engine...done" "Initializing shop...done" "Initializing interface manager...done" \
  "Loading standard textures...done" "Saving high scores...done" "Saving controls configuration...done" \
  "Saving configuration...done" "Releasing texmanager...done" "Releasing meshmanager...done" \
  "Stopping SDL...done"
tail -c 20 "$E2E_DIR/krail.log" | grep -q "Stopping SDL...done$" || e2e_fail "something logged after Stopping SDL"
grep -qx 35930656 "$E2E_DIR/stderr.txt" || e2e_fail "no 35930656 line on stderr"
e2e_settings_written
e2e_absent KrailOskir.sav
grep -qx "LANCH	= 0" "$E2E_DIR/info.lck" || e2e_fail "info.lck: $(cat "$E2E_DIR/info.lck")"
head -1 "$E2E_DIR/KrailOskir.cfg" | grep -qx "res =[0-4]" || e2e_fail "KrailOskir.cfg: $(cat "$E2E_DIR/KrailOskir.cfg")"
[ "$(wc -c < "$E2E_DIR/KrailOskir.scr")" -gt 40 ] || e2e_fail "short score file"

# A second run reads what the first wrote.
rm -f "$E2E_DIR/krail.log"
e2e_start
e2e_wait_ready
e2e_quit_and_wait 30
e2e_log_order "Parsing config file...done" "Loading high scores...done" "Loading input config...done"
echo PASS

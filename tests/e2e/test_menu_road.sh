# The road from start-up into stage 1 and back: the intro skipped with Escape, START GAME and
# NORMAL with Enter, the stage loads and shows; Escape twice leaves it for the title, where Up
# and Enter on QUIT end the program with its files written.
source "$(dirname "$0")/harness.sh"

e2e_layout
e2e_start SDL_AUDIODRIVER=dummy
e2e_wait_ready
e2e_park_pointer
sleep 1
e2e_slow_key Escape
# The menu loads the title music before its first frame.
sleep 2
e2e_screenshot menu.xwd
e2e_slow_key Return
sleep 0.5
e2e_slow_key Return
e2e_wait_log "Loading Level " 60
sleep 4
e2e_screenshot stage.xwd
kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the game ended in the stage"

menu=$(e2e_brightness menu.xwd)
stage=$(e2e_brightness stage.xwd)
echo "brightness: menu $menu, stage $stage"
awk -v m="$menu" 'BEGIN { exit !(m > 0.01) }' || e2e_fail "the title screen is black"
awk -v s="$stage" 'BEGIN { exit !(s > 0.01) }' || e2e_fail "the stage is black"
[ "$(e2e_difference menu.xwd stage.xwd)" != 0 ] || e2e_fail "the stage looks like the title screen"

# The quit prompt, then back to the title; QUIT is one up from START GAME.
e2e_slow_key Escape
sleep 0.3
e2e_slow_key Escape
sleep 2
e2e_slow_key Up
sleep 0.3
e2e_slow_key Return
e2e_wait_exit 30
[ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS"

e2e_log_order "Loading standard textures...done" "Loading Level " "Saving high scores...done" \
  "Saving controls configuration...done" "Saving configuration...done" "Stopping SDL...done"
e2e_settings_written
e2e_absent KrailOskir.sav
echo PASS

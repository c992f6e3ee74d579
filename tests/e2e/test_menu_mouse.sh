# The title screen by mouse: the pointer moved onto QUIT takes the focus, a left click quits.
source "$(dirname "$0")/harness.sh"

e2e_layout
e2e_start SDL_AUDIODRIVER=dummy
e2e_wait_ready
window=$(e2e_window)
eval "$(xdotool getwindowgeometry --shell "$window")"
read -r DESKTOP_W DESKTOP_H <<< "$(xdotool getdisplaygeometry)"
# A point of the 40 x 30 menu screen in pixels from the window's corner. The SDL 1.2 layer
# scales a full-screen mode smaller than the desktop up to the desktop's size, so the pointer
# is measured in desktop-sized pixels from the window's position.
e2e_point() {
  awk -v x="$1" -v y="$2" -v w="$DESKTOP_W" -v h="$DESKTOP_H" 'BEGIN { printf "%d %d", x / 40 * w, (30 - y) / 30 * h }'
}
e2e_park_pointer
sleep 0.5
e2e_slow_key Escape
sleep 2
# QUIT spans x 14.5 to 24.5 and y 7.5 to 9.5 on the main page; move in two steps so the menu
# sees the pointer move.
read -r px py <<< "$(e2e_point 19 12)"
xdotool mousemove --window "$window" "$px" "$py"
sleep 0.3
read -r px py <<< "$(e2e_point 19.5 8.5)"
xdotool mousemove --window "$window" "$px" "$py"
sleep 0.3
# Held as long as a key (e2e_key): a shorter click can fall between two frames.
xdotool mousedown 1
sleep 0.3
xdotool mouseup 1
e2e_wait_exit 30
[ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS"
e2e_log_order "Loading standard textures...done" "Saving high scores...done" "Stopping SDL...done"
e2e_settings_written
echo PASS

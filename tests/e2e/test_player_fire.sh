# Stage 1 with the fire key held: the game's own screenshot shows the pulse gun's bolts ahead of
# the ship, where the screenshot taken just before showed none.
source "$(dirname "$0")/harness.sh"

# The pixels (b g r per line) of rows y0..y1, columns x0..x1, of an uncompressed 24-bit TGA,
# rows counted from the start of the pixel data.
tga_pixels() {
  local file=$1 y0=$2 y1=$3 x0=$4 x1=$5 header width id y
  header=$(od -An -tu1 -N18 "$file")
  set -- $header
  id=$1
  width=$(( ${13} + 256 * ${14} ))
  for ((y = y0; y <= y1; y++)); do
    od -An -tu1 -v -j $(( 18 + id + (y * width + x0) * 3 )) -N $(( (x1 - x0 + 1) * 3 )) "$file"
  done | tr -s ' ' '\n' | grep -v '^$' | paste - - -
}

# A key held long enough for a slow frame to see it newly down.
e2e_hold() {
  xdotool keydown "$1"
  sleep 0.5
  xdotool keyup "$1"
  sleep 0.3
}

tga_size() {
  local header
  header=$(od -An -tu1 -N18 "$1")
  set -- $header
  echo "$(( ${13} + 256 * ${14} )) $(( ${15} + 256 * ${16} ))"
}

e2e_layout
e2e_start
e2e_to_title
e2e_new_game
e2e_wait_log "Loading Level " 60
# The level is read when the log line after it says "ok".
i=0
until sed -n '/Loading Level /,$p' "$E2E_DIR/krail.log" | grep -qx ok; do
  [ $i -ge 600 ] && e2e_fail "the level did not finish loading"
  kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the game ended while loading the level"
  sleep 0.1
  i=$((i + 1))
done
# The ship flies in; the stage's title panel covers the middle of the screen for a while.
sleep 6
e2e_hold F8
xdotool keydown Control_L
sleep 1.2
e2e_hold F8
xdotool keyup Control_L
sleep 0.3
e2e_quit_and_wait 30

first=$(ls "$E2E_DIR"/KrailOskir*.tga 2>/dev/null | head -1)
second=$(ls "$E2E_DIR"/KrailOskir*.tga 2>/dev/null | sed -n 2p)
[ -n "$first" ] && [ -n "$second" ] || e2e_fail "two screenshots expected, got: $(ls "$E2E_DIR")"
read -r w h <<< "$(tga_size "$first")"
# The ship stays at height 4 where it flew in; the camera at z 60 with a 45-degree field of view
# puts that line 16% of the half height above the centre. Its bolts fly right of it. Whether the
# pixel rows run from the bottom or from the top depends on the display's framebuffer, so both
# mirror bands are measured.
offset=$(( h * 16 / 200 ))
band=$(( h / 60 + 1 ))
x0=$(( w / 2 ))
x1=$(( w - 1 ))
best=0
for centre in $(( h / 2 - offset )) $(( h / 2 + offset )); do
  # Pixels that turned near-white while firing: the additive bolts (the sun stays bright in both).
  lit=$(paste <(tga_pixels "$first" $((centre - band)) $((centre + band)) $x0 $x1) \
              <(tga_pixels "$second" $((centre - band)) $((centre + band)) $x0 $x1) |
    awk '{ a = $1; if ($2 < a) a = $2; if ($3 < a) a = $3; b = $4; if ($5 < b) b = $5; if ($6 < b) b = $6;
           if (b > 200 && a < 150) n++ } END { print n + 0 }')
  echo "rows $((centre - band))-$((centre + band)) of ${w}x${h}: $lit pixels lit while firing"
  [ "$lit" -gt "$best" ] && best=$lit
done
[ "$best" -gt 300 ] || e2e_fail "no bolts in the screenshot while firing"
echo PASS

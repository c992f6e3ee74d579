# A first stage that clears at once leads to the shop: the tour is declined, NEXT and BUY (with no
# cash nothing is bought), the game saved into slot 3 under a typed name, START to stage 2.
source "$(dirname "$0")/harness.sh"

# The run folder's archive with one more member in front of it: a first level whose script only
# ends the stage (the archive's later members win).
mkdir -p "$E2E_DIR/data" "$E2E_DIR/extra/1_1" "$E2E_DIR/extra/e2e"
ln -s "$E2E_RUN/data/bin" "$E2E_DIR/data/bin"
if [ -d "$E2E_RUN/manual" ]; then ln -s "$E2E_RUN/manual" "$E2E_DIR/manual"; fi
cp "$E2E_RUN/data/krail.dat" "$E2E_DIR/data/krail.dat"
printf 'sequence=e2e/clear.seq\n' > "$E2E_DIR/extra/1_1/1_1.lvl"
printf 'endstage\n' > "$E2E_DIR/extra/e2e/clear.seq"
tar -rf "$E2E_DIR/data/krail.dat" -C "$E2E_DIR/extra" 1_1/1_1.lvl e2e/clear.seq ||
  e2e_fail "could not add the test level to the archive"

e2e_start
e2e_to_title
e2e_new_game
e2e_wait_log "Loading Level 1_1/1_1.lvl" 60
# The stage-clear countdown runs its 200 steps, then the shop opens with the tour question.
e2e_wait_log "Preparing shop.......done" 60
sleep 1.5
e2e_screenshot shop.xwd
# Escape declines the tour; NEXT shows the pulse gun; BUY finds no cash; SAVE opens the window.
e2e_keys Escape Return Left Return Down Return
sleep 0.5
# Up from CANCEL to slot 3, its name replaced by a typed one, Enter saves and closes.
e2e_keys Up Return BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace a c e Return
sleep 0.5
# Right from SAVE to START.
e2e_keys Right Return
e2e_wait_log "Loading Level 1_2/1_2.lvl" 60
e2e_quit_and_wait 30

e2e_log_order "Initializing shop...done" "Loading Level 1_1/1_1.lvl" "Preparing shop.......done" \
  "Loading Level 1_2/1_2.lvl"
[ "$(grep -c 'Preparing shop' "$E2E_DIR/krail.log")" -eq 1 ] || e2e_fail "the shop logged its preparation twice"
light=$(e2e_brightness shop.xwd)
echo "shop screen brightness $light"
awk -v b="$light" 'BEGIN { exit !(b > 0.02) }' || e2e_fail "the shop screen is black"

e2e_exists KrailOskir.sav
sav="$E2E_DIR/KrailOskir.sav"
[ "$(stat -c %s "$sav")" -eq 464 ] || e2e_fail "KrailOskir.sav is $(stat -c %s "$sav") bytes"
# Slot 3 starts at byte 152: the name, then score, cash, stage, difficulty, flags, lives, bombs,
# primary, its level, secondary, its level.
name=$(dd if="$sav" bs=1 skip=152 count=32 2>/dev/null | tr -d '\0')
[ "$name" = "ACE" ] || e2e_fail "slot 3 is named '$name'"
read -r -a fields <<< "$(od -An -td4 -v -j 184 -N 44 "$sav" | tr -s ' \n' ' ')"
echo "slot 3: ${fields[*]}"
[ "${fields[1]}" -eq 0 ] || e2e_fail "slot 3 cash ${fields[1]} (nothing was bought)"
[ "${fields[2]}" -eq 1 ] || e2e_fail "slot 3 stage ${fields[2]}"
[ "${fields[3]}" -eq 1 ] || e2e_fail "slot 3 difficulty ${fields[3]}"
[ "${fields[7]}" -eq 0 ] && [ "${fields[8]}" -eq 1 ] || e2e_fail "slot 3 holds not the pulse gun at level 1"
[ "${fields[9]}" -eq -1 ] || e2e_fail "slot 3 holds a secondary weapon"
other=$(dd if="$sav" bs=1 skip=76 count=32 2>/dev/null | tr -d '\0')
[ "$other" = "SLOT 2" ] || e2e_fail "slot 2 is named '$other'"
grep -q 'LANCH.*= 1' "$E2E_DIR/info.lck" || e2e_fail "the tutorial offer was not counted: $(cat "$E2E_DIR/info.lck")"
echo PASS

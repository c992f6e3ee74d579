# A saved game at the City boss's stage: LOAD GAME, the third slot, and the shop opens for that
# stage; saving it again into the same slot writes the same bytes (everything was restored);
# START loads its level; Alt+F4 then ends the program normally.
source "$(dirname "$0")/harness.sh"

# KrailOskir.sav: six 76-byte records (a 32-byte name, then eleven little-endian i32: score, cash,
# stage, difficulty, mode flags, lives, bombs, primary, its level, secondary, its level) and two
# check words over the sums of the ten fields from score to the secondary.
write_saves() {  # write_saves <file> <slot index> <name> <eleven fields>
  perl -e '
    my ($file, $slot, $name, @game) = @ARGV;
    my ($w1, $w2) = (0x2C71A4E5, 0x9B04D6C3);
    my $out = "";
    for my $i (0 .. 5) {
      my ($n, @f) = $i == $slot ? ($name, @game) : ("SLOT " . ($i + 1), 0, 0, 0, 1, 0, 1, 0, 0, 0, -1, 0);
      my $sum = 0;
      $sum = ($sum + $_) % 4294967296 for @f[0 .. 9];
      $w1 = ($w1 + ($sum ^ 0x5E3D1B79)) % 4294967296;
      $w2 = ($w2 + ($sum ^ 0xC7A2E815)) % 4294967296;
      $out .= pack("a32 l<11", $n, @f);
    }
    open(my $fh, ">:raw", $file) or die;
    print $fh $out, pack("V V", $w1, $w2);
  ' "$@"
}

e2e_layout
# Stage index 2, NORMAL, 5 lives, 3 bombs, the pulse gun at level 3, side shoot at level 2.
write_saves "$E2E_DIR/KrailOskir.sav" 2 CITY 43210 2500 2 1 0 5 3 0 3 1 2
before=$(md5sum < "$E2E_DIR/KrailOskir.sav")
touch -d "2000-01-01 00:00:00 UTC" "$E2E_DIR/KrailOskir.sav"

e2e_start SDL_AUDIODRIVER=dummy
e2e_to_title
# LOAD GAME is below START GAME; the load window opens on CANCEL, and Up reaches the third slot.
e2e_keys Down Return
sleep 0.5
e2e_keys Up Return
e2e_wait_log "Preparing shop.......done" 60
sleep 1.5
e2e_screenshot shop.xwd
# No tour is offered past the second stage: NEXT has the focus, START is below it and SAVE left
# of START. The save window opens on CANCEL; the third slot keeps its name, and Enter saves.
e2e_keys Down Left Return
sleep 0.5
e2e_keys Up Return
sleep 0.3
e2e_keys Return
sleep 0.5
e2e_keys Right Return
e2e_wait_log "Loading Level 1_3/1_3.lvl" 60
e2e_quit_and_wait 30
[ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS"

e2e_log_order "Loading saved games...done" "Preparing shop.......done" "Loading Level 1_3/1_3.lvl" \
  "Saving configuration...done" "Stopping SDL...done"
grep -qF "Loading Level 1_1" "$E2E_DIR/krail.log" && e2e_fail "a new game was started instead of the saved one"
light=$(e2e_brightness shop.xwd)
echo "shop screen brightness $light"
awk -v b="$light" 'BEGIN { exit !(b > 0.02) }' || e2e_fail "the shop screen is black"
[ "$(stat -c %Y "$E2E_DIR/KrailOskir.sav")" -gt 946684800 ] || e2e_fail "the game was not saved again"
[ "$(md5sum < "$E2E_DIR/KrailOskir.sav")" = "$before" ] ||
  e2e_fail "the game saved again differs from the loaded one: $(od -An -td4 -v -j 184 -N 44 "$E2E_DIR/KrailOskir.sav")"
echo PASS

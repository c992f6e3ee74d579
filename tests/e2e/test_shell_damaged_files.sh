# Garbage or truncated settings, unlock, score and save files fall back to their defaults
# with the logged outcomes; the program runs and writes sound files at exit.
source "$(dirname "$0")/harness.sh"

e2e_layout
head -c 700 /dev/urandom | tr -d '=' > "$E2E_DIR/KrailOskir.cfg"
e2e_write info.lck 'TLCK\t= 732\r\nSWRM = 46\nLANCH = x\n'
printf 'abc' > "$E2E_DIR/KrailOskir.scr"
head -c 464 /dev/zero | tr '\0' 'Z' > "$E2E_DIR/KrailOskir.sav"
head -c 300 /dev/urandom > "$E2E_DIR/KrailOskir.ctr"

e2e_start
e2e_wait_ready
e2e_quit_and_wait 30
[ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS"
e2e_log_order "Parsing config file...failed" "Loading high scores...failed" "Loading saved games...failed (cheater)" \
  "Loading input config..." "Saving high scores...done" "Stopping SDL...done"
[ "$(cat "$E2E_DIR/info.lck")" = "LANCH	= 0" ] || e2e_fail "info.lck: $(cat "$E2E_DIR/info.lck")"
grep -qx "gamma =1" "$E2E_DIR/KrailOskir.cfg" || e2e_fail "KrailOskir.cfg: $(cat "$E2E_DIR/KrailOskir.cfg")"
[ "$(wc -c < "$E2E_DIR/KrailOskir.sav")" = 464 ] || e2e_fail "the save file was rewritten"

# A score file cut short after a valid start, and an unlock file with CRLF and the right markers.
rm -f "$E2E_DIR/krail.log"
head -c 30 "$E2E_DIR/KrailOskir.scr" > "$E2E_DIR/cut.scr" && mv "$E2E_DIR/cut.scr" "$E2E_DIR/KrailOskir.scr"
e2e_write info.lck 'TLCK\t= 731\r\nswrm=468\r\nLANCH\t= 2\r\n'
e2e_write KrailOskir.cfg 'Res = 1\r\nGAMMA = 1.0625\r\n'
e2e_start
e2e_wait_ready
e2e_quit_and_wait 30
e2e_log_order "Parsing config file...done" "Loading high scores...failed"
[ "$(printf 'TLCK\t= 731\nSWRM\t= 468\nLANCH\t= 2')" = "$(cat "$E2E_DIR/info.lck")" ] || \
  e2e_fail "info.lck: $(cat "$E2E_DIR/info.lck")"
grep -qx "res =1" "$E2E_DIR/KrailOskir.cfg" || e2e_fail "KrailOskir.cfg: $(cat "$E2E_DIR/KrailOskir.cfg")"
grep -qx "gamma =1.0625" "$E2E_DIR/KrailOskir.cfg" || e2e_fail "gamma lost: $(cat "$E2E_DIR/KrailOskir.cfg")"
echo PASS

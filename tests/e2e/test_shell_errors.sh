# Fatal errors: without the archive the constructor throws, nothing is saved, the error is
# logged and asked about, the exit status is not 0. Yes opens the manual page.
source "$(dirname "$0")/harness.sh"

e2e_layout no
# Stand-ins for the dialog and the document opener record how they were called.
mkdir "$E2E_DIR/bin"
cat > "$E2E_DIR/bin/zenity" <<'SH'
#!/bin/sh
for a in "$@"; do printf '%s\n' "$a"; done > "$(dirname "$0")/../zenity.args"
exit 0
SH
cat > "$E2E_DIR/bin/xdg-open" <<'SH'
#!/bin/sh
for a in "$@"; do printf '%s\n' "$a"; done > "$(dirname "$0")/../xdg-open.args"
SH
chmod +x "$E2E_DIR/bin/zenity" "$E2E_DIR/bin/xdg-open"

e2e_start PATH="$E2E_DIR/bin:$PATH"
e2e_wait_exit 20
[ "$E2E_STATUS" != 0 ] || e2e_fail "a fatal error must not exit with 0"
e2e_log_order "Starting application" "Mounting VFS..." "Stopping SDL...done" \
  "Reporting error : VirtualFileSystem->VfsArchive.mount failed : 'data/krail.dat'"
if grep -qF "Initializing SDL" "$E2E_DIR/krail.log"; then e2e_fail "run() was reached"; fi
for f in info.lck KrailOskir.scr KrailOskir.ctr KrailOskir.cfg KrailOskir.sav; do e2e_absent "$f"; done
grep -qx 35930656 "$E2E_DIR/stderr.txt" || e2e_fail "no 35930656 line on stderr"
grep -qF "KRAIL OSKIR Error" "$E2E_DIR/stderr.txt" || e2e_fail "the error text is not on stderr"
[ -f "$E2E_DIR/zenity.args" ] || e2e_fail "no question was asked"
grep -qx "KRAIL OSKIR Error" "$E2E_DIR/zenity.args" || e2e_fail "dialog title: $(cat "$E2E_DIR/zenity.args")"
grep -qF "Would you like to open the ReadMe file for more information about how fix the problem ?" \
  "$E2E_DIR/zenity.args" || e2e_fail "dialog text: $(cat "$E2E_DIR/zenity.args")"
for i in $(seq 50); do [ -f "$E2E_DIR/xdg-open.args" ] && break; sleep 0.1; done
[ "$(cat "$E2E_DIR/xdg-open.args" 2>/dev/null)" = "manual/technical.html" ] || e2e_fail "the manual page was not opened"

# An error thrown once the window is up (an archive without the font): the files are saved, the
# error is reported after them, and No opens nothing.
rm -f "$E2E_DIR/krail.log" "$E2E_DIR/xdg-open.args" "$E2E_DIR/zenity.args"
mkdir "$E2E_DIR/data"
(cd "$E2E_DIR" && printf 'x' > readme.txt && tar cf data/krail.dat readme.txt && rm readme.txt)
printf '#!/bin/sh\nexit 1\n' > "$E2E_DIR/bin/zenity"
e2e_start PATH="$E2E_DIR/bin:$PATH"
e2e_wait_exit 30
[ "$E2E_STATUS" != 0 ] || e2e_fail "a fatal error must not exit with 0"
e2e_log_order "Initializing SDL...done" "Building fonts..." "Saving high scores...done" \
  "Saving controls configuration...done" "Saving configuration...done" "Stopping SDL...done" \
  "Reporting error : TextureManager.getTexture : propage" "VfsArchive.openFile failed : 'fontinter.tex'"
e2e_settings_written
e2e_absent KrailOskir.sav
sleep 0.5
e2e_absent xdg-open.args
rm -rf "$E2E_DIR/data" "$E2E_DIR"/info.lck "$E2E_DIR"/KrailOskir.*

# The same error with a real dialog on screen, answered No with Return (when xmessage exists).
if command -v xmessage >/dev/null && ! command -v zenity >/dev/null; then
  rm -f "$E2E_DIR/krail.log" "$E2E_DIR/xdg-open.args"
  rm "$E2E_DIR/bin/zenity"
  e2e_start PATH="$E2E_DIR/bin:$PATH"
  for i in $(seq 100); do
    xdotool search --name "KRAIL OSKIR Error" >/dev/null 2>&1 && break
    sleep 0.1
  done
  xdotool search --name "KRAIL OSKIR Error" >/dev/null 2>&1 || e2e_fail "no dialog window"
  e2e_screenshot dialog.xwd
  # No window manager gives the dialog the focus, and the server (never reset) keeps the game's
  # focus settings: the window it was given to is gone.
  xdotool search --name "KRAIL OSKIR Error" windowfocus --sync
  xdotool mousemove 512 384
  e2e_key Return
  e2e_wait_exit 20
  [ "$E2E_STATUS" != 0 ] || e2e_fail "a fatal error must not exit with 0"
  e2e_absent xdg-open.args
fi
echo PASS

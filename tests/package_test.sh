#!/usr/bin/env bash
# The Debian package as a user gets it: built from this build tree, unpacked into a temporary
# root, its app menu entry and software centre page checked (where the checkers are installed),
# and the unpacked program played from another working folder under SDL's offscreen driver: the
# splash, the menu, a turn, and a screenshot. It proves that the installed data is found.
#   package_test.sh CPACK CPACK_CONFIG DARES_FILE
set -euo pipefail
cpack=$1 config=$2 dares=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/vortello-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "package test: $*" >&2; exit 1; }

"$cpack" --config "$config" -B "$work/cpack" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack failed"; }
debs=("$work"/cpack/vortello_*_amd64.deb)
[[ -f ${debs[0]} ]] || fail "no vortello_VERSION_amd64.deb in $work/cpack"
deb=${debs[0]}
[[ $(dpkg-deb -f "$deb" Section) == games ]] || fail "the package's section is not games"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsqlite3-0; do
  [[ $depends == *"$library "* ]] || fail "Depends lacks $library: $depends"
done
dpkg-deb -x "$deb" "$work/root"
usr=$work/root/usr

for file in bin/vortello share/vortello/GUI/Fonts/RobotoBold.ttf share/man/man6/vortello.6.gz \
  share/doc/vortello/LICENSE share/doc/vortello/copyright.Roboto \
  share/doc/vortello/README.md share/doc/vortello/examples/turn.txt \
  share/icons/hicolor/scalable/apps/org.example.Vortello.svg share/icons/hicolor/48x48/apps/org.example.Vortello.png; do
  [[ -f $usr/$file ]] || fail "the package lacks /usr/$file"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$usr/share/applications/org.example.Vortello.desktop"
else
  echo "package test: desktop-file-validate is not installed (tools/setup installs it); entry not checked"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$usr/share/metainfo/org.example.Vortello.metainfo.xml"
else
  echo "package test: appstreamcli is not installed (tools/setup installs it); metainfo not checked"
fi

zcat "$usr/share/man/man6/vortello.6.gz" | grep -q '/usr/share/doc/vortello/examples' ||
  fail "the manual page does not name the installed examples"

# Played from a folder that has nothing of the game in it, as a user starts it from the menu.
mkdir "$work/elsewhere"
cd "$work/elsewhere"

# The first minute without a display: the game's own line first, then a way to play that exists
# where the program is installed (its example script, then the manual and --help), and nothing
# of a source tree; the hinted script plays.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER -u VORTELLO_SHARE_DIR \
  "$usr/bin/vortello" >"$work/nodisplay" 2>&1 || status=$?
((status == 1)) || { cat "$work/nodisplay"; fail "without a display the program exited with $status, not 1"; }
example=$usr/share/doc/vortello/examples/turn.txt
expected="vortello: cannot open the game window: no display is available.
  Play a scripted game without one: vortello --headless --scene Game --script $example
  More in the manual (man vortello) and in vortello --help."
[[ $(cat "$work/nodisplay") == "$expected" ]] || { cat "$work/nodisplay"; fail "the no-display message is not the installed one"; }
env -u VORTELLO_SHARE_DIR "$usr/bin/vortello" --headless --scene Game --script "$example" >"$work/hinted" 2>&1 ||
  { cat "$work/hinted"; fail "the hinted example script does not play"; }
# An unknown option: the one line that says so.
status=0
"$usr/bin/vortello" --colour >"$work/unknown" 2>&1 || status=$?
((status == 2)) && [[ $(cat "$work/unknown") == "vortello: unknown option --colour (vortello --help lists the options)" ]] ||
  { cat "$work/unknown"; fail "an unknown option is not told in one line"; }

env -u VORTELLO_SHARE_DIR SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software \
  "$usr/bin/vortello" --size 800x480 --lang en --seed 7 --start-ad off --ad-interval 0 \
  --data-dir "$work/prefs" --script - >"$work/out" 2>"$work/err" <<SCRIPT || { cat "$work/err"; fail "the program failed"; }
seconds 3.1
scene
tap 408 103
frames 1
tap 200 94
frames 1
tap 704 425
frames 3
scene
tap 400 240
seconds 8.5
tap 84 432
frames 2
screenshot $work/turn.png
dump
SCRIPT
grep -q '"cmd":"scene","name":"Main Menu"' "$work/out" || fail "the splash did not open the menu"
grep -q '"cmd":"scene","name":"Game"' "$work/out" || fail "the menu did not open the game"
grep -q '"cmd":"screenshot","path":"'"$work"'/turn.png","saved":true' "$work/out" || fail "no screenshot"
# The picture holds the game, not the bare clear colour: the background and the ring are drawn.
size=$(stat -c %s "$work/turn.png")
((size > 100000)) || fail "the screenshot is nearly empty ($size bytes): the pictures were not found"
# The dare picked is one of the English table's, drawn in a label.
shown=0
while IFS= read -r dare; do
  grep -qF "\"kind\":\"label\",\"text\":\"$dare\"" "$work/out" && shown=$((shown + 1))
done <"$dares"
((shown == 1)) || fail "expected one English dare drawn, found $shown"
! grep -q '^error: ' "$work/err" || { cat "$work/err"; fail "the program logged an error"; }
# A normal start keeps its info lines in the log: the terminal shows none.
! grep -q '^info: ' "$work/err" || { cat "$work/err"; fail "a normal start printed info lines"; }
echo "package test: $(basename "$deb") unpacked and played"

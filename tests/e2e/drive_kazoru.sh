#!/usr/bin/env bash
# Starts the built Kazoru in its own X server and drives it like a user with xdotool: template 2,
# a 5 entered with the digit button and a 3 with the popup menu, solve, back, save. Checks
# pixels of screenshots and the bytes of the saved puzzle file.
#
# Usage: drive_kazoru.sh PATH_TO_KAZORU
# With E2E_SCREENSHOT_DIR set, the screenshots are kept there.
set -euo pipefail

program=$1
work=$(mktemp -d)
xvfb_pid=
kazoru_pid=

cleanup() {
    set +e
    for pid in $kazoru_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    [[ -n ${E2E_SCREENSHOT_DIR:-} ]] && cp "$work"/*.png "$E2E_SCREENSHOT_DIR"
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A copy of the program in a directory of its own: the puzzle file is written beside it, and
# nothing is left in the build tree.
mkdir -p "$work/bin" "$work/home" "$work/data" "$work/runtime"
chmod 700 "$work/runtime"
cp "$program" "$work/bin/Kazoru"

Xvfb -displayfd 3 -screen 0 1400x1200x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || fail "Xvfb did not start"
export DISPLAY=:$(cat "$work/display")

(cd "$work/bin" && exec env QT_QPA_PLATFORM=xcb HOME="$work/home" XDG_DATA_HOME="$work/data" \
    XDG_RUNTIME_DIR="$work/runtime" ./Kazoru >"$work/kazoru.log" 2>&1) &
kazoru_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name 'カゾール' | head -1)
[[ -n $window ]] || fail "no window"

# No window manager: the window stands where the program put it. Enlarged, the whole field
# fits in the scroll box and nothing scrolls.
xdotool windowsize --sync "$window" 1100 1040
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y
panel_x=$((X + 1))                                   # inside Panel1's bevel
panel_y=$((Y + 1))

shoot() { import -window root "$work/$1.png"; }

# "r,g,b" of a screen pixel in the screenshot.
pixel() {
    convert "$work/$1.png" -format '%[fx:int(255*p{'"$2,$3"'}.r)],%[fx:int(255*p{'"$2,$3"'}.g)],%[fx:int(255*p{'"$2,$3"'}.b)]' info:
}

# Black pixels in the 15x15 interior of cell (col, row).
black_in_cell() {
    local x=$((origin_x + 16 * $2 + 9)) y=$((origin_y + 16 * $3 + 9))
    convert "$work/$1.png" -crop "15x15+$x+$y" +repage -fill white +opaque black \
        -format '%[fx:int(w*h*(1-mean)+0.5)]' info:
}

# A move with --sync would wait forever when the pointer is already there.
click_at() {
    xdotool mousemove "$1" "$2" sleep 0.1 click "${3:-1}"
    sleep 0.3
}

click_button() { # left, top, width, height inside Panel2
    click_at $((panel_x + $1 + $3 / 2)) $((panel_y + $2 + $4 / 2))
}

cell_x() { echo $((origin_x + 16 * $1 + 16)); }
cell_y() { echo $((origin_y + 16 * $1 + 16)); }

click_button 8 112 23 22 # template 2
shoot template

# The picture's origin on the screen: its first box line is at picture pixel (8, 8).
grid=$(convert "$work/template.png" -crop "1000x1000+$((X + 74))+$((Y + 1))" +repage \
    -fill black +opaque 'rgb(208,208,208)' -format '%@' info:)
[[ $grid =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || fail "grid not found: $grid"
[[ ${BASH_REMATCH[1]} == 961 && ${BASH_REMATCH[2]} == 961 ]] || fail "grid is $grid"
origin_x=$((X + 74 + BASH_REMATCH[3] - 8))
origin_y=$((Y + 1 + BASH_REMATCH[4] - 8))

click_button 40 128 25 25 # "５"
click_at "$(cell_x 24)" "$(cell_y 24)"
click_at "$(cell_x 30)" "$(cell_y 26)" 3
xdotool key Down Down Down Down Return # 空, １, ２, ３
sleep 0.5
shoot digits

[[ $(pixel digits $((origin_x + 296)) $((origin_y + 296))) == 0,0,0 ]] || fail "no outline of frame 1098"
(($(black_in_cell digits 24 24) > 20)) || fail "no 5 at (24, 24)"
(($(black_in_cell digits 30 26) > 20)) || fail "no 3 at (30, 26)"
(($(black_in_cell digits 25 24) == 0)) || fail "(25, 24) is not empty"
[[ $(pixel digits $((origin_x + 16 * 30 + 9)) $((origin_y + 16 * 26 + 9))) == 255,96,128 ]] ||
    fail "no cell cursor on (30, 26)"

click_button 8 192 25 25 # "解"
sleep 1
shoot answer
panel_face=$(pixel answer $((panel_x + 36)) $((panel_y + 600)))
[[ $(pixel answer $((panel_x + 52)) $((panel_y + 140))) == "$panel_face" ]] || fail "digit buttons shown"
[[ $(pixel answer $((panel_x + 20)) $((panel_y + 20))) == "$panel_face" ]] || fail "save button shown"
[[ $(pixel answer $((origin_x + 16 * 30 + 9)) $((origin_y + 16 * 26 + 9))) == 255,255,255 ]] ||
    fail "cursor shown in answer view"

click_button 8 192 25 25 # "解" again: back
shoot back
(($(black_in_cell back 24 24) == $(black_in_cell digits 24 24))) || fail "the 5 did not come back"
(($(black_in_cell back 30 26) > 20)) || fail "the 3 did not come back"
[[ $(pixel back $((panel_x + 52)) $((panel_y + 140))) != "$panel_face" ]] || fail "digit buttons hidden"

click_button 8 8 25 25 # "保"
sleep 0.3
printf '[Kazorix data]\r\n[Waku data]\r\n1098\r\n1110\r\n1464\r\n1818\r\n1830\r\n[Piece data]\r\n329144\r\n198198\r\n' \
    >"$work/expected.KZX"
cmp "$work/bin/Kazoru.KZX" "$work/expected.KZX" || fail "saved file differs"
echo "PASS"

#!/usr/bin/env bash
# Starts the built Kazoru in its own X server and drives it like a user with xdotool: template 2,
# a 5 entered with the digit button and a 3 with the popup menu, solve, back, a 7 entered with
# the keyboard and taken back with Ctrl+Z, save, reset, and the saved file opened again through
# the menu's file dialog (Ctrl+O), whose title Qt's Japanese translation gives, and 解の検査 from
# the パズル menu on it; then a 7 typed again and the window closed with Ctrl+Q, whose question
# about the unsaved change is first cancelled, then answered with its default, 保存. Then, in a
# second run, a samurai resumed with "再" is solved on screen: 解き始める (F5) and 一手進める
# (Ctrl+Right) until every covered cell shows a digit, and "保" writes the board, which must be
# the solution that kazoru-solve finds. Checks pixels of screenshots, the window titles and the bytes of the
# saved puzzle file.
#
# Usage: drive_kazoru.sh PATH_TO_KAZORU PATH_TO_KAZORU_SOLVE
# With E2E_SCREENSHOT_DIR set, the screenshots are kept there.
set -euo pipefail

program=$1
solver=$2
samurai="$(dirname "$0")/samurai.KZX"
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
    [[ -s $work/kazoru.log ]] && echo "The program's output:" >&2 && tail -n 20 "$work/kazoru.log" >&2
    exit 1
}

# A copy of the program in a directory of its own: the puzzle file is written beside it, and
# nothing is left in the build tree.
mkdir -p "$work/bin" "$work/home" "$work/data" "$work/runtime"
chmod 700 "$work/runtime"
cp "$program" "$work/bin/Kazoru"

# -noreset: without it the server starts afresh when its last client goes, and the program
# started again just after the first run closed could not connect during that (seen under load).
Xvfb -displayfd 3 -screen 0 1400x1200x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || fail "Xvfb did not start"
export DISPLAY=:$(cat "$work/display")

# A window of the title, once it is on the screen; empty after twenty seconds without one. The
# search is repeated rather than left to xdotool's --sync: a window that closes while xdotool
# reads it (the file dialog going) makes that search fail with BadWindow.
window_named() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) || true
        [[ -n $id ]] && echo "$id" && return 0
        sleep 0.2
    done
}

# Starts the program and enlarges its window. No window manager: the window stands where the
# program put it. Enlarged, the whole field fits in the scroll box and nothing scrolls.
start_kazoru() {
    (cd "$work/bin" && exec env QT_QPA_PLATFORM=xcb HOME="$work/home" XDG_DATA_HOME="$work/data" \
        XDG_RUNTIME_DIR="$work/runtime" ./Kazoru >>"$work/kazoru.log" 2>&1) &
    kazoru_pid=$!
    window=$(window_named 'カゾール')
    [[ -n $window ]] || fail "no window"
    xdotool windowsize --sync "$window" 1100 1040
    eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y
}
start_kazoru

# Takes the screenshot NAME until CHECK, a function of it, holds: the program paints in its
# own time. Gives up after ten seconds.
shoot_until() {
    local name=$1 check=$2
    for _ in $(seq 50); do
        import -window root "$work/$name.png"
        "$check" "$name" && return 0
        sleep 0.2
    done
    fail "$check"
}

# "r,g,b" of a screen pixel in a screenshot.
pixel() {
    convert "$work/$1.png" -format '%[fx:int(255*p{'"$2,$3"'}.r)],%[fx:int(255*p{'"$2,$3"'}.g)],%[fx:int(255*p{'"$2,$3"'}.b)]' info:
}

# Black pixels in the 15x15 interior of cell (col, row).
black_in_cell() {
    local x=$((origin_x + 16 * $2 + 9)) y=$((origin_y + 16 * $3 + 9))
    convert "$work/$1.png" -crop "15x15+$x+$y" +repage -fill white +opaque black \
        -format '%[fx:int(w*h*(1-mean)+0.5)]' info:
}

cell_corner() { pixel "$1" $((origin_x + 16 * $2 + 9)) $((origin_y + 16 * $3 + 9)); }
panel_pixel() { pixel "$1" $((panel_x + $2)) $((panel_y + $3)); }

# A move with --sync would wait forever when the pointer is already there.
click_at() {
    xdotool mousemove "$1" "$2" sleep 0.1 click "${3:-1}"
    sleep 0.2
}

click_button() { # left, top, width, height inside Panel2
    click_at $((panel_x + $1 + $3 / 2)) $((panel_y + $2 + $4 / 2))
}

cell_x() { echo $((origin_x + 16 * $1 + 16)); }
cell_y() { echo $((origin_y + 16 * $1 + 16)); }

# The picture's origin on the screen, found by its grid: the box lines run from picture pixel 8
# to 968. A column right of the menu titles gives the rows, a row through the field the columns.
# The client area below the menu bar follows: the scroll box shows the picture from client
# pixel (74, 2) on.
grid_extent() { # screenshot, crop geometry: "size+offset" of the box lines in it
    convert "$work/$1.png" -crop "$2" +repage -fill black +opaque 'rgb(208,208,208)' -format '%@' info:
}

field_shown() {
    local extent
    extent=$(grid_extent "$1" "4x1010+$((X + 600))+$((Y + 1))")
    [[ $extent =~ ^[0-9]+x961\+[0-9]+\+([0-9]+)$ ]] || return 1
    origin_y=$((Y + 1 + BASH_REMATCH[1] - 8))
    extent=$(grid_extent "$1" "1000x4+$((X + 74))+$((origin_y + 488))")
    [[ $extent =~ ^961x[0-9]+\+([0-9]+)\+[0-9]+$ ]] || return 1
    origin_x=$((X + 74 + BASH_REMATCH[1] - 8))
    panel_x=$((origin_x - 74 + 1)) # inside Panel1's bevel
    panel_y=$((origin_y - 2 + 1))
}

# The outline of template 2's first frame, 1098 (row 18, column 18).
template_2_outlined() { [[ $(pixel "$1" $((origin_x + 296)) $((origin_y + 296))) == 0,0,0 ]]; }

# A 5 at (24, 24), a 3 at (30, 26) under the cell cursor, nothing at (25, 24).
digits_entered() {
    (($(black_in_cell "$1" 24 24) > 20 && $(black_in_cell "$1" 30 26) > 20)) &&
        (($(black_in_cell "$1" 25 24) == 0)) && [[ $(cell_corner "$1" 30 26) == 255,96,128 ]]
}

# The solve has ended when "解" is back; the editing buttons and the cursor are gone.
answer_view_shown() {
    [[ $(panel_pixel "$1" 12 196) != "$panel_face" && $(panel_pixel "$1" 52 140) == "$panel_face" &&
        $(panel_pixel "$1" 20 20) == "$panel_face" && $(cell_corner "$1" 30 26) == 255,255,255 ]]
}

entered_position_back() {
    (($(black_in_cell "$1" 24 24) == $(black_in_cell digits 24 24))) &&
        (($(black_in_cell "$1" 30 26) > 20)) && [[ $(panel_pixel "$1" 52 140) != "$panel_face" ]]
}

# The keyboard's 7 at template 2's first covered cell, (18, 18), under the cell cursor.
seven_entered() {
    (($(black_in_cell "$1" 18 18) > 20)) && [[ $(cell_corner "$1" 18 18) == 255,96,128 ]]
}
seven_taken_back() { (($(black_in_cell "$1" 18 18) == 0 && $(black_in_cell "$1" 24 24) > 20)); }

# The saved position: template 2 with the 5 and the 3; no cursor.
digits_back_from_file() {
    template_2_outlined "$1" && (($(black_in_cell "$1" 24 24) > 20 && $(black_in_cell "$1" 30 26) > 20))
}

# The edit menu open below its title, over the top of the field.
edit_menu_open() { [[ $(panel_pixel "$1" 150 40) != "$(panel_pixel back 150 40)" ]]; }

# The puzzle menu open below its title, right of the edit and view menus.
puzzle_menu_open() { [[ $(panel_pixel "$1" 240 12) != "$(panel_pixel opened 240 12)" ]]; }

field_empty() { [[ $(pixel "$1" $((origin_x + 296)) $((origin_y + 296))) != 0,0,0 ]]; }

# The file dialog painted: its face where the field was.
dialog_shown() { [[ $(pixel "$1" $((DIALOG_X + 4)) $((DIALOG_Y + 4))) == "$panel_face" ]]; }


shoot_until start field_shown
panel_face=$(panel_pixel start 36 600) # below the last button
click_button 8 112 23 22               # template 2
shoot_until template template_2_outlined

click_button 40 128 25 25 # "５"
click_at "$(cell_x 24)" "$(cell_y 24)"
click_at "$(cell_x 30)" "$(cell_y 26)" 3
sleep 0.3
xdotool key Down Down Down Down Return # 空, １, ２, ３
shoot_until digits digits_entered

click_button 8 192 25 25 # "解"
shoot_until answer answer_view_shown
click_button 8 192 25 25 # "解" again: back
shoot_until back entered_position_back

# Keys go to the window with the input focus; without a window manager, the test gives it.
xdotool windowfocus --sync "$window"
xdotool key Right 7 # from no cursor to the first covered cell
shoot_until keyed seven_entered
xdotool key alt+e
shoot_until menu edit_menu_open
xdotool key Escape Escape
xdotool key ctrl+z
shoot_until undone seven_taken_back

click_button 8 8 25 25 # "保"
printf '[Kazorix data]\r\n[Waku data]\r\n1098\r\n1110\r\n1464\r\n1818\r\n1830\r\n[Piece data]\r\n329144\r\n198198\r\n' \
    >"$work/expected.KZX"
for _ in $(seq 50); do [[ -f $work/bin/Kazoru.KZX ]] && break; sleep 0.2; done
cmp "$work/bin/Kazoru.KZX" "$work/expected.KZX" || fail "saved file differs"

click_button 8 224 25 25 # "初"
shoot_until reset field_empty
xdotool windowfocus --sync "$window"
xdotool key ctrl+o
dialog=$(window_named '^開く$') # Qt's own title, translated
[[ -n $dialog ]] || fail "no file dialog titled in Japanese"
xdotool windowfocus --sync "$dialog"
eval "$(xdotool getwindowgeometry --shell --prefix DIALOG_ "$dialog")"
shoot_until dialog dialog_shown
xdotool type --delay 20 "$work/bin/Kazoru.KZX"
xdotool key Return
[[ -n $(window_named '^カゾール - Kazoru\.KZX$') ]] || fail "the title does not name the file"
shoot_until opened digits_back_from_file

# Alt+P opens the puzzle menu on its first item, 解の検査; the verdict comes in a box captioned
# with the program's name. Two digits on template 2 leave many solutions.
xdotool windowfocus --sync "$window"
xdotool key alt+p
shoot_until puzzle_menu puzzle_menu_open
xdotool key Return
verdict=$(window_named '^Kazoru$')
[[ -n $verdict ]] || fail "解の検査 showed no box"
xdotool windowfocus --sync "$verdict"
shoot_until verdict true
xdotool key Return

# A change since the file was opened: closing asks first. Escape cancels and keeps the window;
# Return saves into the open file, then the program ends.
xdotool windowfocus --sync "$window"
xdotool key Right 7
xdotool key ctrl+q
question=$(window_named '^Kazoru$')
[[ -n $question ]] || fail "closing with a change asked nothing"
xdotool windowfocus --sync "$question"
shoot_until question true
xdotool key Escape
sleep 0.5
kill -0 "$kazoru_pid" 2>/dev/null || fail "キャンセル closed the window"
xdotool windowfocus --sync "$window"
xdotool key ctrl+q
question=$(window_named '^Kazoru$')
[[ -n $question ]] || fail "the second close asked nothing"
xdotool windowfocus --sync "$question"
xdotool key Return
for _ in $(seq 50); do kill -0 "$kazoru_pid" 2>/dev/null || break; sleep 0.2; done
kill -0 "$kazoru_pid" 2>/dev/null && fail "保存 did not close the window"
kazoru_pid=
grep -q $'^459850\r$' "$work/bin/Kazoru.KZX" || fail "保存 did not write the 7 at (18, 18)"

# The covered cells of the puzzle file's frames, as CellIndex values, one per line.
covered_cells() {
    sed -n '/^\[Waku data\]/,/^\[Piece data\]/p' "$1" | tr -d '\r' | grep -E '^[0-9]+$' |
        while read -r pos; do
            for ((r = 0; r < 9; r++)); do
                for ((c = 0; c < 9; c++)); do echo $((pos + 60 * r + c)); done
            done
        done | sort -nu
}

# Every covered cell of the samurai shows a digit: with the grid lines painted white, the mean of
# its 16x16 tile is not white. One mean per field cell, "col,row: (value)" at 8 bits.
all_cells_filled() {
    local lines="" i empty
    for ((i = 0; i <= 60; i++)); do lines+="line $((16 * i)),0 $((16 * i)),960 line 0,$((16 * i)) 960,$((16 * i)) "; done
    convert "$work/$1.png" -crop "961x961+$((origin_x + 8))+$((origin_y + 8))" +repage \
        -fill white -draw "$lines" -crop 960x960+1+1 +repage -filter box -resize '60x60!' \
        -colorspace gray -depth 8 txt:- | tail -n +2 |
        sed -E 's/^([0-9]+),([0-9]+): \(([0-9]+).*/\1 \2 \3/' >"$work/means"
    empty=$(awk 'NR == FNR { covered[$1] = 1; next } ($2 * 60 + $1) in covered && $3 > 247' \
        "$work/covered" "$work/means" | wc -l)
    ((empty == 0))
}

cp "$samurai" "$work/bin/Kazoru.KZX"
covered_cells "$samurai" >"$work/covered"
start_kazoru
shoot_until samurai_start field_shown
click_button 8 32 25 25 # "再"
xdotool windowfocus --sync "$window"
xdotool key F5
solved=
for _ in $(seq 8); do
    xdotool key --delay 20 --repeat 60 ctrl+Right
    import -window root "$work/solving.png"
    if all_cells_filled solving; then solved=1 && break; fi
done
[[ -n $solved ]] || fail "一手進める did not fill the samurai"
click_button 8 8 25 25 # "保"
for _ in $(seq 50); do
    "$solver" --text "$work/bin/Kazoru.KZX" >"$work/board.txt" 2>/dev/null &&
        ! grep -q '\.' "$work/board.txt" && break
    sleep 0.2
done
"$solver" --text --solution "$samurai" >"$work/solution.txt"
cmp -s "$work/board.txt" "$work/solution.txt" || fail "the board solved on screen is not the solution"
echo "PASS"

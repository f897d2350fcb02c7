#!/bin/sh
# Puzzle time played through as a child would, from the splash (puzzle-time.json): the job
# board's puzzle button; the dump truck's piece first dropped on the cab's place (wrong), then
# its five pieces dragged onto their places one by one; the finished picture; the puzzle
# buttons and the start-over tapped before and while the puzzle-complete panel shows (5 s
# after the last piece, for 2 s), which do nothing; after it the start-over and the garbage
# truck's button work; one piece of the garbage truck; the back key; the job board.
# The log says what happened, in order; the screenshots are taken between its lines.
#   puzzle-time.sh WHEELWISE SCRIPT SHOTS_DIR
set -eu
game=$1 script=$2 shots=$3
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$shots"
cd "$shots"
rm -f ./*.png run.log
fail() { echo "puzzle-time: $*" >&2; exit 1; }
"$game" --headless --data-dir "$data" --input "$script" --log "$shots/run.log" ||
    fail "the game did not end with exit code 0 (log: $shots/run.log)"
log=$shots/run.log

# The number of the first line at or after line $2 that is exactly $1 (0: none).
line() { awk -v want="$1" -v from="${2:-1}" 'NR >= from && $0 == want { print NR; found = 1; exit }
                                             END { if (!found) print 0 }' "$log"; }
# How many lines between lines $2 and $3 (both left out) are exactly $1.
between() { awk -v want="$1" -v a="$2" -v b="$3" 'NR > a && NR < b && $0 == want { n++ }
                                                 END { print n + 0 }' "$log"; }
at=0
expect() {  # expect LINE WHAT: LINE comes next after what was seen so far
    next=$(line "$1" $((at + 1)))
    [ "$next" -gt 0 ] || fail "$2: no \"$1\" after line $at (log: $log)"
    at=$next
}

expect "Screenshot 01-job-board.png" "the job board"
expect "Puzzle targets: 5" "the puzzle button opens the dump truck's puzzle"
opened=$at
expect "Screenshot 02-puzzle-time.png" "puzzle time"
for k in 1 2 3; do expect "Puzzle step $k" "the dump truck's piece $k"; done
expect "Screenshot 03-half-done.png" "half done"
for k in 4 5; do expect "Puzzle step $k" "the dump truck's piece $k"; done
[ "$(line "Puzzle step 6")" -eq 0 ] || fail "a sixth step: the wrong drop counted"
expect "Puzzle complete!" "the last piece finishes the puzzle"
done=$at
expect "Screenshot 04-finished.png" "the finished picture"
expect "Screenshot 05-before-the-panel.png" "4.5 s after the last piece"
expect "Puzzle complete panel shown" "the panel 5 s after the last piece"
expect "Screenshot 06-complete-panel.png" "5.5 s after the last piece"
expect "Puzzle complete panel hidden" "the panel hides 2 s later"
hidden=$at
expect "Screenshot 07-after-the-panel.png" "7.5 s after the last piece"
for refused in "Puzzle targets: 5" "Puzzle started over" "Puzzle step 1"; do
    [ "$(between "$refused" "$done" "$hidden")" -eq 0 ] ||
        fail "\"$refused\" while the puzzle's end shows: a tap was not ignored"
done
[ "$(between "Puzzle targets: 5" "$opened" "$done")" -eq 0 ] || fail "the puzzle changed while it was played"
expect "Puzzle started over" "the start-over after the panel"
expect "Puzzle targets: 5" "the garbage truck's button after the panel"
expect "Screenshot 08-garbage-truck.png" "the garbage truck's puzzle"
expect "Puzzle step 1" "the garbage truck's first piece"
expect "Press button" "the back key's click"
expect "GetLocalizedValue -> Town" "the back key leads to the job board"
expect "Screenshot 09-job-board-again.png" "the job board again"
for f in $(sed -n 's/.*"file": *"\([^"]*\)".*/\1/p' "$script"); do
    [ -s "$f" ] || fail "screenshot $f is missing"
done
echo "puzzle-time: the dump truck built piece by piece, the panel 5 s later for 2 s, taps ignored meanwhile, another puzzle, back to the job board"

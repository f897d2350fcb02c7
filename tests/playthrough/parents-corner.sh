#!/bin/sh
# The grown-ups' corner played through, three runs over one data folder:
#  1. splash, title, the parents' corner, the gate (1980 typed on its pad), the parents'
#     page, French chosen, back to the title: the choice is stored;
#  2. a second start: the game speaks French from the first screen (the gate's words);
#  3. over a save with a star: delete the progress (three quick taps on the red button do
#     nothing; holding it does), then the job board: no star, nothing counted.
#   parents-corner.sh WHEELWISE WHEELWISE_SAVE SCRIPTS_DIR SHOTS_DIR
set -eu
game=$1 save=$2 here=$3 shots=$4
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$shots"
cd "$shots"
rm -f ./*.png ./*.log
fail() { echo "parents-corner: $*" >&2; exit 1; }
play() {  # play SCRIPT LOG
    "$game" --headless --data-dir "$data" --input "$here/$1" --log "$shots/$2" ||
        fail "$1 did not end with exit code 0 (log: $shots/$2)"
}

play parents-corner-french.json french.log
grep -q '"LanguageSelected": 2' "$data/settings.json" || fail "French was not stored: $(cat "$data/settings.json")"
grep -q "GetLocalizedValue -> Espace parents" french.log || fail "the parents' page did not turn French"
grep -q "GetLocalizedValue -> Demande à un adulte" french.log || fail "back on the title, the gate is not French"
grep -q "1980" french.log && fail "the typed year is in the log"

play parents-corner-second-run.json second.log
grep -q "GetLocalizedValue -> Demande à un adulte" second.log || fail "the second run does not start in French"
grep -q "GetLocalizedValue -> Ask a grown-up" second.log && fail "the second run shows English"

"$save" write "$data/savedGames.gd" < "$here/stars-progress.json"
play parents-corner-delete.json delete.log
grep -q "Saved progress deleted" delete.log || fail "the progress was not deleted"
[ "$(grep -c "Saved progress deleted" delete.log)" -eq 1 ] || fail "deleted more than once"
"$save" show "$data/savedGames.gd" > after.json
for want in '"star1": false' '"lvl1Total": 0' '"bzLvl1": 0' '"currentVehicle": 0'; do
    grep -q "$want" after.json || fail "after deleting, the save lacks $want"
done
grep -q '"LanguageSelected": 2' "$data/settings.json" || fail "deleting the progress lost the language"
for f in $(sed -n 's/.*"file": *"\([^"]*\)".*/\1/p' "$here"/parents-corner-*.json); do
    [ -s "$f" ] || fail "screenshot $f is missing"
done
echo "parents-corner: French stored and used at the next start; the progress deleted by a hold"

#!/bin/sh
# Plays a scripted run of the whole game from the splash and checks what it saved.
#   run-playthrough.sh WHEELWISE WHEELWISE_SAVE SCRIPT SHOTS_DIR [KEY=MIN ...]
# The run starts with no progress (a fresh data folder), must end by itself with exit code 0,
# and its save file must hold at least MIN for every KEY given (e.g. dtLvl1=1; a site's value
# as SITE.FIELD, e.g. constructionsite.dt=2), or exactly true or false for a flag (star1=true).
# The script's screenshots land in SHOTS_DIR.
set -eu
game=$1 save=$2 script=$3 shots=$4
shift 4
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$shots"
cd "$shots"
rm -f ./*.png
if ! "$game" --headless --data-dir "$data" --input "$script" --log "$shots/run.log"; then
    echo "playthrough: the game did not end with exit code 0 (log: $shots/run.log)" >&2
    exit 1
fi
[ -f "$data/savedGames.gd" ] || { echo "playthrough: no save file was written" >&2; exit 1; }
"$save" show "$data/savedGames.gd" > "$shots/save.json"
status=0
for want in "$@"; do
    key=${want%%=*} min=${want#*=}
    case $min in
    true | false)
        got=$(sed -n "s/^ *\"$key\": *\(true\|false\).*/\1/p" "$shots/save.json" | head -n 1)
        if [ "$got" = "$min" ]; then
            echo "playthrough: $key = $got"
        else
            echo "playthrough: $key is ${got:-missing}, expected $min" >&2
            status=1
        fi
        continue ;;
    esac
    case $key in
    *.*) # a site's record, one line: "site": {"dt": 1, "h": 0, ...}
        site=${key%%.*} field=${key#*.}
        got=$(sed -n "s/^ *\"$site\": *{[^}]*\"$field\": *\(-\{0,1\}[0-9]\{1,\}\).*/\1/p" \
            "$shots/save.json" | head -n 1) ;;
    *)
        got=$(sed -n "s/^ *\"$key\": *\(-\{0,1\}[0-9]\{1,\}\).*/\1/p" "$shots/save.json" | head -n 1) ;;
    esac
    if [ -z "$got" ]; then
        echo "playthrough: the save has no $key" >&2
        status=1
    elif [ "$got" -lt "$min" ]; then
        echo "playthrough: $key is $got, expected at least $min" >&2
        status=1
    else
        echo "playthrough: $key = $got"
    fi
done
# Every screenshot the script asks for must be there.
for f in $(sed -n 's/.*"file": *"\([^"]*\)".*/\1/p' "$script"); do
    [ -s "$f" ] || { echo "playthrough: screenshot $f is missing" >&2; status=1; }
done
exit $status

#!/bin/sh
# Starts the game in a level (--scene, as a developer or a test does) over a data folder that
# already holds progress, and checks that the run lost none of it: the level saves at its
# start, and a save that did not read the file first would write a blank record over it.
#   start-in-level.sh WHEELWISE WHEELWISE_SAVE PROGRESS_JSON SCENE
set -eu
game=$1 save=$2 progress=$3 scene=$4
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$save" write "$data/savedGames.gd" < "$progress"
"$save" show "$data/savedGames.gd" > "$data/before.json"
if ! "$game" --headless --scene "$scene" --frames 60 --data-dir "$data" --log "$data/run.log"; then
    cat "$data/run.log" >&2
    echo "start-in-level: the game did not end with exit code 0" >&2
    exit 1
fi
"$save" show "$data/savedGames.gd" > "$data/after.json"
if ! diff "$data/before.json" "$data/after.json"; then
    echo "start-in-level: starting in $scene changed the saved progress" >&2
    exit 1
fi
grep -q "Successfully Loaded Saved Data" "$data/run.log" || {
    echo "start-in-level: the level did not read the save file" >&2
    exit 1
}
echo "start-in-level: the progress is as it was"

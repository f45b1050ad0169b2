#!/usr/bin/env bash
# Plays seeded headless runs with the autoplay bot and prints how it fares:
# ENDLESS (seconds of play from GAME to LOSE, and the median) and NORMAL level 1 (won or lost,
# seconds of play). Usage: scripts/botstats.sh [first last]   (seeds, default 1 10)
# Uses the release build in build/ (scripts/build.sh build -DCMAKE_BUILD_TYPE=Release) and jq.
set -euo pipefail
cd "$(dirname "$0")/.."
first=${1:-1}
last=${2:-10}
game=build/stairfall
[ -x "$game" ] || { echo "botstats: $game not found; build the release game first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
limit=10800  # three minutes of game time

# run MODE SEED: one driver session; prints "GAME_FRAME END_FRAME REACHED SCORE" read from the
# answers to `change GAME`, `until` and `state` (the fifth, third and second from the end).
# A third argument overrides the state waited for (NORMAL waits for GAMEWIN, ENDLESS for LOSE).
run() {
    local mode=$1 seed=$2 prefs="$work/$1-$2-${3:-}.db" menu="" goal=GAMEWIN
    if [ "$mode" = ENDLESS ]; then menu=$'tap menu.OnEndless\n'; goal=LOSE; fi
    goal=${3:-$goal}
    printf 'until MENU 60\nads rewarded none\n%schange GAME\nautoplay on\nuntil %s %d\nstate\nquit\n' \
        "$menu" "$goal" "$limit" |
        "$game" --headless --drive --seed "$seed" --prefs "$prefs" 2>/dev/null |
        jq -rs '"\(.[-5].frame) \(.[-3].frame) \(.[-3].ok) \(.[-2].counter.score)"'
}

table() {
    local mode=$1 seed game_frame end_frame reached score
    local -a seconds=()
    echo "$mode"
    printf '%-6s %-8s %-8s %s\n' seed seconds result score
    for seed in $(seq "$first" "$last"); do run "$mode" "$seed" > "$work/$mode-$seed.out" & done
    wait
    for seed in $(seq "$first" "$last"); do
        read -r game_frame end_frame reached score < "$work/$mode-$seed.out"
        # A NORMAL run that never won was lost: the same seeded run again, up to its loss,
        # gives its play time instead of the time limit.
        if [ "$mode" = NORMAL ] && [ "$reached" != true ]; then
            local lost_frame lost
            read -r game_frame lost_frame lost score < <(run NORMAL "$seed" LOSE)
            [ "$lost" = true ] && end_frame=$lost_frame
        fi
        local secs
        secs=$(awk -v a="$game_frame" -v b="$end_frame" 'BEGIN { printf "%.1f", (b - a) / 60 }')
        local result
        if [ "$mode" = ENDLESS ]; then
            result=$([ "$reached" = true ] && echo lost || echo alive)
        else
            result=$([ "$reached" = true ] && echo won || echo lost)
        fi
        printf '%-6s %-8s %-8s %s\n' "$seed" "$secs" "$result" "$score"
        seconds+=("$secs")
    done
    if [ "$mode" = ENDLESS ]; then
        printf '%s\n' "${seconds[@]}" | sort -n |
            awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
                                      printf "median %.1f s\n", m }'
    else
        grep -c ' true ' "$work"/NORMAL-*.out | awk -F: '{ s += $2 } END { printf "won %d of %d\n", s, NR }'
    fi
    echo
}

table ENDLESS
table NORMAL

#!/usr/bin/env python3
"""Monkey: drives the game through its automation driver like a random player: taps the buttons
shown, drags the touch surface, waits, moves the wall clock, changes the advert fill and the
viewer, sends the app to the background and back, presses the back key and switches the
autoplay bot.

usage: monkey.py [SEEDS] [STEPS] [--binary PATH] [--max-world N] [--tolerate-stuck]
(defaults 5 seeds, 300 steps)
Reports crashes (a session that ends or stops answering), sanitizer reports, stuck spells
(outside GAME and READY with no button to press for 30 s of game time) and the largest world
seen; exits 1 when any of them happened (stuck spells only without --tolerate-stuck) or the
world grew past --max-world."""
import argparse
import json
import os
import random
import subprocess
import sys
import tempfile

STUCK_FRAMES = 30 * 60
PLAYING = ("GAME", "READY")
SANITIZER_MARKS = ("Sanitizer", "runtime error:")


class Session:
    def __init__(self, binary, seed, folder):
        self.log_path = os.path.join(folder, "log-%d.txt" % seed)
        self.log = open(self.log_path, "wb")
        self.process = subprocess.Popen(
            [binary, "--headless", "--drive", "--seed", str(seed), "--prefs", os.path.join(folder, "prefs-%d.db" % seed),
             "--clock", "2026-12-23T09:30:00"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log)

    def send(self, command):
        """The answer to one command, or None when the session is gone."""
        try:
            self.process.stdin.write((command + "\n").encode())
            self.process.stdin.flush()
            line = self.process.stdout.readline()
        except BrokenPipeError:
            return None
        return json.loads(line) if line else None

    def close(self):
        try:
            self.process.stdin.close()
        except BrokenPipeError:
            pass
        code = self.process.wait(timeout=120)
        self.log.close()
        with open(self.log_path, "rb") as written:
            return code, written.read().decode("utf-8", "replace")


def step(rng, session, shown):
    """One random action; returns the command sent."""
    roll = rng.random()
    if roll < 0.45 and shown:
        return "tap " + rng.choice(shown)
    if roll < 0.60:
        x = rng.uniform(0, 1080)
        for command in ("pointer down %.1f" % x, "pointer move %.1f" % rng.uniform(0, 1080)):
            session.send(command)
        return "pointer up"
    if roll < 0.78:
        return "frames %d" % rng.choice((1, 5, 30, 120, 600))
    return rng.choice((
        "clock advance %d" % rng.choice((60, 3600, 86400, 3 * 86400, -3600)),
        "ads rewarded " + rng.choice(("ready", "none")),
        "ads interstitial " + rng.choice(("ready", "none")),
        "ads viewer " + rng.choice(("watch", "close")),
        "app pause", "app resume",
        "autoplay " + rng.choice(("on", "off")),
        "key escape",  # the back key, where the driver has it
    ))


def run_seed(binary, seed, steps, folder):
    rng = random.Random(seed)
    session = Session(binary, seed, folder)
    result = {"crash": None, "stuck": 0, "world": 0}
    idle_since = None
    for index in range(steps):
        buttons = session.send("buttons")
        state = session.send("state")
        world = session.send("world")
        if buttons is None or state is None or world is None:
            result["crash"] = "no answer at step %d" % index
            break
        shown = [b["name"] for b in buttons["buttons"] if b["interactable"]]
        result["world"] = max(result["world"], len(world["elements"]))
        # A spell outside play with nothing to press: the player has no way on.
        if state["state"] in PLAYING or shown or state["ads"]["showing"]:
            idle_since = None
        elif idle_since is None:
            idle_since = state["frame"]
        elif state["frame"] - idle_since >= STUCK_FRAMES:
            result["stuck"] += 1
            print("seed %d step %d: stuck in %s (screens %s, popups %s) since frame %d"
                  % (seed, index, state["state"], state["screens"], state["popups"], idle_since))
            idle_since = None
        if session.send(step(rng, session, shown)) is None:
            result["crash"] = "no answer at step %d" % index
            break
    session.send("quit")
    code, log = session.close()
    if result["crash"] is None and code != 0:
        result["crash"] = "exit code %d" % code
    result["sanitizer"] = sum(log.count(mark) for mark in SANITIZER_MARKS)
    if result["crash"] or result["sanitizer"]:
        print("seed %d: %s\n%s" % (seed, result["crash"] or "sanitizer report", log[-4000:]))
    return result


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("seeds", nargs="?", type=int, default=5)
    parser.add_argument("steps", nargs="?", type=int, default=300)
    parser.add_argument("--binary", default=os.path.join(os.path.dirname(__file__), "..", "build", "stairfall"))
    parser.add_argument("--max-world", type=int, default=1500)
    parser.add_argument("--tolerate-stuck", action="store_true", help="report stuck spells without failing")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="stairfall-monkey-") as folder:
        results = [run_seed(args.binary, seed, args.steps, folder) for seed in range(1, args.seeds + 1)]
    crashes = sum(1 for r in results if r["crash"])
    sanitizer = sum(r["sanitizer"] for r in results)
    stuck = sum(r["stuck"] for r in results)
    world = max(r["world"] for r in results)
    print("monkey: %d seeds x %d steps: %d crashes, %d sanitizer errors, %d stuck spells, largest world %d elements"
          % (args.seeds, args.steps, crashes, sanitizer, stuck, world))
    failed_stuck = stuck and not args.tolerate_stuck
    return 1 if crashes or sanitizer or failed_stuck or world > args.max_world else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Plays two autoplayed runs through a windowed driver session (offscreen, no display needed)
and writes screenshots: the home screen, a trampoline flight and a moment later in the run,
first on the winter track a new profile starts on, then on the next start's track.

usage: scripts/screenshots.py [OUTPUT_FOLDER] [SEED]   (build Release first)
"""
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "screenshots")
SEED = sys.argv[2] if len(sys.argv) > 2 else "4"


class Session:
    def __init__(self, prefs):
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", ALSOFT_DRIVERS="null")
        self.process = subprocess.Popen(
            [os.path.join(ROOT, "build", "stairfall"), "--drive", "--seed", SEED, "--prefs", prefs,
             "--clock", "2026-12-23T09:30:00"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=env)

    def __call__(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if not answer["ok"] and not command.startswith("until"):
            sys.exit(f"'{command}' failed: {answer}")
        return answer

    def shot(self, name):
        path = os.path.join(OUT, name)
        self(f"screenshot {path}")
        print("wrote", path)


def play(drive, label):
    drive("frames 90")  # the home screen's entrance animations
    drive.shot(f"home-{label}.png")
    for command in ["tap menu.OnStart", "until GAME 600", "autoplay on"]:
        drive(command)
    # Wait for a long flight off a trampoline: the flying time shows on the HUD.
    for _ in range(3000):
        drive("frames 2")
        state = drive("state")
        if state["state"] != "GAME":
            print(f"{label}: the run ended ({state['state']}) before a long flight")
            return
        if not state["ball"]["ground"] and state["ball"]["flyTime"] >= 25:
            drive.shot(f"flight-{label}.png")
            break
    drive("frames 120")
    drive.shot(f"run-{label}.png")
    drive("autoplay off")


def main():
    os.makedirs(OUT, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        drive = Session(os.path.join(folder, "prefs.db"))
        drive("until MENU 600")
        drive("ads rewarded none")
        play(drive, "winter")
        # Back to the home screen through the pause popup: the next start builds another style.
        for command in ["tap game.OnPause", "frames 30", "tap pause.OnMenu", "until MENU 600"]:
            drive(command)
        play(drive, "next")
        drive("quit")


main()

#!/usr/bin/env python3
"""Kill soak: plays the game through its driver on one store and kills it with SIGKILL, at random
moments and inside the store's journal syscalls (through strace's signal injection). After each
kill a fresh start reads the store: every committed progress value must be where it was or
further, the store must open, and nothing may have been moved aside.

usage: killsoak.py [MINUTES] [--binary PATH] [--seed N]   (MINUTES may be a fraction; default 1)
Prints the kills, the progress reached and 0 values lost, or each loss; exits 1 on any loss."""
import argparse
import glob
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# Progress that play only ever moves forward.
MONOTONIC = ("values.score.best", "values.level", "missions.index")
# One round of play, repeated: back to the home screen, a run steered by the bot, its end.
# The bot wins levels too: the popups that follow a run are closed as a player would.
ROUND = ["change MENU", "frames 60", "tap menu.OnStart", "autoplay on", "frames 2400", "autoplay off",
         "frames 200", "tap unlock.index.OnClose", "tap unlock.newBall.OnClose", "frames 200",
         "tap currency.mission.OnClose", "frames 60"]
# Syscalls a commit goes through (the journal's creation, writes, syncs and removal), each with
# about how many of them a whole session makes: the kill lands at one drawn among them.
JOURNAL_SYSCALLS = {"fdatasync": 60, "unlink": 15, "pwrite64": 150, "openat": 160}


def start(binary, prefs, seed, commands, log, wrapper=()):
    # Commands come from a file and the log goes to one: no pipe can fill and stall the game.
    env = dict(os.environ)
    if wrapper:
        # The leak checker cannot run under a tracer; the other sanitizers still do.
        env["ASAN_OPTIONS"] = (env.get("ASAN_OPTIONS", "") + ":detect_leaks=0").lstrip(":")
    return subprocess.Popen(list(wrapper) + [binary, "--headless", "--drive", "--seed", str(seed), "--prefs", prefs],
                            stdin=commands, stdout=subprocess.DEVNULL, stderr=log, start_new_session=True, env=env)


def read_store(binary, prefs):
    """The stored keys, read by a fresh start; None when the driver gave no answer."""
    done = subprocess.run([binary, "--headless", "--drive", "--prefs", prefs], input=b"prefs\nquit\n",
                          capture_output=True, timeout=120)
    lines = done.stdout.decode("utf-8", "replace").splitlines()
    if done.returncode != 0 or not lines:
        sys.stderr.write(done.stderr.decode("utf-8", "replace")[-2000:])
        return None
    return json.loads(lines[0]).get("prefs")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("minutes", nargs="?", type=float, default=1.0)
    parser.add_argument("--binary", default=os.path.join(os.path.dirname(__file__), "..", "build", "stairfall"))
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    folder = tempfile.mkdtemp(prefix="stairfall-killsoak-")
    prefs = os.path.join(folder, "prefs.db")
    strace = shutil.which("strace")
    kills = {"random": 0, "syscall": 0}
    losses = []
    best = {key: 0 for key in MONOTONIC}
    end = time.monotonic() + args.minutes * 60.0
    attempt = 0
    commands_path = os.path.join(folder, "commands.txt")
    with open(commands_path, "w") as commands:
        commands.write("\n".join(ROUND * 500) + "\nquit\n")  # headless play is fast: about 13 s of it
    log_path = os.path.join(folder, "log.txt")
    try:
        while time.monotonic() < end:
            attempt += 1
            at_syscall = strace is not None and attempt % 2 == 0
            commands = open(commands_path, "rb")
            log = open(log_path, "wb")
            if at_syscall:
                call = rng.choice(sorted(JOURNAL_SYSCALLS))
                when = rng.randint(1, JOURNAL_SYSCALLS[call])
                process = start(args.binary, prefs, attempt, commands, log,
                                [strace, "-f", "-qq", "-o", "/dev/null", "-e", "trace=" + call,
                                 "-e", "inject=%s:signal=SIGKILL:when=%d" % (call, when)])
            else:
                process = start(args.binary, prefs, attempt, commands, log)
            try:
                process.wait(timeout=rng.uniform(0.05, 3.0) if not at_syscall else 15.0)
            except subprocess.TimeoutExpired:
                pass
            if process.poll() is None:
                os.killpg(process.pid, signal.SIGKILL)  # strace and the game it runs, together
                process.wait()
                kills["random"] += 1  # a syscall kill that never came is a late random one
            elif process.returncode in (-signal.SIGKILL, 128 + signal.SIGKILL):
                kills["syscall" if at_syscall else "random"] += 1
            commands.close()
            log.close()
            with open(log_path, "rb") as written:
                errors = written.read().decode("utf-8", "replace")
            if "Sanitizer" in errors or "runtime error:" in errors:
                losses.append("sanitizer report in run %d:\n%s" % (attempt, errors[-3000:]))
            stored = read_store(args.binary, prefs)
            if stored is None:
                losses.append("run %d: the store did not open" % attempt)
                break
            for key in MONOTONIC:
                value = stored.get(key, 0)
                if value < best[key]:
                    losses.append("run %d: %s went back from %d to %d" % (attempt, key, best[key], value))
                best[key] = max(best[key], value)
            aside = glob.glob(prefs + ".corrupt-*")
            if aside:
                losses.append("run %d: moved aside: %s" % (attempt, ", ".join(aside)))
                break
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    print("kill soak: %d kills (%d at random moments, %d inside journal syscalls), %d starts; reached %s; %d values lost"
          % (kills["random"] + kills["syscall"], kills["random"], kills["syscall"], attempt,
             ", ".join("%s %d" % (k, v) for k, v in best.items()), len(losses)))
    for loss in losses:
        print("LOST: " + loss)
    return 1 if losses else 0


if __name__ == "__main__":
    sys.exit(main())

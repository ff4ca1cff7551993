#!/usr/bin/env python3
"""Times the peers on the benchmark's operations. mpv over its JSON IPC, timed by its own events:
an exact seek from the command to its "playback-restart" event (after its "seek" event), 100
frame-back-steps the same way (mpv seeks for each), 100 frame-steps until the frame number
it reports has moved on, and 50 frame-steps begun at once after a seek to a keyframe. The
ffmpeg command line: an exact seek to one frame, process start included. With --seek-ahead,
mpv started on a file and sought at once to a frame far into it, until that frame is shown.
Every frame mpv lands on is checked against the one asked for. Prints median, mean and worst
per operation, and the engine's figures over the peers' when given its benchmark output."""

import json
import os
import socket
import statistics
import subprocess
import sys
import tempfile
import time


PEERS = {}


def report(name, times):
    PEERS[name] = (statistics.median(times) * 1000, statistics.mean(times) * 1000,
                   max(times) * 1000)
    print(f"{name:28s} median {PEERS[name][0]:9.2f} ms   "
          f"mean {PEERS[name][1]:9.2f} ms   worst {PEERS[name][2]:9.2f} ms   n={len(times)}")


def ratios(results):
    """Our engine's figures over the peers', from the benchmark's JSON output."""
    ours = {}
    for entry in json.load(open(results))["benchmarks"]:
        # The worst of one run of the operations, as the peer's is of its one run.
        ours[entry["name"].split("/iterations")[0]] = (
            entry.get("median_ms"), entry.get("mean_ms"),
            entry.get("run_max_ms", entry.get("max_ms")))
    rows = (("exact seek (medians)", "BM_ExactSeek/1000", "mpv exact seek", 0),
            ("exact seek (worst)", "BM_ExactSeek/1000", "mpv exact seek", 2),
            ("exact seek, ffmpeg (medians)", "BM_ExactSeek/1000", "ffmpeg exact seek", 0),
            ("forward step (means)", "BM_ForwardSteps/0", "mpv frame-step", 1),
            ("forward step from keyframe (means)", "BM_ForwardStepsFromKeyframe",
             "mpv frame-step from keyframe", 1),
            ("forward step from keyframe (worst)", "BM_ForwardStepsFromKeyframe",
             "mpv frame-step from keyframe", 2),
            ("backward step (means)", "BM_BackwardSteps/0", "mpv frame-back-step", 1),
            ("backward step (medians)", "BM_BackwardSteps/0", "mpv frame-back-step", 0))
    print("== ratios, this engine / peer (below 1: this engine is faster)")
    for label, mine, peer, which in rows:
        if mine in ours and peer in PEERS and ours[mine][which]:
            print(f"{label:34s} {ours[mine][which]:9.3f} / {PEERS[peer][which]:9.3f} ms"
                  f" = {ours[mine][which] / PEERS[peer][which]:7.3f}  ({peer})")


class Mpv:
    TIME = 1  # the id under which the shown frame's time is observed

    def __init__(self, video):
        self.folder = tempfile.mkdtemp()
        path = os.path.join(self.folder, "ipc")
        self.process = subprocess.Popen(
            ["mpv", "--no-config", "--idle=no", "--pause", "--vo=null", "--ao=null",
             "--untimed", "--hr-seek=yes", "--no-terminal", f"--input-ipc-server={path}", video],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(500):
            if os.path.exists(path):
                break
            time.sleep(0.02)
        self.sock = socket.socket(socket.AF_UNIX)
        self.sock.connect(path)
        self.buffer = b""
        self.request = 0
        self.command("observe_property", self.TIME, "time-pos")
        self.wait_until(lambda event: event.get("event") == "playback-restart")

    def send(self, *command):
        self.request += 1
        message = {"command": list(command), "request_id": self.request}
        self.sock.sendall(json.dumps(message).encode() + b"\n")
        return self.request

    def events(self):
        deadline = time.perf_counter() + 60
        while time.perf_counter() < deadline:
            while b"\n" not in self.buffer:
                self.buffer += self.sock.recv(65536)
            line, self.buffer = self.buffer.split(b"\n", 1)
            yield json.loads(line)
        raise RuntimeError("mpv never answered")

    def wait_until(self, done):
        for event in self.events():
            if done(event):
                return

    def command(self, *command):
        request = self.send(*command)
        for event in self.events():
            if event.get("request_id") == request:
                return event

    def frame(self):
        return self.command("get_property", "estimated-frame-number").get("data")

    # A seek, and a back-step (which mpv makes a seek), is done at its playback-restart event.
    def seek_done(self, *command):
        start = time.perf_counter()
        self.send(*command)
        seen = False
        for event in self.events():
            seen = seen or event.get("event") == "seek"
            if seen and event.get("event") == "playback-restart":
                return time.perf_counter() - start

    # A frame-step is done when the time of the frame shown has moved on (mpv announces no
    # change of its frame number for a step).
    def step_done(self):
        start = time.perf_counter()
        self.send("frame-step")
        self.wait_until(lambda event: event.get("event") == "property-change"
                        and event.get("id") == self.TIME)
        return time.perf_counter() - start

    def close(self):
        self.process.kill()
        self.process.wait(10)


def gop_middles(frames, gop, count):
    """The middles of the GOPs after the first, taken from either end in turn so no seek goes
    on from the one before: the benchmark's own order."""
    middles = list(range(gop + gop // 2, frames, gop)) or [frames // 2]
    order, i = [], 0
    while len(order) < count:
        k = i // 2 % len(middles)
        frame = middles[len(middles) - 1 - k if i % 2 else k]
        if not order or order[-1] != frame or len(middles) == 1:
            order.append(frame)
        i += 1
    return order


def measure_mpv(video, fps, frames, gop):
    mpv = Mpv(video)
    try:
        seeks, off = [], 0
        for frame in gop_middles(frames, gop, 20):
            seeks.append(mpv.seek_done("seek", f"{frame / fps:.6f}", "absolute+exact"))
            off += mpv.frame() != frame
        report("mpv exact seek", seeks)
        if off:
            print(f"{'':28s} {off} of {len(seeks)} seeks did not land on the frame asked for")
        middle = gop + gop // 2
        for name, step in (("mpv frame-step", 1), ("mpv frame-back-step", -1)):
            mpv.seek_done("seek", f"{middle / fps:.6f}", "absolute+exact")
            time.sleep(0.5)
            frame, times, off = mpv.frame(), [], 0
            for _ in range(100):
                if step > 0:
                    times.append(mpv.step_done())
                else:
                    times.append(mpv.seek_done("frame-back-step"))
                shown = mpv.frame()
                off += shown != frame + step
                frame = shown
            report(name, times)
            if off:
                print(f"{'':28s} {off} of 100 steps did not land on the next frame")
        keyframe = min(gop, frames // 2)
        mpv.seek_done("seek", f"{keyframe / fps:.6f}", "absolute+exact")
        frame, times, off = mpv.frame(), [], 0
        for _ in range(50):
            times.append(mpv.step_done())
            shown = mpv.frame()
            off += shown != frame + 1
            frame = shown
        report("mpv frame-step from keyframe", times)
        if off:
            print(f"{'':28s} {off} of 50 steps did not land on the next frame")
    finally:
        mpv.close()


def measure_mpv_seek_ahead(video, fps, frame):
    """From mpv's start until a seek sent once it has shown its first frame has landed."""
    times, off = [], 0
    for _ in range(3):
        start = time.perf_counter()
        mpv = Mpv(video)
        try:
            mpv.seek_done("seek", f"{frame / fps:.6f}", "absolute+exact")
            times.append(time.perf_counter() - start)
            off += mpv.frame() != frame
        finally:
            mpv.close()
    report("mpv open and seek ahead", times)
    if off:
        print(f"{'':28s} {off} of {len(times)} seeks did not land on frame {frame}")


def measure_ffmpeg(video, fps, frames, gop):
    times = []
    for frame in gop_middles(frames, gop, 5):
        start = time.perf_counter()
        subprocess.run(["ffmpeg", "-v", "error", "-ss", f"{frame / fps:.6f}", "-i", video,
                        "-frames:v", "1", "-f", "null", "-"], check=True)
        times.append(time.perf_counter() - start)
    report("ffmpeg exact seek", times)


def drop_cache(video):
    with open(video, "rb") as file:
        os.posix_fadvise(file.fileno(), 0, 0, os.POSIX_FADV_DONTNEED)


def measure_mpv_open(video):
    """mpv --frames=1, warm and cold: its time, and the bytes it read (its /proc io, summed
    into the shell that waited for it)."""
    script = ('mpv --no-config --vo=null --ao=null --frames=1 --no-terminal "$0"; '
              'cat /proc/$$/io')
    for cold in (False, True):
        times, read = [], []
        for _ in range(3):
            if cold:
                drop_cache(video)
            start = time.perf_counter()
            out = subprocess.run(["sh", "-c", script, video], capture_output=True, text=True,
                                 check=True).stdout
            times.append(time.perf_counter() - start)
            io = dict(line.split(": ") for line in out.strip().splitlines() if ": " in line)
            read.append(int(io["rchar"]))
        name = f"mpv open {'cold' if cold else 'warm'}"
        report(name, times)
        print(f"{'':28s} read {statistics.median(read) / 1e6:9.2f} MB of "
              f"{os.path.getsize(video) / 1e6:.0f} MB")


def main():
    sys.stdout.reconfigure(line_buffering=True)
    if sys.argv[1] == "--open":
        for video in sys.argv[2:]:
            print(f"-- {os.path.basename(video)}")
            measure_mpv_open(video)
        return
    if sys.argv[1] == "--seek-ahead":
        fps, frame = float(sys.argv[2]), int(sys.argv[3])
        for video in sys.argv[4:]:
            print(f"-- {os.path.basename(video)}")
            measure_mpv_seek_ahead(video, fps, frame)
        return
    video, fps, frames, gop = sys.argv[1], float(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
    measure_mpv(video, fps, frames, gop)
    measure_ffmpeg(video, fps, frames, gop)
    if len(sys.argv) > 5:
        ratios(sys.argv[5])


if __name__ == "__main__":
    main()

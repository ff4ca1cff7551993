#!/usr/bin/env python3
"""Times the peers on the benchmark's operations: mpv over its JSON IPC (exact seek to the
middle of a GOP, 100 frame-step and 100 frame-back-step, unpaced) and the ffmpeg command line
(exact seek to one frame, process start included). Prints median and mean per operation."""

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
    PEERS[name] = (statistics.median(times) * 1000, statistics.mean(times) * 1000)
    print(f"{name:28s} median {PEERS[name][0]:9.2f} ms   "
          f"mean {PEERS[name][1]:9.2f} ms   n={len(times)}")


def ratios(results):
    """Our engine's figures over the peers', from the benchmark's JSON output."""
    ours = {}
    for entry in json.load(open(results))["benchmarks"]:
        ours[entry["name"].split("/iterations")[0]] = (entry.get("median_ms"),
                                                       entry.get("mean_ms"))
    rows = (("exact seek, right after opening", "BM_ExactSeek/0", "mpv exact seek", 0),
            ("exact seek", "BM_ExactSeek/0", "ffmpeg exact seek", 0),
            ("forward step", "BM_ForwardSteps/0", "mpv frame-step", 0),
            ("backward step", "BM_BackwardSteps/0", "mpv frame-back-step", 0),
            ("backward step (means)", "BM_BackwardSteps/0", "mpv frame-back-step", 1))
    print("== ratios, this engine / peer (below 1: this engine is faster)")
    for label, mine, peer, which in rows:
        if mine in ours and peer in PEERS and ours[mine][which]:
            print(f"{label:34s} {ours[mine][which]:9.3f} / {PEERS[peer][which]:9.3f} ms"
                  f" = {ours[mine][which] / PEERS[peer][which]:7.3f}  ({peer})")


class Mpv:
    def __init__(self, video):
        self.folder = tempfile.mkdtemp()
        path = os.path.join(self.folder, "ipc")
        self.process = subprocess.Popen(
            ["mpv", "--no-config", "--idle=no", "--pause", "--vo=null", "--ao=null",
             "--untimed", "--hr-seek=yes", "--no-terminal", f"--input-ipc-server={path}", video],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(200):
            if os.path.exists(path):
                break
            time.sleep(0.02)
        self.sock = socket.socket(socket.AF_UNIX)
        self.sock.connect(path)
        self.buffer = b""
        self.request = 0
        self.wait_frame(0)

    def send(self, *command):
        self.request += 1
        message = {"command": list(command), "request_id": self.request}
        self.sock.sendall(json.dumps(message).encode() + b"\n")
        return self.request

    def events(self):
        while True:
            while b"\n" not in self.buffer:
                self.buffer += self.sock.recv(65536)
            line, self.buffer = self.buffer.split(b"\n", 1)
            yield json.loads(line)

    def command(self, *command):
        request = self.send(*command)
        for event in self.events():
            if event.get("request_id") == request:
                return event

    # mpv reports no change of the frame number while paused, so it is asked until it names
    # the frame; one question and the pause between two cost well under a millisecond.
    # A step counts as done when the frame number has moved as far as asked; where mpv lands
    # elsewhere, the frame it landed on is returned.
    def wait_frame(self, frame, since=None):
        deadline = time.perf_counter() + 30
        while True:
            shown = self.frame()
            if shown == frame or (since is not None and shown is not None and shown != since
                                  and (shown - since) * (frame - since) > 0):
                return shown
            if time.perf_counter() > deadline:
                raise RuntimeError(f"mpv never showed frame {frame} (it shows {shown})")
            time.sleep(0.0005)

    def frame(self):
        return self.command("get_property", "estimated-frame-number").get("data")

    def close(self):
        self.process.kill()
        self.process.wait(10)


def main():
    video, fps, middle = sys.argv[1], float(sys.argv[2]), int(sys.argv[3])
    sys.stdout.reconfigure(line_buffering=True)
    mpv = Mpv(video)
    try:
        measure_mpv(mpv, fps, middle)
    finally:
        mpv.close()
    measure_ffmpeg(video, fps, middle)
    if len(sys.argv) > 4:
        ratios(sys.argv[4])


def measure_mpv(mpv, fps, middle):
    seeks = []
    for frame in (middle, middle + 250, middle + 500):
        start = time.perf_counter()
        mpv.send("seek", f"{frame / fps:.6f}", "absolute+exact")
        mpv.wait_frame(frame)
        seeks.append(time.perf_counter() - start)
    report("mpv exact seek", seeks)
    for name, command, step in (("mpv frame-step", "frame-step", 1),
                                ("mpv frame-back-step", "frame-back-step", -1)):
        mpv.send("seek", f"{middle / fps:.6f}", "absolute+exact")
        mpv.wait_frame(middle)
        time.sleep(0.5)  # a step sent while the seek still settles is lost
        frame, times, off = middle, [], 0
        for _ in range(100):
            start = time.perf_counter()
            mpv.send(command)
            shown = mpv.wait_frame(frame + step, since=frame)
            times.append(time.perf_counter() - start)
            off += shown != frame + step
            frame = shown
        report(name, times)
        if off:
            print(f"{'':28s} {off} of 100 steps did not land on the next frame")


def measure_ffmpeg(video, fps, middle):
    times = []
    for frame in (middle, middle + 250, middle + 500):
        start = time.perf_counter()
        subprocess.run(["ffmpeg", "-v", "error", "-ss", f"{frame / fps:.6f}", "-i", video,
                        "-frames:v", "1", "-f", "null", "-"], check=True)
        times.append(time.perf_counter() - start)
    report("ffmpeg exact seek", times)


if __name__ == "__main__":
    main()

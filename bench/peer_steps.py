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


def report(name, times):
    print(f"{name:28s} median {statistics.median(times) * 1000:9.2f} ms   "
          f"mean {statistics.mean(times) * 1000:9.2f} ms   n={len(times)}")


class Mpv:
    def __init__(self, video):
        self.folder = tempfile.mkdtemp()
        path = os.path.join(self.folder, "ipc")
        self.process = subprocess.Popen(
            ["mpv", "--no-config", "--idle=no", "--pause", "--vo=null", "--ao=null",
             "--untimed", "--hr-seek=yes", "--no-terminal", f"--input-ipc-server={path}", video])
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
    # the frame; one question costs about a tenth of a millisecond.
    def wait_frame(self, frame):
        deadline = time.perf_counter() + 30
        while self.frame() != frame:
            if time.perf_counter() > deadline:
                raise RuntimeError(f"mpv never showed frame {frame}")

    def frame(self):
        return self.command("get_property", "estimated-frame-number")["data"]

    def close(self):
        self.send("quit")
        self.process.wait(10)


def main():
    video, fps, middle = sys.argv[1], float(sys.argv[2]), int(sys.argv[3])
    mpv = Mpv(video)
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
        frame, times = middle, []
        for _ in range(100):
            frame += step
            start = time.perf_counter()
            mpv.send(command)
            mpv.wait_frame(frame)
            times.append(time.perf_counter() - start)
        report(name, times)
    mpv.close()

    times = []
    for frame in (middle, middle + 250, middle + 500):
        start = time.perf_counter()
        subprocess.run(["ffmpeg", "-v", "error", "-ss", f"{frame / fps:.6f}", "-i", video,
                        "-frames:v", "1", "-f", "null", "-"], check=True)
        times.append(time.perf_counter() - start)
    report("ffmpeg exact seek", times)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""A benchmark that dies on the way takes its peers with it: ymodem_bench is ended by SIGABRT
(as qFatal ends it) once its socat pairs and line relay run, and none of them outlives it."""
import os
import signal
import subprocess
import sys
import time


def children(pid):
    found = []
    for entry in os.listdir('/proc'):
        if not entry.isdigit():
            continue
        try:
            with open('/proc/%s/stat' % entry) as f:
                fields = f.read().rsplit(')', 1)[1].split()
        except OSError:
            continue
        if int(fields[1]) == pid:
            found.append(int(entry))
    return found


def alive(pid):
    try:
        with open('/proc/%d/stat' % pid) as f:
            state = f.read().rsplit(')', 1)[1].split()[0]
    except OSError:
        return False
    return state != 'Z'


def command(pid):
    try:
        with open('/proc/%d/cmdline' % pid, 'rb') as f:
            return f.read().replace(b'\0', b' ').decode(errors='replace').strip()
    except OSError:
        return '?'


def main():
    bench = subprocess.Popen([sys.argv[1], '--repeats', '1'], stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    # Two socat pairs and the relay between them.
    started = time.monotonic()
    peers = []
    while time.monotonic() - started < 20:
        peers = children(bench.pid)
        if len(peers) >= 3:
            break
        time.sleep(0.05)
    if len(peers) < 3:
        bench.kill()
        print('the bench did not start its peers: %s' % [command(p) for p in peers])
        return 1
    names = {p: command(p) for p in peers}
    bench.send_signal(signal.SIGABRT)
    bench.wait(10)
    deadline = time.monotonic() + 5
    left = peers
    while left and time.monotonic() < deadline:
        left = [p for p in left if alive(p)]
        time.sleep(0.05)
    if left:
        for p in left:
            print('left behind: %d %s' % (p, names[p]))
            os.kill(p, signal.SIGKILL)
        return 1
    print('the bench ended by SIGABRT; its %d peers ended with it: %s' % (len(peers), list(names.values())))
    return 0


if __name__ == '__main__':
    sys.exit(main())

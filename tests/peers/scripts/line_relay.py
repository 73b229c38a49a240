#!/usr/bin/env python3
"""Passes bytes between two pty ends at a serial line's rate in each direction (default 11520
bytes a second, 115200 baud with start and stop bits), byte by byte in time, as a UART does.
Usage: line_relay.py <pty A> <pty B> [bytes per second]"""
import os
import select
import sys
import time
import tty


def main():
    a = os.open(sys.argv[1], os.O_RDWR | os.O_NOCTTY | os.O_NONBLOCK)
    b = os.open(sys.argv[2], os.O_RDWR | os.O_NOCTTY | os.O_NONBLOCK)
    rate = float(sys.argv[3]) if len(sys.argv) > 3 else 11520.0
    tty.setraw(a)
    tty.setraw(b)
    queues = {a: bytearray(), b: bytearray()}   # bytes read from the key, waiting for the other end
    sent_until = {a: time.monotonic(), b: time.monotonic()}
    other = {a: b, b: a}
    while True:
        now = time.monotonic()
        wait = 0.05
        for src in (a, b):
            q = queues[src]
            if not q:
                sent_until[src] = max(sent_until[src], now)
                continue
            # The line carries one byte every 1/rate seconds.
            due = int((now - sent_until[src]) * rate)
            if due > 0:
                chunk = bytes(q[:due])
                try:
                    n = os.write(other[src], chunk)
                except BlockingIOError:
                    n = 0
                del q[:n]
                sent_until[src] += n / rate
            wait = min(wait, 0.001)
        readable, _, _ = select.select([a, b], [], [], wait)
        for fd in readable:
            try:
                data = os.read(fd, 4096)
            except (BlockingIOError, OSError):
                data = b''
            if data:
                if not queues[fd]:
                    sent_until[fd] = max(sent_until[fd], time.monotonic())
                queues[fd] += data


if __name__ == '__main__':
    main()

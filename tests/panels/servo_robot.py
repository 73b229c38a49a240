#!/usr/bin/env python3
"""The servo controller of type 19 at the far end of a serial line, for the servo panel: it
answers the device frame 0x65 (read all servo values) with the values of the servos that
answer now, and 0x66 (torque) with the frame itself.

Usage: servo_robot.py <pty>. Commands on stdin, one a line:
  values <id>=<value> ...   the servos 1 to 8 that answer from now on (none: "values")
  silent                    0x65 gets no answer from now on
  delay <ms>                0x65 is answered that late from now on
The 0x65 reply: 'q' 'z' 0x65, the eight values of servos 1 to 8 as signed 16-bit
little-endian numbers at bytes 3 to 18 (172 for a servo that does not answer, servo 8 at
bytes 17 and 18, where requests carry their sequence number), and the inverted 8-bit sum of
bytes 2 to 18 at byte 19.

Prints "ready", then one line per frame received: "device <frame hex>"."""
import os
import select
import struct
import sys
import time
import tty

ABSENT = 172


def say(line):
    sys.stdout.write(line + '\n')
    sys.stdout.flush()


def reply_values(values):
    body = b''.join(struct.pack('<h', values.get(i, ABSENT)) for i in range(1, 9))
    frame = bytearray(b'qz\x65' + body)
    frame.append(~sum(frame[2:19]) & 0xFF)
    return bytes(frame)


def main():
    fd = os.open(sys.argv[1], os.O_RDWR | os.O_NOCTTY)
    tty.setraw(fd)
    values = {}
    silent = False
    delay = 0.0
    buf = bytearray()
    say('ready')
    while True:
        readable, _, _ = select.select([fd, sys.stdin], [], [], 1.0)
        if sys.stdin in readable:
            line = sys.stdin.readline()
            if not line:
                return
            words = line.split()
            if words and words[0] == 'values':
                values = {int(k): int(v) for k, v in (w.split('=') for w in words[1:])}
                silent = False
            elif words and words[0] == 'silent':
                silent = True
            elif words and words[0] == 'delay':
                delay = int(words[1]) / 1000.0
            say('ok ' + line.strip())
        if fd not in readable:
            continue
        data = os.read(fd, 4096)
        if not data:
            return
        buf += data
        while len(buf) >= 20:
            if buf[0] != 0x71 or buf[1] != 0x7A:
                del buf[:1]
                continue
            frame = bytes(buf[:20])
            del buf[:20]
            say('device ' + frame.hex())
            if frame[2] == 0x65 and not silent:
                time.sleep(delay)
                os.write(fd, reply_values(values))
            elif frame[2] == 0x66:
                os.write(fd, frame)


if __name__ == '__main__':
    main()

#!/usr/bin/env python3
"""The controller's side of a type-16 download on a pty end: answers the 0xF6 start frame
(in two chunks, as a slow board does), then runs lrzsz's rb as the YMODEM receiver on the
same end, in the given folder. rb's ACK of the closing empty block does not always reach the
line before rb exits; when rb ended well, the stand-in board sends that ACK itself (a second
one is ignored by the sender). Usage: ymodem_peer.py <pty> <folder>"""
import os
import subprocess
import sys
import termios
import time
import tty


def main():
    pty, folder = sys.argv[1], sys.argv[2]
    fd = os.open(pty, os.O_RDWR | os.O_NOCTTY)
    tty.setraw(fd)
    frame = b''
    while len(frame) < 20:
        frame += os.read(fd, 20 - len(frame))
    if frame[:2] != b'qz' or frame[2] != 0xF6:
        sys.stderr.write('unexpected start frame %s\n' % frame.hex())
        return 2
    with open(os.path.join(folder, 'start_frame.bin'), 'wb') as f:
        f.write(frame)
    answer = b'qz\xf6' + bytes(17)
    os.write(fd, answer[:12])
    time.sleep(0.05)
    os.write(fd, answer[12:])
    # The sender hands its port over and opens its own a second later.
    time.sleep(1.3)
    termios.tcflush(fd, termios.TCIFLUSH)
    rb = subprocess.run(['rb', '-b', '-y'], stdin=fd, stdout=fd, stderr=subprocess.DEVNULL, cwd=folder)
    if rb.returncode == 0:
        os.write(fd, b'\x06')
    time.sleep(1.0)
    os.close(fd)
    return rb.returncode


if __name__ == '__main__':
    sys.exit(main())

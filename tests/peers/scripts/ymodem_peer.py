#!/usr/bin/env python3
"""The controller's side of a type-16 download on a pty end: answers the 0xF6 start frame
(in two chunks, as a slow board does), then runs lrzsz's rb as it is as the YMODEM receiver
on the same end, in the given folder (rb's ACK of the closing empty block often never
reaches the line). A file "ready" appears there once the pty is open, rb's process id goes into rb.pid; exits with rb's exit code. Usage: ymodem_peer.py <pty> <folder>"""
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
    # From here on nothing sent to the pty is lost.
    open(os.path.join(folder, 'ready'), 'w').close()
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
    # The sender starts its transfer a second after the answer.
    time.sleep(1.3)
    termios.tcflush(fd, termios.TCIFLUSH)
    rb = subprocess.Popen(['rb', '-b', '-y'], stdin=fd, stdout=fd, stderr=subprocess.DEVNULL, cwd=folder)
    # A test that kills the receiver mid-transfer finds it here.
    with open(os.path.join(folder, 'rb.pid'), 'w') as f:
        f.write(str(rb.pid))
    code = rb.wait()
    time.sleep(0.2)
    os.close(fd)
    return code


if __name__ == '__main__':
    sys.exit(main())

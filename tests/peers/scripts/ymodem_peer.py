#!/usr/bin/env python3
"""The controller's side of a type-16 download on a pty end: answers the 0xF6 start frame
(in two chunks, as a slow board does), then runs lrzsz's rb as it is as the YMODEM receiver
on the same end, in the given folder. rb's ACK of the closing empty block often never
reaches the line, and rb sometimes throws the start of that block away with its own input
flush and waits for it in vain: once the file is complete, rb gets a few seconds to end.
A file "ready" appears in the folder once the pty is open, and rb's process id goes into
rb.pid. Exits with rb's exit code, or 0 when rb had to be stopped after a complete file.
Usage: ymodem_peer.py <pty> <folder> [seconds the board stays on the line afterwards, 2.5]
                      [the sender's pause between the answer and its transfer in seconds, 1.0]"""
import os
import subprocess
import sys
import termios
import time
import tty


def main():
    pty, folder = sys.argv[1], sys.argv[2]
    linger = float(sys.argv[3]) if len(sys.argv) > 3 else 2.5
    hand_over = float(sys.argv[4]) if len(sys.argv) > 4 else 1.0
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
    # The sender starts its transfer a moment after the answer; rb starts once it waits.
    time.sleep(hand_over + 0.3)
    termios.tcflush(fd, termios.TCIFLUSH)
    rb = subprocess.Popen(['rb', '-b', '-y'], stdin=fd, stdout=fd, stderr=subprocess.DEVNULL, cwd=folder)
    # A test that kills the receiver mid-transfer finds it here.
    with open(os.path.join(folder, 'rb.pid'), 'w') as f:
        f.write(str(rb.pid))
    size = int.from_bytes(frame[4:8], 'little')
    complete_at = None
    while rb.poll() is None:
        time.sleep(0.1)
        if complete_at is None and any(
                os.path.getsize(os.path.join(folder, name)) == size for name in os.listdir(folder)
                if name not in ('start_frame.bin', 'rb.pid', 'ready')):
            complete_at = time.monotonic()
        if complete_at is not None and time.monotonic() - complete_at > 3.0:
            rb.kill()
            rb.wait()
            sys.stderr.write('ymodem_peer: rb still waited after the whole file; stopped\n')
            rb.returncode = 0
    code = rb.returncode
    # The board stays on the line a moment after the transfer.
    time.sleep(linger)
    os.close(fd)
    return code


if __name__ == '__main__':
    sys.exit(main())

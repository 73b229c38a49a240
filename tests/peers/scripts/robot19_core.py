#!/usr/bin/env python3
"""The controller of type 19 at the far end of a serial line: unwraps the link frames
(01, 16-bit sequence, length n + 4, payload), checks that the sequence counts up by one from
frame to frame, and answers; the 20-byte device frames ('q' 'z' ... ) come unwrapped.

Usage: robot19_core.py <pty> '<json>' with the json object
  {"angles": {"3": 20.5, ...}, "silent": [ids], "foreign": [ids], "short": [ids]}
An angle read (02 00 00 id 01 + six 00) is answered with the link frame 01 seq 09, id, the
angle as a little-endian float; ids in "silent" get no answer, in "foreign" the answer for
id + 1, in "short" an answer one byte short. Every other frame gets 01 seq 05 00.

Prints one line per frame to stdout: "link <seq> <frame hex>", "device <frame hex>",
"junk <hex>", and "seqerr <expected> <got>" when the counter skipped."""
import json
import os
import select
import struct
import sys
import tty


def say(line):
    sys.stdout.write(line + '\n')
    sys.stdout.flush()


def main():
    fd = os.open(sys.argv[1], os.O_RDWR | os.O_NOCTTY)
    tty.setraw(fd)
    cfg = json.loads(sys.argv[2]) if len(sys.argv) > 2 else {}
    angles = {int(k): float(v) for k, v in cfg.get('angles', {}).items()}
    silent = set(cfg.get('silent', []))
    foreign = set(cfg.get('foreign', []))
    short = set(cfg.get('short', []))
    buf = bytearray()
    expected = None
    say('ready')
    while True:
        readable, _, _ = select.select([fd], [], [], 1.0)
        if not readable:
            continue
        data = os.read(fd, 4096)
        if not data:
            return
        buf += data
        while buf:
            if buf[0] == 0x71:
                if len(buf) < 20:
                    break
                frame = bytes(buf[:20])
                del buf[:20]
                say('device ' + frame.hex())
                os.write(fd, frame)
                continue
            if buf[0] != 0x01 or (len(buf) >= 4 and buf[3] < 4):
                say('junk %02x' % buf[0])
                del buf[:1]
                continue
            if len(buf) < 4 or len(buf) < buf[3]:
                break
            length = buf[3]
            seq = buf[1] | buf[2] << 8
            head_frame = bytes(buf[:length])
            payload = head_frame[4:]
            del buf[:length]
            if expected is not None and seq != expected:
                say('seqerr %d %d' % (expected, seq))
            expected = (seq + 1) & 0xFFFF
            say('link %d %s' % (seq, bytes(head_frame).hex()))
            head = bytes([0x01, seq & 0xFF, seq >> 8])
            if len(payload) == 11 and payload[:3] == b'\x02\x00\x00' and payload[4] == 1:
                sid = payload[3]
                if sid in silent:
                    continue
                answer_id = sid + 1 if sid in foreign else sid
                body = struct.pack('<bf', answer_id, angles.get(sid, 0.0))
                if sid in short:
                    body = body[:-1]
                os.write(fd, head + bytes([4 + len(body)]) + body)
            else:
                os.write(fd, head + b'\x05\x00')


if __name__ == '__main__':
    main()

#!/usr/bin/env python3
"""Checks a delivered program image: make's image, then the 57,472-byte action block, then the
64-byte trailer, read field by field from the trailer's byte table.
Usage: read_delivered_image.py <delivered image> <make's image>"""
import sys

BLOCK = 57472
TRAILER = [
    # offset, length, expected bytes
    (0, 4, bytes([0x55, 0xAA, 0x5A, 0x5A])),
    (4, 4, bytes([0x55, 0xAA, 0x5A, 0x5A])),
    (8, 25, b" Korvanite Stride Release"),
    (33, 1, b"\x00"),
    (34, 30, b"\xff" * 30),
]


def main():
    delivered = open(sys.argv[1], "rb").read()
    program = open(sys.argv[2], "rb").read()
    size = sum(length for _, length, _ in TRAILER)
    if size != 64:
        return "the trailer table does not add up to 64 bytes"
    if len(delivered) != len(program) + BLOCK + size:
        return "size %d, expected %d + %d + %d" % (len(delivered), len(program), BLOCK, size)
    if delivered[:len(program)] != program:
        return "the image does not start with make's image"
    block = delivered[len(program):len(program) + BLOCK]
    if block[5] != 0 or block[57468] != 0:
        return "the action block's marker bytes are not zero"
    trailer = delivered[len(program) + BLOCK:]
    for offset, length, expected in TRAILER:
        if trailer[offset:offset + length] != expected:
            return "trailer bytes %d..%d: %r" % (offset, offset + length, trailer[offset:offset + length])
    print("ok")
    return None


if __name__ == "__main__":
    problem = main()
    if problem:
        print(problem)
        sys.exit(1)

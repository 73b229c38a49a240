#!/usr/bin/env python3
"""Reference encoder of the controller's action image, written from its byte layout with
struct: reads an action file (JSON) on stdin and writes the 57,472-byte image and its
64-byte trailer to stdout. Values are brought into the fields' range as the IDE does:
angles to -150 ... 150 degrees, times to 0 ... 65535 units of 10 ms, repeat to 0 ... 255,
rate to 0 ... 65535, page links to a page of the image or 0."""
import json
import math
import struct
import sys

PAGES = 128
PAGE_SIZE = 448
HEADER = b'\xff\xff\xff' + b'\x01\x01' + b'\x00' * 5 + b'\xff' * 30
TAIL = b'\x00' * 84 + b'\x00' + b'\xff\xff\xff'
TRAILER = b'\x55\xaa\x5a\x5a\x55\xaa\x5a\x5a' + b' Korvanite Stride Release' + b'\x00' + b'\xff' * 30
RECORD = struct.Struct('<HH20HIB3s')   # duration, wait, 20 positions, mask, used, FF FF FF
PAGE_HEAD = struct.Struct('<BBBBH')    # next, exit, repeat, 00, rate
assert RECORD.size == 52 and PAGE_HEAD.size == 6


def clamp(v, lo, hi):
    return max(lo, min(hi, v))


def degrees(v):
    return 0.0 if math.isnan(v) else clamp(v, -150.0, 150.0)


def units(ms):
    return clamp(int(ms / 10), 0, 65535)


def empty_record(duration):
    return RECORD.pack(duration, 0, *([512] * 20), 0xFFFFFFFF, 0, b'\xff\xff\xff')


def record(step):
    pos = [512] * 20
    mask = 0
    for s in step.get('serves', []):
        sid = s.get('Id', 0)
        if not 1 <= sid <= 20:
            continue
        pos[sid - 1] = int(512 - degrees(float(s.get('Value', 0.0))) * 888 / 300) & 0xFFFF
        if s.get('enabled', False) is True:
            mask |= 1 << (sid - 1)
        else:
            mask &= ~(1 << (sid - 1))
    return RECORD.pack(units(step.get('duration', 0)), units(step.get('waittime', 0)), *pos, mask, 1, b'\xff\xff\xff')


def name_bytes(name):
    b = name.encode('utf-8')
    if len(b) > 20:
        cut = 20
        while cut > 0 and (b[cut] & 0xC0) == 0x80:
            cut -= 1
        b = b[:cut]
    return b.ljust(20, b'\x00')


def page(head, records, name, empty_duration):
    records = records + [empty_record(empty_duration)] * (8 - len(records))
    return PAGE_HEAD.pack(*head) + b''.join(records) + name_bytes(name) + b'\x00' * 6


def link(v, last):
    return v if 1 <= v <= last else 0


def build(model):
    pages = model.get('actions', [])
    written = min(len(pages), PAGES)
    slots = [page((0, 0, 1, 0, 100), [], '', 100) for _ in range(PAGES)]
    chains = []
    for i, p in enumerate(pages[:written]):
        steps = p.get('steps', [])
        head = (link(p.get('nextpage', 0), written), link(p.get('exitpage', 0), written),
                clamp(p.get('repeattimes', 0), 0, 255), 0, clamp(p.get('rate', 0), 0, 65535))
        slots[i] = page(head, [record(s) for s in steps[:8]], p.get('name', ''), 100)
        chain = []
        for k, first in enumerate(range(8, len(steps), 8), start=1):
            chain.append(([record(s) for s in steps[first:first + 8]], '%s-%d' % (p.get('name', ''), k)))
        chains.append(chain)
    free = len(pages)
    for i, chain in enumerate(chains):
        if not chain or free >= PAGES:
            continue
        slots[i] = bytes([free + 1]) + slots[i][1:]
        for n, (records, name) in enumerate(chain):
            if free >= PAGES:
                break
            last = n + 1 == len(chain) or free + 1 == PAGES
            slots[free] = page((0 if last else free + 2, 0, 1, 0, 100), records, name, 50)
            free += 1
    image = HEADER + b''.join(slots) + TAIL
    assert len(image) == 57472
    return image + TRAILER


if __name__ == '__main__':
    sys.stdout.buffer.write(build(json.load(sys.stdin)))

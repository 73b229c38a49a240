#!/usr/bin/python3
"""Stands in for the updater program: writes the chunks of a plan to standard output.

The plan is the JSON file given as the -url argument: {"argv_log": path, "chunks": [hex, ...]}.
The arguments are written to argv_log, one per line; each chunk goes out as one write, with a
pause between chunks so that the reader sees separate reads.
"""
import json
import os
import sys
import time

args = sys.argv[1:]
plan_path = args[args.index('-url') + 1]
with open(plan_path) as f:
    plan = json.load(f)
with open(plan['argv_log'], 'w') as log:
    log.write('\n'.join(args))
for chunk in plan['chunks']:
    os.write(1, bytes.fromhex(chunk))
    time.sleep(0.15)

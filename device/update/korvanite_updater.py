#!/usr/bin/python3
"""The resource updater of the block IDE on Linux, driven by the IDE as its updater program.

Command lines (each item one argument):
  -cmd check    -url URL -pack true      reports the installed and the offered resource set
  -cmd download -url URL -pack true      fetches the offered files, staged as <name>.hotfix
  -cmd fix -ppid PID -ppfp PROGRAM -pack true -ui true
                                         once PID has ended, puts the staged files in place
                                         and starts PROGRAM again
It runs in the program folder. The resource service at URL offers "UpdateInfo.json" (the
record of the set, with "Files": {relative name: SHA-256}) and every listed file under
"files/". Messages go to standard output as frames: A0 B0 C0 D0, CRC-16/X-25 (little-endian)
over the length and the payload, the payload length (32-bit little-endian), the payload (one
JSON object, UTF-8). Only https is fetched, with certificate checks; a file is staged only
when its digest matches, and only under a plain relative name inside the program folder.
"""
import hashlib
import json
import os
import struct
import subprocess
import sys
import time
import urllib.parse
import urllib.request

INFO = 'UpdateInfo.json'
STAGED = '.hotfix'
TIMEOUT = 30


def crc_x25(data):
    crc = 0xFFFF
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ 0x8408 if crc & 1 else crc >> 1
    return crc ^ 0xFFFF


def send(message):
    payload = json.dumps(message, ensure_ascii=False).encode('utf-8')
    body = struct.pack('<I', len(payload)) + payload
    sys.stdout.buffer.write(b'\xa0\xb0\xc0\xd0' + struct.pack('<H', crc_x25(body)) + body)
    sys.stdout.buffer.flush()


def fetch(url):
    if urllib.parse.urlsplit(url).scheme != 'https':
        raise ValueError('only https addresses are fetched: %s' % url)
    with urllib.request.urlopen(url, timeout=TIMEOUT) as reply:
        return reply.read()


def plain_name(name):
    parts = name.replace('\\', '/').split('/')
    return (isinstance(name, str) and name and not name.startswith(('/', '\\')) and ':' not in name
            and '..' not in parts and '' not in parts)


def local_info():
    try:
        with open(INFO, encoding='utf-8') as f:
            info = json.load(f)
        return info if isinstance(info, dict) else {}
    except (OSError, ValueError):
        return {}


def remote_info(url):
    info = json.loads(fetch(url + INFO).decode('utf-8'))
    if not isinstance(info, dict):
        raise ValueError('the resource record is no JSON object')
    return info


def listed_files(info):
    files = info.get('Files', {})
    if not isinstance(files, dict):
        raise ValueError('"Files" is no object')
    for name, digest in files.items():
        if not plain_name(name) or not isinstance(digest, str):
            raise ValueError('refused file entry: %r' % name)
    return files


def sha256(data):
    return hashlib.sha256(data).hexdigest()


def write_whole(path, data):
    folder = os.path.dirname(path)
    if folder:
        os.makedirs(folder, exist_ok=True)
    partial = path + '.part'
    with open(partial, 'wb') as f:
        f.write(data)
        f.flush()
        os.fsync(f.fileno())
    os.replace(partial, path)


def check(url):
    send({'cmd': 'check_result', 'OldVersion': local_info(), 'NewVersion': remote_info(url)})


def download(url):
    info = remote_info(url)
    files = listed_files(info)
    for index, (name, digest) in enumerate(sorted(files.items())):
        data = fetch(url + 'files/' + urllib.parse.quote(name))
        if sha256(data) != digest.lower():
            raise ValueError('%s does not match its digest' % name)
        write_whole(name + STAGED, data)
        send({'cmd': 'download_progress', 'progress': (index + 1) * 100.0 / len(files), 'message': name})
    write_whole(INFO + STAGED, json.dumps(info, indent=4).encode('utf-8'))
    send({'cmd': 'download_completed'})


def fix(ppid, program):
    for _ in range(600):
        try:
            os.kill(ppid, 0)
        except ProcessLookupError:
            break
        time.sleep(0.1)
    with open(INFO + STAGED, encoding='utf-8') as f:
        info = json.load(f)
    for name, digest in sorted(listed_files(info).items()):
        with open(name + STAGED, 'rb') as f:
            if sha256(f.read()) != digest.lower():
                raise ValueError('%s was changed after its download' % name)
        os.replace(name + STAGED, name)
    os.replace(INFO + STAGED, INFO)
    if program:
        subprocess.Popen([program], start_new_session=True)


def main(argv):
    args = dict(zip(argv[1::2], argv[2::2]))
    command = args.get('-cmd')
    try:
        if command == 'check':
            check(args['-url'])
        elif command == 'download':
            download(args['-url'])
        elif command == 'fix':
            fix(int(args['-ppid']), args.get('-ppfp', ''))
        else:
            raise ValueError('unknown command %r' % command)
    except Exception as e:  # every failure becomes the updater's error message
        send({'errorId': 1, 'errorMessage': str(e)})
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))

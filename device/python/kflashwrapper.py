"""Flashes a firmware package onto the K210 co-processor of the AI vision module.

Called by the block IDE's embedded runtime as kFlash_process(port, baudrate, board, package).
A package (.kfpkg) is a ZIP archive whose manifest "flash-list.json" lists the images to
write: {"version": "...", "files": [{"address": <flash address>, "bin": <entry name>,
"sha256Prefix": <bool>}, ...]}. Every listed entry must be a plain name inside the archive;
when the manifest gives a "sha256" for an entry, the entry must have that digest. Nothing is
sent before the whole package has passed these checks.

Each image goes to the module as a record: the bytes "KFLS", the flash address and the image
length (both 32-bit little-endian), then the image. Progress is reported through
KFlashProgress.callback(kind, bytes sent, bytes in all, suffix). Any failure is an exception.
"""
import hashlib
import json
import os
import struct
import termios
import zipfile

from PythonQt.QtCore import KFlashProgress

MANIFEST = 'flash-list.json'
MAX_IMAGE = 16 * 1024 * 1024  # the K210 module's flash
CHUNK = 4096


class PackageError(Exception):
    pass


def read_package(path):
    """The package's images as (address, name, bytes), checked."""
    try:
        archive = zipfile.ZipFile(path)
    except (OSError, zipfile.BadZipFile) as e:
        raise PackageError('not a firmware package: %s (%s)' % (path, e))
    with archive:
        try:
            info = archive.getinfo(MANIFEST)
        except KeyError:
            raise PackageError('package without %s' % MANIFEST)
        if info.file_size > 1024 * 1024:
            raise PackageError('manifest too large')
        manifest = json.loads(archive.read(MANIFEST).decode('utf-8'))
        files = manifest.get('files')
        if not isinstance(files, list) or not files:
            raise PackageError('manifest lists no images')
        images = []
        total = 0
        for item in files:
            name = item.get('bin')
            address = item.get('address')
            if not isinstance(name, str) or not isinstance(address, int) or address < 0:
                raise PackageError('bad manifest entry: %r' % (item,))
            if name.startswith(('/', '\\')) or '..' in name.replace('\\', '/').split('/'):
                raise PackageError('entry outside the package: %r' % name)
            try:
                entry = archive.getinfo(name)
            except KeyError:
                raise PackageError('listed image missing: %r' % name)
            total += entry.file_size
            if entry.file_size > MAX_IMAGE or total > MAX_IMAGE:
                raise PackageError('images larger than the flash')
            data = archive.read(name)
            digest = item.get('sha256')
            if isinstance(digest, str) and hashlib.sha256(data).hexdigest() != digest.lower():
                raise PackageError('image %r does not match its digest' % name)
            images.append((address, name, data))
        return images


def _speed(baudrate):
    name = 'B%d' % baudrate
    if not hasattr(termios, name):
        raise ValueError('baud rate %d not offered by this system' % baudrate)
    return getattr(termios, name)


def open_port(port, baudrate):
    fd = os.open(port, os.O_RDWR | os.O_NOCTTY)
    try:
        attrs = termios.tcgetattr(fd)
        speed = _speed(baudrate)
        attrs[0] = 0                                     # iflag: raw
        attrs[1] = 0                                     # oflag: raw
        attrs[2] = termios.CS8 | termios.CREAD | termios.CLOCAL
        attrs[3] = 0                                     # lflag: no echo, no signals
        attrs[4] = speed
        attrs[5] = speed
        termios.tcsetattr(fd, termios.TCSANOW, attrs)
    except Exception:
        os.close(fd)
        raise
    return fd


def _write_all(fd, data):
    view = memoryview(data)
    while view:
        written = os.write(fd, view)
        view = view[written:]


def kFlash_process(port, baudrate, board, package):
    images = read_package(package)
    total = sum(len(data) for _, _, data in images)
    fd = open_port(port, baudrate)
    try:
        sent = 0
        KFlashProgress.callback('Downloading', 0, total, '')
        for address, name, data in images:
            _write_all(fd, b'KFLS' + struct.pack('<II', address, len(data)))
            for start in range(0, len(data), CHUNK):
                chunk = data[start:start + CHUNK]
                _write_all(fd, chunk)
                sent += len(chunk)
                KFlashProgress.callback('Downloading', sent, total, '')
        termios.tcdrain(fd)
    finally:
        os.close(fd)
    return True

"""Writes one hostile sound effect: python3 hostile_wave.py KIND FILE.

KIND: rate_1hz (1 MB of sound at 1 Hz, stretched to gigabytes by a device at 44,100 Hz),
cut_short (the header promises more than the file holds), riff_ffffffff (a RIFF size of
4 GiB), text (no WAV file at all), zero_bits (a format of 0 bits a sample), too_long (a minute
of sound at 8,000 Hz, 8 bits).
"""
import struct
import sys


def wave(rate=22050, bits=16, frames=1000, riff=None, cut=0):
    align = max(bits // 8, 1)
    data = b"\x10" * (frames * align)
    fmt = struct.pack("<HHIIHH", 1, 1, rate, rate * bits // 8, bits // 8, bits)
    body = b"WAVE" + b"fmt " + struct.pack("<I", 16) + fmt + b"data" + struct.pack("<I", len(data)) + data
    whole = b"RIFF" + struct.pack("<I", len(body) if riff is None else riff) + body
    return whole[: len(whole) - cut]


KINDS = {
    "rate_1hz": lambda: wave(rate=1, frames=500000),
    "cut_short": lambda: wave(frames=20000, cut=10000),
    "riff_ffffffff": lambda: wave(frames=2000, riff=0xFFFFFFFF),
    "text": lambda: b"this is no sound\n" * 10,
    "zero_bits": lambda: wave(bits=0, frames=100),
    "too_long": lambda: wave(rate=8000, bits=8, frames=8000 * 60),
}

with open(sys.argv[2], "wb") as out:
    out.write(KINDS[sys.argv[1]]())

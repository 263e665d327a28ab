#!/usr/bin/env python3
"""Writes the hostile map-layer PNGs of the fuzz_level_map corpus: chunks that declare far more data
than the file holds, and image data too short for the picture it claims. The "hang_" ones kept a
decoder that read on past the end of the data busy for minutes; every one must be refused at once.

    python3 tests/fuzz/hostile_pngs.py tests/fuzz/corpus/fuzz_level_map
"""
import os
import struct
import sys
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def chunk(kind, data, declared=None):
    length = len(data) if declared is None else declared
    return struct.pack(">I", length) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def header(width=112, height=112, colour=6):
    return chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, colour, 0, 0, 0))


def grass_rows(width=112, height=112):
    return zlib.compress(b"".join(b"\0" + b"\x5a\xb5\x52\xff" * width for _ in range(height)), 9)


def files():
    data = grass_rows()
    start = SIGNATURE + header()
    # Ancillary chunks whose declared length runs past the end; the filler reads as further chunks.
    yield "hang_text_declares_1.9MB.png", start + chunk(b"tEXt", b"Comment\0" + b"x" * 60, 1_900_000)
    yield "hang_text_declares_16MB.png", start + chunk(b"tEXt", b"Comment\0" + b"x" * 60, 16_000_000)
    yield "hang_ztxt_declares_16MB.png", start + chunk(b"zTXt", b"Comment\0\0" + zlib.compress(b"y" * 5000), 16_000_000)
    yield "hang_time_declares_16MB.png", start + chunk(b"tIME", b"x" * 60, 16_000_000)
    yield "hang_bkgd_declares_16MB.png", start + chunk(b"bKGD", b"x" * 60, 16_000_000)
    # Image data that claims more than is there.
    yield "refused_idat_declares_1.9MB.png", start + chunk(b"IDAT", data[:60], 1_900_000)
    yield "refused_idat_declares_2GB.png", start + chunk(b"IDAT", data[:60], 0x7FFFFFFF)
    half = len(data) // 2
    yield "refused_second_idat_declares_8MB.png", start + chunk(b"IDAT", data[:half]) + chunk(b"IDAT", data[half:], 8_000_000)
    # A whole chunk, but far too little data for a 1024 x 1024 picture.
    yield "refused_idat_too_short_for_1024.png", SIGNATURE + header(1024, 1024) + chunk(b"IDAT", data[:64]) + chunk(b"IEND", b"")
    # Cut inside the compressed stream, with no end chunk.
    yield "refused_truncated_without_iend.png", start + chunk(b"IDAT", data[:half])


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "."
    os.makedirs(folder, exist_ok=True)
    for name, data in files():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()

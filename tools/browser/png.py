"""Reads the PNG pictures that Chromium takes: 8 bits a channel, RGB or RGBA, not interlaced."""

import struct
import zlib


def _unfilter(rows, width, channels):
    stride = width * channels
    before = bytearray(stride)
    for kind, row in rows:
        row = bytearray(row)
        for i in range(stride):
            left = row[i - channels] if i >= channels else 0
            up = before[i]
            corner = before[i - channels] if i >= channels else 0
            if kind == 1:
                row[i] = (row[i] + left) & 0xFF
            elif kind == 2:
                row[i] = (row[i] + up) & 0xFF
            elif kind == 3:
                row[i] = (row[i] + ((left + up) >> 1)) & 0xFF
            elif kind == 4:
                guess = left + up - corner
                near = min((abs(guess - left), left), (abs(guess - up), up), (abs(guess - corner), corner),
                           key=lambda pair: pair[0])
                row[i] = (row[i] + near[1]) & 0xFF
        yield bytes(row)
        before = row


class Picture:
    def __init__(self, data):
        if data[:8] != b"\x89PNG\r\n\x1a\n":
            raise ValueError("not a PNG picture")
        at, packed = 8, b""
        while at < len(data):
            length, kind = struct.unpack(">I4s", data[at:at + 8])
            body = data[at + 8:at + 8 + length]
            if kind == b"IHDR":
                self.width, self.height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
                if depth != 8 or colour not in (2, 6) or interlace:
                    raise ValueError("only 8-bit RGB or RGBA pictures, not interlaced")
                self.channels = 3 if colour == 2 else 4
            elif kind == b"IDAT":
                packed += body
            at += 12 + length
        raw = zlib.decompress(packed)
        stride = self.width * self.channels + 1
        rows = ((raw[y * stride], raw[y * stride + 1:(y + 1) * stride]) for y in range(self.height))
        self.rows = list(_unfilter(rows, self.width, self.channels))

    def pixel(self, x, y):
        """(red, green, blue) at that place."""
        at = x * self.channels
        return tuple(self.rows[y][at:at + 3])

    def colours(self, step=8):
        """How many different colours a grid of every `step`th pixel holds."""
        return len({self.pixel(x, y) for y in range(0, self.height, step) for x in range(0, self.width, step)})

"""RGB images as the scenarios see them: screenshots read from PPM, the game's palette bitmaps read
from BMP, and PNG files written for people to look at. Standard library only."""

import struct
import zlib


class Image:
    """Rows of packed 8-bit RGB, top row first."""

    def __init__(self, width, height, data):
        if len(data) != width * height * 3:
            raise ValueError(f"{width} x {height} image needs {width * height * 3} bytes, got {len(data)}")
        self.width = width
        self.height = height
        self.data = bytes(data)

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def row(self, x, y, count):
        """The packed bytes of count pixels from (x, y) rightwards."""
        i = (y * self.width + x) * 3
        return self.data[i:i + 3 * count]

    def crop(self, x, y, width, height):
        x0, y0 = max(x, 0), max(y, 0)
        x1, y1 = min(x + width, self.width), min(y + height, self.height)
        if x1 <= x0 or y1 <= y0:
            raise ValueError(f"crop {width} x {height} at ({x}, {y}) lies outside the {self.width} x {self.height} image")
        return Image(x1 - x0, y1 - y0, b"".join(self.row(x0, yy, x1 - x0) for yy in range(y0, y1)))

    def block(self, x, y, width, height):
        """The packed bytes of a rectangle, row after row (a key for exact comparisons)."""
        return b"".join(self.row(x, yy, width) for yy in range(y, y + height))

    def paste(self, x, y, other):
        """A copy with other drawn over it at (x, y)."""
        data = bytearray(self.data)
        for yy in range(other.height):
            i = ((y + yy) * self.width + x) * 3
            data[i:i + other.width * 3] = other.row(0, yy, other.width)
        return Image(self.width, self.height, data)

    def __eq__(self, other):
        return isinstance(other, Image) and (self.width, self.height, self.data) == (other.width, other.height, other.data)

    def __hash__(self):
        return hash((self.width, self.height, self.data))


def read_ppm(data):
    """A binary PPM (P6) with 8-bit samples, as ImageMagick writes it with -depth 8."""
    fields = []
    pos = 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b"P6" or fields[3] != b"255":
        raise ValueError(f"not an 8-bit binary PPM: {fields[0]!r}, maximum {fields[3]!r}")
    width, height = int(fields[1]), int(fields[2])
    start = pos + 1
    return Image(width, height, data[start:start + width * height * 3])


def read_bmp(path):
    """An uncompressed 8-bit palette BMP, as the bitmap generator writes it."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] != b"BM":
        raise ValueError(f"{path}: not a BMP file")
    offset = struct.unpack_from("<I", data, 10)[0]
    header_size, width, height, _planes, bits, compression = struct.unpack_from("<IiiHHI", data, 14)
    colours = struct.unpack_from("<I", data, 46)[0] or 256
    if bits != 8 or compression != 0:
        raise ValueError(f"{path}: {bits}-bit, compression {compression}; only uncompressed 8-bit is read")
    palette_at = 14 + header_size
    palette = [bytes((data[palette_at + 4 * i + 2], data[palette_at + 4 * i + 1], data[palette_at + 4 * i]))
               for i in range(colours)]
    stride = (width + 3) // 4 * 4
    rows = []
    for y in range(abs(height)):
        source_row = abs(height) - 1 - y if height > 0 else y
        start = offset + source_row * stride
        rows.append(b"".join(palette[index] for index in data[start:start + width]))
    return Image(width, abs(height), b"".join(rows))


def write_png(path, image):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    raw = b"".join(b"\x00" + image.row(0, y, image.width) for y in range(image.height))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", image.width, image.height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        f.write(chunk(b"IEND", b""))

# Pictures for the Windows tests: PNG files read and written, X screenshots (xwd) read, and the
# comparisons the tests make. Plain Python: the tests need no imaging library.
import struct
import zlib


class Picture:
    """Width, height and 8-bit RGB rows."""

    def __init__(self, width, height, rows):
        self.width, self.height, self.rows = width, height, rows

    def at(self, x, y):
        row = self.rows[y]
        return row[3 * x], row[3 * x + 1], row[3 * x + 2]

    def crop(self, left, top, width, height):
        return Picture(width, height,
                       [bytes(r[3 * left:3 * (left + width)]) for r in self.rows[top:top + height]])


def _unfilter(data, width, height, channels):
    stride = width * channels
    rows, previous, i = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = data[i], bytearray(data[i + 1:i + 1 + stride])
        i += 1 + stride
        for k in range(stride):
            left = line[k - channels] if k >= channels else 0
            up = previous[k]
            corner = previous[k - channels] if k >= channels else 0
            if kind == 1:
                line[k] = (line[k] + left) & 255
            elif kind == 2:
                line[k] = (line[k] + up) & 255
            elif kind == 3:
                line[k] = (line[k] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[k] = (line[k] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(line)
        previous = line
    return rows


def read_png(path):
    """An 8-bit RGB or RGBA PNG without interlacing, as RGB."""
    with open(path, 'rb') as f:
        data = f.read()
    assert data[:8] == b'\x89PNG\r\n\x1a\n', f'{path}: not a PNG file'
    i, idat = 8, b''
    while i < len(data):
        length, kind = struct.unpack('>I4s', data[i:i + 8])
        body = data[i + 8:i + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour, _, _, interlace = struct.unpack('>IIBBBBB', body)
            assert depth == 8 and colour in (2, 6) and interlace == 0, f'{path}: unsupported PNG'
        elif kind == b'IDAT':
            idat += body
        i += 12 + length
    channels = 4 if colour == 6 else 3
    rows = _unfilter(zlib.decompress(idat), width, height, channels)
    if channels == 4:
        rows = [bytes(b for k, b in enumerate(r) if k % 4 != 3) for r in rows]
    return Picture(width, height, [bytes(r) for r in rows])


def write_png(picture, path):
    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
    raw = b''.join(b'\x00' + bytes(r) for r in picture.rows)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n')
        f.write(chunk(b'IHDR', struct.pack('>IIBBBBB', picture.width, picture.height, 8, 2, 0, 0, 0)))
        f.write(chunk(b'IDAT', zlib.compress(raw, 6)))
        f.write(chunk(b'IEND', b''))


def read_xwd(data):
    """The 24-bit TrueColor screenshot that `xwd -root` takes of Xvfb, as RGB."""
    header = struct.unpack('>25I', data[:100])
    header_size, depth, width, height = header[0], header[3], header[4], header[5]
    byte_order, bits_per_pixel, bytes_per_line, colours = header[7], header[11], header[12], header[19]
    if depth != 24 or bits_per_pixel not in (24, 32):
        raise ValueError(f'unexpected screen format: depth {depth}, {bits_per_pixel} bits a pixel')
    size = bits_per_pixel // 8
    start = header_size + 12 * colours
    # Pixels as little-endian numbers 0xXXRRGGBB, or big-endian ones.
    red, green, blue = (2, 1, 0) if byte_order == 0 else (size - 3, size - 2, size - 1)
    rows = []
    for y in range(height):
        line = data[start + y * bytes_per_line:start + y * bytes_per_line + size * width]
        row = bytearray(3 * width)
        row[0::3], row[1::3], row[2::3] = line[red::size], line[green::size], line[blue::size]
        rows.append(bytes(row))
    return Picture(width, height, rows)


def find_area(screen, colour, width, height):
    """The top-left corner of the first width x height area whose top row and left column start
    with `colour` (the game's picture on the screen), or None."""
    run = bytes(colour) * 16
    for y in range(screen.height - height + 1):
        x = screen.rows[y].find(run)
        while x >= 0:
            if x % 3 == 0 and x // 3 + width <= screen.width:
                if screen.at(x // 3, y + 8) == tuple(colour):
                    return x // 3, y
            x = screen.rows[y].find(run, x + 1)
    return None


def corner_and_size(area):
    """(left, top, right, bottom) as the (left, top, width, height) that crop takes."""
    left, top, right, bottom = area
    return left, top, right - left, bottom - top


def differences(got, want, skip, tolerance):
    """The pixels outside `skip` (a list of (left, top, right, bottom)) where got and want differ
    by more than `tolerance` in a channel, as (x, y, got, want), and how far at worst."""
    misses, worst = [], 0
    for y in range(want.height):
        g, w = got.rows[y], want.rows[y]
        if g == w:
            continue
        for x in range(want.width):
            if any(l <= x < r and t <= y < b for l, t, r, b in skip):
                continue
            d = max(abs(g[3 * x + k] - w[3 * x + k]) for k in range(3))
            worst = max(worst, d)
            if d > tolerance:
                misses.append((x, y, got.at(x, y), want.at(x, y)))
    return misses, worst


def first_lit(line, start):
    """The index, from `start` on, of the first pixel of an RGB line that is not pure black."""
    for i in range(start, len(line) // 3):
        if line[3 * i:3 * i + 3] != b'\0\0\0':
            return i
    return None

#!/usr/bin/env python3
"""Writes a PDF of A4 pages for timing how documents are read.

usage: make_qr_pdf.py OUT.pdf PAGES vector|scanned

vector:  each page draws a QR code as filled squares (the way invoices and
         tickets carry one), 30 mm wide, with a block of grey bars standing
         in for text; every fifth page has no code.
scanned: each page is one 200 dpi JPEG, the way a scanner stores a page: a
         slightly grey sheet with the code printed on it; every fifth page
         has no code. Ten distinct sheets are cycled.

Needs qrencode (the code's modules) and, for scanned pages, ImageMagick.
"""
import subprocess
import sys
import tempfile
import os

A4 = (595.28, 841.89)


def modules(text):
    art = subprocess.run(["qrencode", "-t", "ASCII", "-m", "0", text],
                         check=True, capture_output=True, text=True).stdout
    rows = [line[0::2] for line in art.splitlines() if line]
    return [[c == "#" for c in row] for row in rows]


def vector_page(n):
    ops = ["0.55 g"]
    for i in range(30):  # lines of "text"
        ops.append(f"60 {780 - i * 18} {200 + (i * 37) % 280} 7 re f")
    if n % 5 != 4:
        m = modules(f"https://example.com/invoice/{n + 1}")
        size = 30 / 25.4 * 72
        cell = size / len(m)
        ops.append("0 g")
        x0, y0 = 420, 80
        for y, row in enumerate(m):
            for x, dark in enumerate(row):
                if dark:
                    ops.append(f"{x0 + x * cell:.3f} {y0 + (len(m) - 1 - y) * cell:.3f} "
                               f"{cell:.3f} {cell:.3f} re f")
    return "\n".join(ops).encode(), None


def scanned_sheets(work):
    sheets = []
    for n in range(10):
        code = os.path.join(work, f"code{n}.png")
        sheet = os.path.join(work, f"sheet{n}.jpg")
        if n % 5 != 4:
            subprocess.run(["qrencode", "-o", code, "-s", "8", "-m", "2",
                            f"https://example.com/scan/{n + 1}"], check=True)
            subprocess.run(["convert", "-size", "1654x2339", "xc:#f2f0ea",
                            code, "-geometry", "+1100+1850", "-composite",
                            "-attenuate", "0.3", "+noise", "Gaussian",
                            "-quality", "85", sheet], check=True)
        else:
            subprocess.run(["convert", "-size", "1654x2339", "xc:#f2f0ea",
                            "-attenuate", "0.3", "+noise", "Gaussian",
                            "-quality", "85", sheet], check=True)
        with open(sheet, "rb") as f:
            sheets.append(f.read())
    return sheets


def write_pdf(path, pages):
    """pages: list of (content bytes, jpeg bytes or None)."""
    objects = []

    def add(body):
        objects.append(body)
        return len(objects)

    catalog = add(None)
    tree = add(None)
    kids = []
    for content, jpeg in pages:
        resources = b"<< >>"
        if jpeg is not None:
            image = add(b"<< /Type /XObject /Subtype /Image /Width 1654 /Height 2339 "
                        b"/ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /DCTDecode "
                        b"/Length %d >>\nstream\n" % len(jpeg) + jpeg + b"\nendstream")
            resources = b"<< /XObject << /Im0 %d 0 R >> >>" % image
            content = b"q %.2f 0 0 %.2f 0 0 cm /Im0 Do Q" % A4
        stream = add(b"<< /Length %d >>\nstream\n" % len(content) + content + b"\nendstream")
        kids.append(add(b"<< /Type /Page /Parent %d 0 R /MediaBox [0 0 %.2f %.2f] "
                        b"/Resources %s /Contents %d 0 R >>" % (tree, *A4, resources, stream)))
    objects[catalog - 1] = b"<< /Type /Catalog /Pages %d 0 R >>" % tree
    objects[tree - 1] = (b"<< /Type /Pages /Count %d /Kids [" % len(kids) +
                         b" ".join(b"%d 0 R" % k for k in kids) + b"] >>")
    out = bytearray(b"%PDF-1.4\n")
    offsets = []
    for i, body in enumerate(objects, 1):
        offsets.append(len(out))
        out += b"%d 0 obj\n" % i + body + b"\nendobj\n"
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    out += b"".join(b"%010d 00000 n \n" % o for o in offsets)
    out += b"trailer\n<< /Size %d /Root %d 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (
        len(objects) + 1, catalog, xref)
    with open(path, "wb") as f:
        f.write(out)


def main():
    if len(sys.argv) != 4 or sys.argv[3] not in ("vector", "scanned"):
        sys.exit(__doc__)
    out, count, kind = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    if kind == "vector":
        pages = [vector_page(n) for n in range(count)]
    else:
        with tempfile.TemporaryDirectory() as work:
            sheets = scanned_sheets(work)
        pages = [(b"", sheets[n % len(sheets)]) for n in range(count)]
    write_pdf(out, pages)


if __name__ == "__main__":
    main()

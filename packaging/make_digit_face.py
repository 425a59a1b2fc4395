#!/usr/bin/env python3
"""Makes 'Korvane OCR-B', the documents' stand-in for 'OCR-B 10 BT': the free OCR-B face drawn
at 90 %. Its digits at full size reach into the data bars above them; at 90 % they keep a
quarter point and more below them. Every outline and metric shrinks, the em stays.

The face is written with TrueType outlines: the PDF export of rsvg-convert and Inkscape
(cairo) drops the PostScript outlines of the source face, and with them the digits.

    make_digit_face.py OCRB.otf KorvaneOCR-B.ttf
"""
import sys

from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont, newTable
from fontTools.ttLib.scaleUpem import scale_upem

SCALE = 0.9
FAMILY = "Korvane OCR-B"
POSTSCRIPT_NAME = "KorvaneOCR-B"
# Largest distance of the quadratic outlines from the cubic ones, in font units (1/1000 em).
MAX_ERROR = 1.0


def to_truetype(font):
    order = font.getGlyphOrder()
    glyphs = font.getGlyphSet()
    glyf = newTable("glyf")
    glyf.glyphOrder = order
    glyf.glyphs = {}
    for name in order:
        pen = TTGlyphPen(glyphs)
        glyphs[name].draw(Cu2QuPen(pen, MAX_ERROR, reverse_direction=True))
        glyf.glyphs[name] = pen.glyph()
    font["loca"] = newTable("loca")
    font["glyf"] = glyf
    del font["CFF "]
    if "VORG" in font:
        del font["VORG"]

    maxp = newTable("maxp")
    maxp.tableVersion = 0x00010000
    maxp.numGlyphs = len(order)
    for field in ("maxZones",):
        setattr(maxp, field, 1)
    for field in ("maxPoints", "maxContours", "maxCompositePoints", "maxCompositeContours",
                  "maxTwilightPoints", "maxStorage", "maxFunctionDefs", "maxInstructionDefs",
                  "maxStackElements", "maxSizeOfInstructions", "maxComponentElements",
                  "maxComponentDepth"):
        setattr(maxp, field, 0)
    font["maxp"] = maxp

    post = font["post"]
    post.formatType = 2.0
    post.extraNames = []
    post.mapping = {}
    post.glyphOrder = order
    font["head"].glyphDataFormat = 0
    font.sfntVersion = "\000\001\000\000"


def main(source, target):
    font = TTFont(source)
    to_truetype(font)
    em = font["head"].unitsPerEm
    scale_upem(font, round(em * SCALE))
    font["head"].unitsPerEm = em
    names = font["name"]
    for record in list(names.names):
        if record.nameID in (16, 17, 21, 22):
            names.removeNames(nameID=record.nameID)
    for name_id, text in ((1, FAMILY), (2, "Regular"), (3, POSTSCRIPT_NAME),
                          (4, FAMILY), (6, POSTSCRIPT_NAME)):
        names.setName(text, name_id, 3, 1, 0x409)
        names.setName(text, name_id, 1, 0, 0)
    font.save(target)


if __name__ == "__main__":
    main(*sys.argv[1:3])

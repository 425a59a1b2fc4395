#!/usr/bin/env python3
"""Makes 'Korvane OCR-B', the documents' stand-in for 'OCR-B 10 BT': the free OCR-B face drawn
at 90 %. Its digits at full size reach into the data bars above them; at 90 % they keep a
quarter point and more below them. Every outline and metric shrinks, the em stays.

    make_digit_face.py OCRB.otf KorvaneOCR-B.otf
"""
import sys

from fontTools.ttLib import TTFont
from fontTools.ttLib.scaleUpem import scale_upem

SCALE = 0.9
FAMILY = "Korvane OCR-B"
POSTSCRIPT_NAME = "KorvaneOCR-B"


def main(source, target):
    font = TTFont(source)
    em = font["head"].unitsPerEm
    scale_upem(font, round(em * SCALE))
    font["head"].unitsPerEm = em
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [POSTSCRIPT_NAME]
        top = cff.topDictIndex[0]
        top.FontMatrix = [1.0 / em, 0, 0, 1.0 / em, 0, 0]
        for key in ("FullName", "FamilyName"):
            if hasattr(top, key):
                setattr(top, key, FAMILY)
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

#!/usr/bin/env python3
"""Writes every SVG source of Vortello's pictures under assets/art/.

The drawings are described as shapes, in avatars.py, skin.py and backgrounds.py (with what they
share in common.py), so that the twelve avatars share one face and outline style, and so that
confetti and lights are placed by a seeded random source: running this again writes
byte-identical files.  tools/make_art runs it, then turns each SVG into its PNG.
"""
import avatars
import backgrounds
import skin

if __name__ == "__main__":
    avatars.make_avatars()
    avatars.make_discs()
    skin.make_bottle()
    skin.make_badges()
    skin.make_skin()
    skin.make_ads()
    backgrounds.make_backgrounds()
    skin.make_logo()

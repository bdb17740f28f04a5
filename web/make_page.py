#!/usr/bin/python3
"""Lays out the web page in OUTPUT beside the built program, light enough for a phone's first visit.

    make_page.py SOURCE_DIR BUILD_ASSETS_DIR PROGRAM_DIR OUTPUT

From the sources in assets/ it makes WebP pictures (the PNGs stay for the desktop), MP3 sounds and
a WOFF2 subset of the font; every file but the page, the service worker, the manifest and the
icons is named by its content, so that a server may keep it for a year. The page (index.html)
carries its style, the splash logo and the list of what it loads; the service worker carries the
build's version and the list of what it keeps offline. Text files are precompressed (.gz, .br).

Needs Debian's webp (cwebp), lame, python3-fonttools and python3-brotli. Conversions are kept in
OUTPUT/../page-cache by their source's content, so a rebuild only converts what changed.
"""

import base64
import gzip
import hashlib
import io
import json
import re
import shutil
import subprocess
import sys
import wave
from pathlib import Path

import brotli
from fontTools import subset
from fontTools.ttLib import TTFont

# The order of loading: what the splash draws comes with the program and the font (tier 0), the
# title menu's files next (1), the rest after them (2).
SPLASH = re.compile(r"^(Backgrounds/splash|GUI/Textures/splash)$")
LATER = re.compile(r"^(Backgrounds/game|Models/|Ads/|Sounds/spin|Sounds/timeup)")
# Big painted pictures lose nothing visible as lossy WebP; the skin's small pieces, cut into
# nine slices, stay exact (lossless).
LOSSY_FROM_BYTES = 20000
LOSSY_QUALITY = "82"
# The splash logo inside the page, as it is on the game's splash, smaller.
LOGO = "GUI/Textures/splash"
LOGO_WIDTH = 384
# What a group may type besides the game's own texts: Latin, Greek and Cyrillic letters, general
# punctuation and currency signs. The browser's fonts draw anything else (emoji among them).
TYPED_RANGES = [(0x20, 0x7E), (0xA0, 0x24F), (0x370, 0x3FF), (0x400, 0x4FF), (0x2000, 0x206F), (0x20A0, 0x20CF)]
COMPRESSED = {".html", ".js", ".css", ".json", ".wasm", ".webmanifest", ".svg", ".txt", ".copyright"}


# The QR encoder the share screen draws from: npm's qrcode-generator, from tests/web's lockfile, a
# file of its own that the page loads when the share screen first needs it (it defines the global
# `qrcode`), never before the first frame.
QR_ENCODER = "tests/web/node_modules/qrcode-generator/dist/qrcode.js"


def qr_encoder(source_dir):
    path = Path(source_dir) / QR_ENCODER
    if not path.exists():
        sys.exit(f"make_page.py: {QR_ENCODER} is missing: run `npm ci` in tests/web (tools/web does)")
    return path.read_bytes() + b"\n"


def tier(path):
    return 0 if SPLASH.match(path) else 2 if LATER.match(path) else 1


def digest(data):
    return hashlib.sha256(data).hexdigest()


def named(path, data):
    """path with the content's hash before its extension: assets/a/b.webp -> assets/a/b.1f2e3d4c5b6a.webp"""
    p = Path(path)
    return str(p.with_name(f"{p.stem}.{digest(data)[:12]}{p.suffix}"))


class Cache:
    """Converted files by the digest of their source and the conversion's arguments."""

    def __init__(self, folder):
        self.folder = folder
        folder.mkdir(parents=True, exist_ok=True)

    def make(self, key, suffix, convert):
        out = self.folder / (digest(key.encode())[:24] + suffix)
        if not out.exists():
            tmp = out.with_name(out.name + ".tmp")
            convert(tmp)
            tmp.replace(out)
        return out.read_bytes()


def run(*command):
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL)


def png_size(data):
    return int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")


def picture(cache, source):
    data = source.read_bytes()
    if len(data) >= LOSSY_FROM_BYTES:
        args = ["-q", LOSSY_QUALITY, "-m", "6", "-alpha_q", "100", "-sharp_yuv"]
    else:
        args = ["-lossless", "-z", "9", "-exact"]
    return cache.make(digest(data) + " ".join(args), ".webp",
                      lambda out: run("cwebp", "-quiet", *args, str(source), "-o", str(out)))


def sound(cache, source):
    data = source.read_bytes()
    # MP3: the one compressed format that Web Audio decodes in every phone browser, old ones too.
    args = ["--quiet", "--noreplaygain", "-V", "4"]
    return cache.make(digest(data) + " ".join(args), ".mp3",
                      lambda out: run("lame", *args, str(source), str(out)))


def font_characters(source_dir):
    """Every character of the interface texts, the sentence tables and the rest of the code."""
    chars = set()
    for pattern in ("src/**/*.cpp", "src/**/*.h", "src/data/**/*.txt"):
        for file in source_dir.glob(pattern):
            chars.update(file.read_text(encoding="utf-8", errors="ignore"))
    for low, high in TYPED_RANGES:
        chars.update(chr(c) for c in range(low, high + 1))
    return sorted(ord(c) for c in chars if ord(c) >= 0x20)


def font(cache, source, characters):
    data = source.read_bytes()
    key = digest(data) + ",".join(map(str, characters)) + " woff2, no layout features"

    def convert(out):
        options = subset.Options()
        options.flavor = "woff2"
        # No ligatures or kerning: the game lays text out by each character's own advance, and
        # draws it so (a third of the file's size).
        options.layout_features = []
        options.name_IDs = ["*"]
        options.notdef_outline = True
        face = TTFont(io.BytesIO(data))
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=characters)
        subsetter.subset(face)
        face.flavor = "woff2"
        face.save(str(out))

    return cache.make(key, ".woff2", convert)


def wav_seconds(source):
    with wave.open(str(source)) as w:
        return round(w.getnframes() / w.getframerate(), 4)


def main(source_dir, build_assets, program_dir, output):
    source_dir, build_assets, program_dir, output = map(Path, (source_dir, build_assets, program_dir, output))
    web = source_dir / "web"
    cache = Cache(output.parent / "page-cache")
    files = {}  # served path -> bytes

    def put(path, data, hashed=True):
        path = named(path, data) if hashed else path
        files[path] = data
        return path

    assets_dir = source_dir / "assets"
    pictures, sounds = [], []
    for source in sorted(assets_dir.rglob("*.png")):
        rel = source.relative_to(assets_dir).with_suffix("")
        if rel.parts[0] == "art":
            continue
        data = picture(cache, source)
        width, height = png_size(source.read_bytes())
        url = put(f"assets/{rel.as_posix()}.webp", data)
        pictures.append({"path": rel.as_posix(), "url": url, "width": width, "height": height, "bytes": len(data),
                         "tier": tier(rel.as_posix())})
    for source in sorted(assets_dir.rglob("*.wav")):
        rel = source.relative_to(assets_dir).with_suffix("")
        if rel.parts[0] == "art":
            continue
        data = sound(cache, source)
        url = put(f"assets/{rel.as_posix()}.mp3", data)
        sounds.append({"path": rel.as_posix(), "url": url, "seconds": wav_seconds(source), "bytes": len(data),
                       "tier": tier(rel.as_posix())})
    font_data = font(cache, build_assets / "GUI/Fonts/RobotoBold.ttf", font_characters(source_dir))
    fonts = [{"path": "GUI/Fonts/RobotoBold", "url": put("assets/GUI/Fonts/RobotoBold.woff2", font_data),
              "bytes": len(font_data)}]
    put("assets/GUI/Fonts/RobotoBold.copyright", (build_assets / "GUI/Fonts/RobotoBold.copyright").read_bytes(), False)

    wasm = (program_dir / "vortello.wasm").read_bytes()
    program = (program_dir / "vortello.js").read_bytes()
    encoder = qr_encoder(source_dir)
    loads = {
        "wasm": {"url": put("vortello.wasm", wasm), "bytes": len(wasm)},
        "program": {"url": put("vortello.js", program), "bytes": len(program)},
        "pictures": pictures,
        "sounds": sounds,
        "fonts": fonts,
        "qrEncoder": {"url": put("qrcode.js", encoder)},
    }
    for icon in sorted((web / "icons").glob("*.png")):
        put(f"icons/{icon.name}", icon.read_bytes(), False)
    put("manifest.webmanifest", (web / "manifest.webmanifest").read_bytes(), False)
    script_url = put("page.js", (web / "page.js").read_bytes())

    # The version names the build: every file's name and content.
    version = digest("\n".join(f"{p}={digest(d)}" for p, d in sorted(files.items())).encode())[:16]
    loads["version"] = version

    style = (web / "page.css").read_text(encoding="utf-8")
    style_hash = base64.b64encode(hashlib.sha256(style.encode()).digest()).decode()
    logo_source = assets_dir / f"{LOGO}.png"
    logo = cache.make(digest(logo_source.read_bytes()) + f"logo {LOGO_WIDTH}", ".webp",
                      lambda out: run("cwebp", "-quiet", "-q", "80", "-alpha_q", "90", "-resize", str(LOGO_WIDTH), "0",
                                      str(logo_source), "-o", str(out)))
    page = (web / "index.html").read_text(encoding="utf-8")
    for key, value in {
        "@STYLE@": style,
        "@STYLE_HASH@": style_hash,
        "@LOGO@": "data:image/webp;base64," + base64.b64encode(logo).decode(),
        "@LOADS@": json.dumps(loads, separators=(",", ":")).replace("</", "<\\/"),
        "@PAGE_JS@": script_url,
        "@VERSION@": version,
    }.items():
        page = page.replace(key, value)
    put("index.html", page.encode(), False)

    # The service worker keeps every file but itself; the page ("./") is index.html.
    kept = ["./"] + sorted(p for p in files if p != "index.html")
    worker = (web / "sw.js.in").read_text(encoding="utf-8")
    worker = worker.replace("@VERSION@", version).replace("@FILES@", json.dumps(kept, indent=1))
    put("sw.js", worker.encode(), False)

    write(output, files)


def write(output, files):
    """Replaces OUTPUT's content with `files` and their compressed copies, rewriting only what changed."""
    wanted = dict(files)
    for path, data in files.items():
        if Path(path).suffix in COMPRESSED:
            wanted[path + ".gz"] = gzip.compress(data, 9, mtime=0)
            wanted[path + ".br"] = brotli.compress(data, quality=11)
    output.mkdir(parents=True, exist_ok=True)
    for old in sorted(output.rglob("*"), reverse=True):
        rel = old.relative_to(output).as_posix()
        if old.is_file() and rel not in wanted:
            old.unlink()
        elif old.is_dir() and not any(old.iterdir()):
            old.rmdir()
    for path, data in wanted.items():
        target = output / path
        if target.exists() and target.read_bytes() == data:
            continue
        target.parent.mkdir(parents=True, exist_ok=True)
        tmp = target.with_name(target.name + ".tmp")
        tmp.write_bytes(data)
        tmp.replace(target)


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    if not shutil.which("cwebp") or not shutil.which("lame"):
        sys.exit("make_page: cwebp or lame is missing: run tools/setup (it installs webp and lame)")
    main(*sys.argv[1:])

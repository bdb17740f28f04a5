// The page's half of the web backend (src/platform/web): it shows the splash while the program,
// the font and the pictures arrive, owns the canvas, turns the browser's events into the game's, and
// offers the functions that the backend's EM_JS calls reach as window.vortelloPage.
//
// Sections: loading; screen and drawing (with the keyboard's visible part); input; sound; device
// services; log and test hook.
"use strict";

(() => {
  const canvas = document.getElementById("game");
  const screenCtx = canvas.getContext("2d", { alpha: false });
  // Where the drawing functions draw: the canvas, or the picture of its unchanged layers.
  let ctx = screenCtx;
  const measure = document.createElement("canvas").getContext("2d");
  const typing = document.getElementById("typing");
  const spinnerElement = document.getElementById("spinner");
  const goodbyeElement = document.getElementById("goodbye");
  const failedElement = document.getElementById("failed");
  const doneElement = document.getElementById("done");
  const bytesElement = document.getElementById("bytes");
  const params = new URLSearchParams(location.search);

  // The game's clear colour, as on the desktop.
  const CLEAR = "rgb(20,15,31)";
  // The family the web font is registered under, and what draws when it failed to load.
  const FAMILY = "VortelloFont";
  const FALLBACK_FONT = "bold {size}px sans-serif";
  // The test hook keeps at most this many log lines, and this many UTF-16 units of them.
  const LOG_LIMIT = 2000;
  const LOG_CHARS = 256 * 1024;
  // The canvas's drawing buffer has at most this many pixels per CSS pixel: on a 3x phone the
  // game's style bands then read at the size of a 2x one, with 2.25 x fewer pixels to draw.
  // The page's ?max-density=N sets another.
  const MAX_DENSITY = Number(params.get("max-density")) > 0 ? Number(params.get("max-density")) : 2;
  // Typed text goes to the game in pieces of at most this many UTF-16 units (the backend's
  // buffer takes 512 bytes).
  const TEXT_CHUNK = 100;

  const logLines = [];
  let logChars = 0;
  const images = []; // { image, width, height }
  const imageIds = new Map();
  const sounds = []; // { buffer }
  const soundIds = new Map();
  const fonts = []; // CSS family names, by font id
  const fontIds = new Map();
  const events = [];

  function log(error, line) {
    logLines.push({ level: error ? "error" : "info", text: line });
    logChars += line.length;
    while (logLines.length > LOG_LIMIT || (logChars > LOG_CHARS && logLines.length > 1)) logChars -= logLines.shift().text.length;
    (error ? console.error : console.info)(line);
  }

  // --- Loading ---------------------------------------------------------------------------------
  // The page carries the list of what it loads (web/make_page.py writes it): each file under its
  // content's name, with its size, so that every picture and sound has its id and size before
  // it arrives. The program, the font and what the splash draws come first (tier 0), counted on
  // the splash's bar; the title menu's files follow (tier 1) while the splash plays, then the
  // rest (tier 2). A screen waits (the spinner shows) until the pictures it draws have arrived.

  const LOADS = JSON.parse(document.getElementById("loads").textContent);

  // A file that did not arrive, or a browser that cannot run the game: the splash says so in
  // the browser's language, with a button to try again.
  const FAILED = {
    it: {
      file: "Il gioco non si è caricato: un file non è arrivato. Controlla la connessione e riprova.",
      storage: "Il browser ha rifiutato lo spazio al gioco. Consenti i dati dei siti per questa pagina e riprova.",
      wasm: "Questo browser non può far girare il gioco (manca WebAssembly). Prova un browser aggiornato.",
      stopped: "Il gioco si è fermato per un errore.",
      retry: "Riprova",
    },
    fr: {
      file: "Le jeu ne s'est pas chargé : un fichier n'est pas arrivé. Vérifiez la connexion et réessayez.",
      storage: "Le navigateur a refusé son stockage au jeu. Autorisez les données de site pour cette page et réessayez.",
      wasm: "Ce navigateur ne peut pas faire tourner le jeu (WebAssembly manque). Essayez un navigateur récent.",
      stopped: "Le jeu s'est arrêté à cause d'une erreur.",
      retry: "Réessayer",
    },
    en: {
      file: "The game did not load: a file did not arrive. Check the connection and try again.",
      storage: "The browser refused the game its storage. Allow site data for this page and try again.",
      wasm: "This browser cannot run the game (it has no WebAssembly). Try a current browser.",
      stopped: "The game stopped because of an error.",
      retry: "Try again",
    },
  };
  let failedWith = null;
  function fail(why, detail) {
    log(true, "The game cannot start (" + why + "): " + detail);
    if (failedWith) return;
    failedWith = why;
    const words = FAILED[language().slice(0, 2).toLowerCase()] || FAILED.en;
    failedElement.querySelector("p").textContent = words[why];
    failedElement.querySelector("button").textContent = words.retry;
    document.body.classList.add("failed");
    spinnerElement.classList.remove("on");
  }
  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    fail("wasm", "this browser has no WebAssembly");
    return;
  }
  const why = (e) => (e && (e.name === "QuotaExceededError" || e.name === "SecurityError") ? "storage" : "file");

  // The splash's bar: the bytes of what comes first.
  const TIERS = 3;
  const firstLoads = (list) => list.filter((entry) => entry.tier === 0);
  const wanted = [LOADS.wasm, LOADS.program, ...LOADS.fonts, ...firstLoads(LOADS.pictures), ...firstLoads(LOADS.sounds)]
    .reduce((sum, entry) => sum + entry.bytes, 0);
  let arrivedBytes = 0;
  function progress(bytes) {
    arrivedBytes += bytes;
    const part = Math.min(1, arrivedBytes / Math.max(1, wanted));
    doneElement.style.width = (part * 100).toFixed(1) + "%";
    bytesElement.textContent = Math.round(Math.min(arrivedBytes, wanted) / 1024) + " / " + Math.round(wanted / 1024) + " KiB";
  }
  progress(0);

  // A file's bytes, counted on the bar as they arrive when `counted`.
  async function fetchBytes(entry, counted) {
    let response;
    try {
      response = await fetch(entry.url);
    } catch (e) {
      throw Object.assign(new Error(entry.url + " (" + e.message + ")"), { kind: why(e) });
    }
    if (!response.ok) throw Object.assign(new Error(entry.url + " (HTTP " + response.status + ")"), { kind: "file" });
    if (!counted || !response.body || !response.body.getReader) {
      const bytes = await response.arrayBuffer();
      if (counted) progress(bytes.byteLength);
      return bytes;
    }
    const reader = response.body.getReader();
    const parts = [];
    let length = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      parts.push(value);
      length += value.length;
      progress(value.length);
    }
    const all = new Uint8Array(length);
    let at = 0;
    for (const part of parts) {
      all.set(part, at);
      at += part.length;
    }
    return all.buffer;
  }

  const AudioContextClass = window.AudioContext || window.webkitAudioContext;
  let audio = null;
  try {
    audio = AudioContextClass ? new AudioContextClass() : null;
  } catch (e) {
    audio = null;
  }

  function decodeSound(bytes) {
    // Older browsers only know the callback form.
    return new Promise((resolve, reject) => {
      const promise = audio.decodeAudioData(bytes, resolve, reject);
      if (promise && promise.then) promise.then(resolve, reject);
    });
  }

  for (const entry of LOADS.pictures) {
    imageIds.set(entry.path, images.length);
    images.push({ image: null, arrived: false, width: entry.width, height: entry.height });
  }
  for (const entry of LOADS.sounds) {
    soundIds.set(entry.path, sounds.length);
    sounds.push({ buffer: null, seconds: entry.seconds });
  }
  let picturesToCome = images.length;

  // Why a picture is refused from its header before decoding (too big, damaged), or null: the
  // same limits as the desktop's (src/platform/PictureHeader.h), for WebP and PNG.
  const MAX_PICTURE_SIDE = 8192;
  const MAX_PICTURE_BYTES = 64 * 1024 * 1024;
  function pictureRefusal(buffer) {
    const b = new Uint8Array(buffer);
    const text = (at, n) => String.fromCharCode(...b.subarray(at, at + n));
    const le = (at, n) => b.subarray(at, at + n).reduceRight((v, x) => v * 256 + x, 0);
    let width = 0;
    let height = 0;
    if (b.length >= 16 && text(0, 4) === "RIFF" && text(8, 4) === "WEBP") {
      const chunk = text(12, 4);
      if (b.length < (chunk === "VP8L" ? 25 : 30)) return "its header is damaged";
      if (chunk === "VP8X") {
        width = le(24, 3) + 1;
        height = le(27, 3) + 1;
      } else if (chunk === "VP8L") {
        const bits = le(21, 4);
        width = (bits & 0x3fff) + 1;
        height = ((bits >>> 14) & 0x3fff) + 1;
      } else if (chunk === "VP8 ") {
        width = le(26, 2) & 0x3fff;
        height = le(28, 2) & 0x3fff;
      }
    } else if (b.length >= 24 && b[0] === 0x89 && text(1, 3) === "PNG" && text(12, 4) === "IHDR") {
      const be = (at) => ((b[at] << 24) >>> 0) + (b[at + 1] << 16) + (b[at + 2] << 8) + b[at + 3];
      width = be(16);
      height = be(20);
    } else {
      return "it is not a WebP or PNG picture";
    }
    if (width === 0 || height === 0) return "its header is damaged";
    if (width > MAX_PICTURE_SIDE || height > MAX_PICTURE_SIDE || width * height * 4 > MAX_PICTURE_BYTES) {
      return `it is ${width} x ${height} pixels, more than a picture may take`;
    }
    return null;
  }

  async function loadPicture(entry, counted) {
    const picture = images[imageIds.get(entry.path)];
    const bytes = await fetchBytes(entry, counted);
    const refusal = pictureRefusal(bytes);
    if (refusal) {
      log(true, "The picture " + entry.path + " is refused (" + refusal + "); it is not drawn");
      picture.arrived = true;
      picturesToCome--;
      return;
    }
    try {
      picture.image = await createImageBitmap(new Blob([bytes], { type: "image/webp" }));
    } catch (e) {
      // Without createImageBitmap: the same file again, from the browser's cache.
      try {
        const image = new Image();
        image.src = entry.url;
        await image.decode();
        picture.image = image;
      } catch (again) {
        log(true, "Cannot decode the picture " + entry.path + " (" + again + "); it is not drawn");
      }
    }
    picture.arrived = true;
    picturesToCome--;
  }

  async function loadSound(entry, counted) {
    const bytes = await fetchBytes(entry, counted);
    if (!audio) return;
    try {
      sounds[soundIds.get(entry.path)].buffer = await decodeSound(bytes);
    } catch (e) {
      log(true, "Cannot decode the sound " + entry.path + " (" + e + "); it stays silent");
    }
  }

  async function loadFont(entry) {
    const bytes = await fetchBytes(entry, true);
    const family = FAMILY + fonts.length;
    try {
      const face = new FontFace(family, bytes);
      await face.load();
      document.fonts.add(face);
      fontIds.set(entry.path, fonts.length);
      fonts.push(family);
    } catch (e) {
      log(true, "Cannot read the font " + entry.path + " (" + e + "); a system font is used");
    }
  }

  const failing = (promise) =>
    promise.catch((e) => {
      fail(e.kind || "file", e.message);
      throw e;
    });
  const wasmBytes = failing(fetchBytes(LOADS.wasm, true));
  // Fonts one after another, so that their ids follow the list; the game measures text with
  // them, so it starts after them.
  const fontsLoaded = failing(
    (async () => {
      for (const entry of LOADS.fonts) await loadFont(entry);
    })()
  );
  const loadTier = (tier) =>
    Promise.all([
      ...LOADS.pictures.filter((e) => e.tier === tier).map((e) => failing(loadPicture(e, tier === 0))),
      ...LOADS.sounds.filter((e) => e.tier === tier).map((e) => failing(loadSound(e, tier === 0))),
    ]);
  let everything = Promise.resolve();
  for (let tier = 0; tier < TIERS; tier++) everything = everything.then(() => loadTier(tier));
  everything.catch(() => {}); // failed already

  // --- Screen and drawing ------------------------------------------------------------------------

  let clipDepth = 0;
  let firstFrame = null;

  // The game lays itself out for the page as it stands, portrait or landscape: nothing is turned.
  // While the keyboard is up, the stage takes only the part of the page it leaves visible (the
  // visual viewport), so that the game lays the focused field and its button out in view.
  function followKeyboard() {
    const view = window.visualViewport;
    const stage = document.getElementById("stage");
    const page = document.documentElement.clientHeight;
    const shrunk = view && document.activeElement === typing && view.height < page * 0.9;
    stage.style.top = shrunk ? view.offsetTop + "px" : "";
    stage.style.height = shrunk ? view.height + "px" : "";
  }
  if (window.visualViewport) {
    window.visualViewport.addEventListener("resize", followKeyboard);
    window.visualViewport.addEventListener("scroll", followKeyboard);
  }

  // The canvas follows its box on the page, in device pixels. A tap the game has not taken yet
  // was aimed at the screen as it stands: a new size waits one frame for it, or the game would
  // lay the screen out anew first and the tap would miss (the keyboard that the tap on a field
  // opens shrinks the page at once).
  let resizeHeld = false;
  function screen() {
    const ratio = Math.min(window.devicePixelRatio || 1, MAX_DENSITY);
    const width = Math.max(1, Math.round(canvas.clientWidth * ratio));
    const height = Math.max(1, Math.round(canvas.clientHeight * ratio));
    const resized = canvas.width !== width || canvas.height !== height;
    const aimed = events.some((e) => e.type === POINTER_DOWN || e.type === POINTER_UP);
    if (resized && aimed && !resizeHeld) {
      resizeHeld = true;
    } else {
      resizeHeld = false;
      if (resized) {
        // The game draws the new size whole.
        stopMoving(false);
        canvas.width = width;
        canvas.height = height;
      }
    }
    return [canvas.width, canvas.height, touchScreen() ? ratio : 0];
  }

  // A touch screen, where the game sizes its controls for a thumb: it is told the buffer's
  // pixels per CSS pixel.
  const coarse = window.matchMedia ? window.matchMedia("(pointer: coarse)") : null;
  function touchScreen() {
    return (coarse && coarse.matches) || navigator.maxTouchPoints > 0;
  }

  function colour(r, g, b, a) {
    const byte = (v) => Math.round(Math.min(1, Math.max(0, v)) * 255);
    return "rgba(" + byte(r) + "," + byte(g) + "," + byte(b) + "," + Math.min(1, Math.max(0, a)) + ")";
  }

  function fontString(font, size) {
    return font >= 0 && font < fonts.length ? size + 'px "' + fonts[font] + '"' : FALLBACK_FONT.replace("{size}", size);
  }

  // Turns what the next call draws by `rotation` degrees clockwise about the pivot; true when
  // the caller must restore.
  function turn(rotation, px, py) {
    if (!rotation) return false;
    ctx.save();
    ctx.translate(px, py);
    ctx.rotate((rotation * Math.PI) / 180);
    ctx.translate(-px, -py);
    return true;
  }

  const ascents = new Map();
  function fontMetrics(font, size) {
    const key = font + "/" + size;
    let m = ascents.get(key);
    if (!m) {
      measure.font = fontString(font, size);
      const t = measure.measureText("Hg");
      const ascent = t.fontBoundingBoxAscent !== undefined ? t.fontBoundingBoxAscent : size * 0.93;
      const descent = t.fontBoundingBoxDescent !== undefined ? t.fontBoundingBoxDescent : size * 0.24;
      m = { ascent, height: ascent + descent };
      ascents.set(key, m);
    }
    return m;
  }

  // A line of text drawn a second time the same way (font, size, colour and the fraction of a
  // pixel it starts at) is drawn once more into a bitmap of its own, which is copied from then on:
  // the copy has the pixels that drawing the line gives, where the browser draws text so (checked
  // once: a browser that smooths text by colour on an opaque canvas does not). The bitmaps take
  // at most RUN_BYTES, one at most an eighth of that; one not drawn for RUN_IDLE_FRAMES whole
  // frames goes.
  const RUN_BYTES = 16 << 20;
  const RUN_IDLE_FRAMES = 120;
  // Lines drawn once are remembered up to this many, for the second time.
  const RUN_SEEN = 4096;
  // Pixels around a line's ink, for the smoothing of its edges.
  const RUN_MARGIN = 2;
  const runs = new Map(); // "font/size/colour/fx/fy/text" -> { bitmap, left, top, bytes, used }
  const runsSeen = new Set();
  let runBytes = 0;
  let runsLookSame = null;

  // A line drawn into a bitmap of its own starting `fx`, `fy` past whole pixels, with its offset
  // from those whole pixels; null when it would be too big.
  function makeRun(c, line, font, size, fx, fy, style) {
    c.font = fontString(font, size);
    if ("fontKerning" in c) c.fontKerning = "none";
    const m = c.measureText(line);
    const metrics = fontMetrics(font, size);
    const left = Math.ceil(Math.max(0, m.actualBoundingBoxLeft || 0)) + RUN_MARGIN;
    const right = Math.ceil(Math.max(m.width, m.actualBoundingBoxRight || 0)) + RUN_MARGIN + 1;
    const up = Math.ceil(Math.max(metrics.ascent, m.actualBoundingBoxAscent || 0)) + RUN_MARGIN;
    const down = Math.ceil(Math.max(metrics.height - metrics.ascent, m.actualBoundingBoxDescent || 0)) + RUN_MARGIN + 1;
    const bytes = (left + right) * (up + down) * 4;
    if (bytes > RUN_BYTES / 8) return null;
    const made = offscreen(left + right, up + down);
    const drawn = made.getContext("2d");
    drawn.font = c.font;
    if ("fontKerning" in drawn) drawn.fontKerning = "none";
    drawn.textBaseline = "alphabetic";
    drawn.fillStyle = style;
    drawn.fillText(line, left + fx, up + fy);
    return { bitmap: still(made), left: -left, top: -up, bytes, used: wholeFrames };
  }

  // Whether a line copied from its bitmap has the pixels of the line drawn, on an opaque canvas
  // like the game's.
  function checkRunsLookSame() {
    try {
      const size = 24, x = 3.3, baseline = 27.6, style = "rgba(255,214,0,1)";
      const direct = offscreen(96, 40).getContext("2d", { alpha: false, willReadFrequently: true });
      const copied = offscreen(96, 40).getContext("2d", { alpha: false, willReadFrequently: true });
      for (const c of [direct, copied]) {
        c.fillStyle = "rgb(120,40,90)";
        c.fillRect(0, 0, 96, 40);
      }
      direct.font = fontString(0, size);
      if ("fontKerning" in direct) direct.fontKerning = "none";
      direct.fillStyle = style;
      direct.fillText("Ag\u00e9?", x, baseline);
      const run = makeRun(direct, "Ag\u00e9?", 0, size, x - Math.floor(x), baseline - Math.floor(baseline), style);
      copied.drawImage(run.bitmap, Math.floor(x) + run.left, Math.floor(baseline) + run.top);
      const a = direct.getImageData(0, 0, 96, 40).data;
      const b = copied.getImageData(0, 0, 96, 40).data;
      return a.every((v, i) => v === b[i]);
    } catch (e) {
      return false;
    }
  }

  function textRun(line, font, size, x, baseline, style) {
    if (runsLookSame === null) {
      runsLookSame = checkRunsLookSame();
      if (!runsLookSame) log(false, "Lines of text are drawn each time: this browser draws them differently copied");
    }
    if (!runsLookSame) return null;
    const fx = x - Math.floor(x), fy = baseline - Math.floor(baseline);
    const key = font + "/" + size + "/" + style + "/" + fx + "/" + fy + "/" + line;
    let run = runs.get(key);
    if (!run) {
      if (!runsSeen.has(key)) {
        if (runsSeen.size >= RUN_SEEN) runsSeen.clear();
        runsSeen.add(key);
        return null;
      }
      runsSeen.delete(key);
      run = makeRun(measure, line, font, size, fx, fy, style);
      if (!run) return null;
      runs.set(key, run);
      runBytes += run.bytes;
    }
    run.used = wholeFrames;
    return run;
  }

  function evictRuns() {
    for (const [key, run] of runs) {
      if (wholeFrames - run.used <= RUN_IDLE_FRAMES && runBytes <= RUN_BYTES) continue;
      runs.delete(key);
      runBytes -= run.bytes;
    }
  }

  // Each picture is scaled once to the size it is drawn at, with high quality, and copied from
  // then on: resampling every picture in every frame is what a phone's processor cannot afford.
  // The copies take at most SCALED_BYTES; one bigger than a third of that is not kept (its
  // picture is scaled as it is drawn), one not drawn for SCALED_IDLE_FRAMES frames goes. A
  // background covering a 2x phone's screen takes about 8 MiB.
  const SCALED_BYTES = 48 << 20;
  const SCALED_IDLE_FRAMES = 120;
  const scaled = new Map(); // "id/sx/sy/sw/sh/width/height" -> { canvas, bytes, used }
  let scaledBytes = 0;
  // Frames drawn, and those of them drawn whole: what the caches count their age in, since a
  // frame drawn in parts leaves out what it need not draw again.
  let drawnFrames = 0;
  let wholeFrames = 0;

  // A finished offscreen canvas as a bitmap: drawing a canvas copies all its pixels first, in
  // every frame; a bitmap is drawn from as it is.
  function still(made) {
    return typeof made.transferToImageBitmap === "function" ? made.transferToImageBitmap() : made;
  }

  function offscreen(width, height) {
    if (typeof OffscreenCanvas === "function") return new OffscreenCanvas(width, height);
    const c = document.createElement("canvas");
    c.width = width;
    c.height = height;
    return c;
  }

  function scaledCopy(id, picture, sx, sy, sw, sh, width, height) {
    const key = id + "/" + sx + "/" + sy + "/" + sw + "/" + sh + "/" + width + "/" + height;
    let copy = scaled.get(key);
    if (!copy) {
      const bytes = width * height * 4;
      if (bytes > SCALED_BYTES / 3) return null;
      const made = offscreen(width, height);
      const c = made.getContext("2d");
      c.imageSmoothingEnabled = true;
      c.imageSmoothingQuality = "high";
      c.drawImage(picture.image, sx, sy, sw, sh, 0, 0, width, height);
      copy = { canvas: still(made), bytes, used: 0 };
      scaled.set(key, copy);
      scaledBytes += bytes;
    }
    copy.used = wholeFrames;
    return copy.canvas;
  }

  function evictScaled() {
    const drop = (key, copy) => {
      scaled.delete(key);
      scaledBytes -= copy.bytes;
    };
    for (const [key, copy] of scaled) if (wholeFrames - copy.used > SCALED_IDLE_FRAMES) drop(key, copy);
    if (scaledBytes <= SCALED_BYTES) return;
    const byAge = [...scaled].filter(([, copy]) => copy.used !== wholeFrames).sort((a, b) => a[1].used - b[1].used);
    for (const [key, copy] of byAge) {
      if (scaledBytes <= SCALED_BYTES) break;
      drop(key, copy);
    }
  }

  // The part of a picture that is not fully transparent, [x, y, width, height] in its pixels,
  // read once: a turned picture changes only that much of the screen.
  function pictureInk(id) {
    const picture = images[id];
    if (!picture) return [0, 0, 0, 0];
    const whole = [0, 0, picture.width, picture.height];
    if (picture.ink || !picture.image) return picture.ink || whole;
    try {
      const made = offscreen(picture.width, picture.height);
      const c = made.getContext("2d", { willReadFrequently: true });
      c.drawImage(picture.image, 0, 0, picture.width, picture.height);
      const pixels = c.getImageData(0, 0, picture.width, picture.height).data;
      let left = picture.width, right = -1, top = picture.height, bottom = -1;
      for (let y = 0; y < picture.height; y++) {
        for (let x = 0, at = y * picture.width * 4 + 3; x < picture.width; x++, at += 4) {
          if (pixels[at] === 0) continue;
          if (x < left) left = x;
          if (x > right) right = x;
          if (y < top) top = y;
          bottom = y;
        }
      }
      picture.ink = right < 0 ? [0, 0, 0, 0] : [left, top, right - left + 1, bottom - top + 1];
    } catch (e) {
      picture.ink = whole;
    }
    return picture.ink;
  }

  // Pixels of transparency kept around the part of a scaled copy that shows, so that its edges
  // blend with the same neighbours as in the whole copy.
  const SHOWN_MARGIN = 3;

  // The part of the scaled copy (`width` x `height`) of a picture's `sx, sy, sw, sh` that shows,
  // in whole pixels of the copy.
  function shownPart(id, sx, sy, sw, sh, width, height) {
    const [ix, iy, iw, ih] = pictureInk(id);
    const kx = width / sw, ky = height / sh;
    const left = Math.max(0, Math.floor((ix - sx) * kx) - SHOWN_MARGIN);
    const top = Math.max(0, Math.floor((iy - sy) * ky) - SHOWN_MARGIN);
    const right = Math.min(width, Math.ceil((ix + iw - sx) * kx) + SHOWN_MARGIN);
    const bottom = Math.min(height, Math.ceil((iy + ih - sy) * ky) + SHOWN_MARGIN);
    return right > left && bottom > top ? [left, top, right - left, bottom - top] : [0, 0, width, height];
  }

  // The picture of the screen as the frame's unchanged leading commands leave it (the backend
  // tells which), and the canvas size last drawn: a resized canvas has lost what it showed.
  let layers = null;
  let layersImage = null;
  let drawnSize = "";
  // The frame being drawn only inside the rectangles that changed: { rects, withLayers, calls },
  // its draw calls held until it ends; null for a frame drawn whole.
  let region = null;
  let drawingRegion = false;
  function held(name, args) {
    if (!region || drawingRegion) return false;
    region.calls.push([name, Array.from(args)]);
    return true;
  }

  // Whether a held draw call may reach the rectangle: pictures and fills by their box, unless
  // turned; clips and text always.
  function mayReach([name, args], x, y, w, h) {
    const [left, top, width, height, rotation] =
      name === "fill" ? [args[0], args[1], args[2], args[3], args[8]] : name === "image" ? [args[5], args[6], args[7], args[8], args[10]] : [];
    if (left === undefined || rotation) return true;
    return left < x + w + 2 && left + width > x - 2 && top < y + h + 2 && top + height > y - 2;
  }

  // The frame's held draw calls in the rectangle [x, y, w, h] of the screen, drawn into `c` (the
  // game's canvas, or the small one of what moves, which starts at the same corner); into a
  // canvas whose corner is at (left, top) of the screen, whole pixels, with `left` and `top`.
  function drawPart(c, [x, y, w, h], withLayers, calls, left = 0, top = 0) {
    ctx = c;
    startDrawing(c);
    c.translate(-left, -top);
    ctx.save();
    ctx.beginPath();
    ctx.rect(x, y, w, h);
    ctx.clip();
    if (withLayers && layersImage) {
      ctx.drawImage(layersImage, x, y, w, h, x, y, w, h);
    } else {
      ctx.fillStyle = CLEAR;
      ctx.fillRect(x, y, w, h);
    }
    for (const call of calls) if (mayReach(call, x, y, w, h)) window.vortelloPage[call[0]](...call[1]);
    closeClips();
    ctx.restore();
    ctx = screenCtx;
  }

  function drawRegion() {
    const { rects, withLayers, calls } = region;
    drawingRegion = true;
    let core = movingCore(calls, rects);
    if (core && moving) core = around(core, moving.core);
    if (core && !fewEnough(core)) core = null;
    // A frame that changed around the turned picture but left it as it was.
    if (!core && moving) {
      let inside = true;
      for (let i = 0; i + 3 < rects.length; i += 4) inside &&= within(rects.slice(i, i + 4), moving.core);
      if (inside) core = moving.core;
    }
    if (moving && !(core && within(core, moving.core))) stopMoving(true);
    let screenDrawn = false;
    if (!moving && core) {
      startMoving(core);
      screenDrawn = true;
    }
    for (let i = 0; i + 3 < rects.length; i += 4) {
      const rect = rects.slice(i, i + 4);
      if (moving) {
        const part = overlap(rect, moving.area);
        if (part) drawPart(movingCtx, part, withLayers, calls);
        if (within(rect, moving.core)) continue;
      }
      drawPart(screenCtx, rect, withLayers, calls);
      screenDrawn = true;
    }
    if (moving) followStill(screenDrawn);
    drawingRegion = false;
    region = null;
  }
  // A canvas whose context was lost and given back is blank.
  canvas.addEventListener("contextrestored", () => (drawnSize = ""));

  // --- What moves, on a canvas of its own
  // In every frame that changes anything on the page, the browser copies each canvas it shows
  // for the screen, however little was drawn: for the game's canvas on a slow phone that alone is
  // a quarter of a frame. While a picture turns (the spinning bottle), the rectangles around it
  // are drawn instead into a small canvas over the game's, which takes in the part of the screen
  // the picture can reach and what changes around it (the highlight going round the ring). The
  // game's canvas then stays as it is and hides behind a still copy of itself, which the browser
  // copies only when it is drawn. The small canvas shows the frame as the game's canvas would
  // there: it starts as a copy of it, and each rectangle that reaches it is drawn into it whole,
  // with what lies under and over the picture; around the core (where the rectangles go to the
  // small canvas alone) both hold the same pixels. It goes when nothing turns any more, when a
  // frame is drawn whole and when the canvas changes size; what it showed is copied back first
  // where still needed.
  const movingBox = document.getElementById("moving");
  const movingCanvas = movingBox.querySelector("canvas");
  const movingCtx = movingCanvas.getContext("2d", { alpha: false });
  // Pixels past a turned picture's reach that the rectangles around it may take: the backend
  // bounds it by bands of 32 rows, which may end below it, and by its edges' smoothing.
  const MOVING_SLACK = 40;
  // Pixels between the core and the edge of what the small canvas shows, and between that and
  // its own edge: a few pixels where both canvases hold the same.
  const MOVING_RIM = 4;
  // No small canvas for a turn that reaches more than this part of the screen.
  const MOVING_MOST = 0.6;
  // Game frames that drew nothing before the small canvas goes.
  const MOVING_IDLE_RUNS = 3;
  // The still copy of the game's canvas, where the browser has one: a canvas drawn through an
  // offscreen one, which reaches the screen a frame or two after it is drawn. The game's canvas
  // shows whenever the copy may still be on its way, and hides only STILL_FRAMES frames drawn
  // after the copy was last made.
  const stillCanvas = document.getElementById("still");
  const stillSurface = typeof stillCanvas.transferControlToOffscreen === "function" ? stillCanvas.transferControlToOffscreen() : null;
  const stillCtx = stillSurface ? stillSurface.getContext("2d", { alpha: false }) : null;
  const STILL_FRAMES = 3;
  // { core, shown, area, size }: rectangles [x, y, w, h] in canvas pixels, the part shown and
  // the small canvas's own; the canvas size they are for. Null while it is hidden.
  let moving = null;

  const around = (a, b) => {
    const left = Math.min(a[0], b[0]), top = Math.min(a[1], b[1]);
    return [left, top, Math.max(a[0] + a[2], b[0] + b[2]) - left, Math.max(a[1] + a[3], b[1] + b[3]) - top];
  };
  const fewEnough = (r) => r[2] > 0 && r[3] > 0 && r[2] * r[3] <= MOVING_MOST * canvas.width * canvas.height;
  const within = (a, b) => a[0] >= b[0] && a[1] >= b[1] && a[0] + a[2] <= b[0] + b[2] && a[1] + a[3] <= b[1] + b[3];
  function overlap(a, b) {
    const left = Math.max(a[0], b[0]), top = Math.max(a[1], b[1]);
    const right = Math.min(a[0] + a[2], b[0] + b[2]), bottom = Math.min(a[1] + a[3], b[1] + b[3]);
    return right > left && bottom > top ? [left, top, right - left, bottom - top] : null;
  }
  // [x, y, w, h] grown by `by` on every side and cut to the canvas, its edges on multiples of
  // `align` pixels.
  function grown([x, y, w, h], by, align = 1) {
    const left = Math.max(0, Math.floor((x - by) / align) * align);
    const top = Math.max(0, Math.floor((y - by) / align) * align);
    const right = Math.min(canvas.width, Math.ceil((x + w + by) / align) * align);
    const bottom = Math.min(canvas.height, Math.ceil((y + h + by) / align) * align);
    return [left, top, Math.max(0, right - left), Math.max(0, bottom - top)];
  }

  // The core for a frame's held calls and its rectangles: where its turned pictures may reach as
  // they turn about their pivots, with MOVING_SLACK, and as far round each pivot as the frame's
  // rectangles reach: what changes around a turning picture goes round with it (the spin's
  // highlight moves round the ring), and the small canvas takes it all in at once. In whole
  // pixels; null when nothing turns, or it reaches too much of the screen.
  function movingCore(calls, rects) {
    let left = Infinity, top = Infinity, right = -Infinity, bottom = -Infinity;
    for (const [name, a] of calls) {
      const [id, sx, sy, sw, sh, x, y, w, h, , rotation, px, py] = a;
      if (name !== "image" || !rotation || !(sw > 0 && sh > 0)) continue;
      const [ix, iy, iw, ih] = pictureInk(id);
      const kx = w / sw, ky = h / sh;
      const x0 = x + (ix - sx) * kx, y0 = y + (iy - sy) * ky, x1 = x0 + iw * kx, y1 = y0 + ih * ky;
      const far = (xa, ya, xb, yb) => Math.hypot(Math.max(Math.abs(xa - px), Math.abs(xb - px)), Math.max(Math.abs(ya - py), Math.abs(yb - py)));
      let reach = far(x0, y0, x1, y1) + MOVING_SLACK;
      for (let i = 0; i + 3 < rects.length; i += 4) {
        reach = Math.max(reach, far(rects[i], rects[i + 1], rects[i] + rects[i + 2], rects[i + 1] + rects[i + 3]));
      }
      left = Math.min(left, px - reach);
      top = Math.min(top, py - reach);
      right = Math.max(right, px + reach);
      bottom = Math.max(bottom, py + reach);
    }
    if (!(right > left) || !stillCtx || !oneToOne() || !cssStep()) return null;
    const core = grown([left, top, right - left, bottom - top], 0);
    return fewEnough(core) ? core : null;
  }

  // Whether the canvas's pixels are the screen's: a page the browser scales (a 3x phone drawn at
  // 2x) blends each canvas's pixels up to its edges on its own, and a small canvas over a big one
  // would show its edge there a few levels off.
  function oneToOne() {
    const box = canvas.getBoundingClientRect();
    const density = window.devicePixelRatio || 1;
    return Math.abs(box.width * density - canvas.width) < 0.01 && Math.abs(box.height * density - canvas.height) < 0.01;
  }

  // The fewest canvas pixels that make whole CSS pixels, up to 16 (2 at density 2); 0 for none.
  // The small canvas and what of it shows start and end on them: the browser lays a canvas out
  // in whole CSS pixels, and one half a pixel off would show its pixels scaled.
  function cssStep() {
    const density = window.devicePixelRatio || 1;
    for (let n = 1; n <= 16; n++) if (Math.abs(n / density - Math.round(n / density)) < 1e-6) return n;
    return 0;
  }

  // Shows the small canvas for `core`, holding what the game's canvas shows there. It starts at
  // the screen's top left corner, whatever part of it shows: drawn in the same place, a turned
  // picture gets exactly the pixels it gets on the game's canvas (moved by whole pixels, the
  // browser's turn blends a few of them a shade otherwise).
  function startMoving(core) {
    const step = cssStep();
    const shown = grown(core, MOVING_RIM, step);
    const [, , right, bottom] = grown([0, 0, shown[0] + shown[2], shown[1] + shown[3]], MOVING_RIM, step);
    const area = [0, 0, right, bottom];
    if (movingCanvas.width !== area[2] || movingCanvas.height !== area[3]) {
      movingCanvas.width = area[2];
      movingCanvas.height = area[3];
    }
    movingCtx.setTransform(1, 0, 0, 1, 0, 0);
    movingCtx.globalAlpha = 1;
    movingCtx.drawImage(canvas, area[0], area[1], area[2], area[3], 0, 0, area[2], area[3]);
    // In CSS pixels, as the game's canvas is laid out.
    const box = canvas.getBoundingClientRect();
    const kx = box.width / canvas.width, ky = box.height / canvas.height;
    const place = (element, [x, y, w, h], dx, dy) => {
      element.style.left = (x - dx) * kx + "px";
      element.style.top = (y - dy) * ky + "px";
      element.style.width = w * kx + "px";
      element.style.height = h * ky + "px";
    };
    place(movingBox, shown, 0, 0);
    place(movingCanvas, area, shown[0], shown[1]);
    movingBox.classList.add("on");
    moving = { core, shown, area, size: canvas.width + "x" + canvas.height };
  }

  // Frames drawn since the still copy was last made; -1 while it is not shown.
  let stillAge = -1;
  // After a frame drawn while what moves is drawn elsewhere (the small canvas, the turned
  // layer): the still copy made anew when the game's canvas changed (which then shows until the
  // copy surely arrived), and the game's canvas hidden once it has.
  function followStill(screenDrawn) {
    if (screenDrawn) {
      if (stillSurface.width !== canvas.width || stillSurface.height !== canvas.height) {
        stillSurface.width = canvas.width;
        stillSurface.height = canvas.height;
      }
      stillCtx.setTransform(1, 0, 0, 1, 0, 0);
      stillCtx.globalAlpha = 1;
      stillCtx.drawImage(canvas, 0, 0);
      canvas.classList.remove("behind");
      stillCanvas.classList.add("on");
      stillAge = 0;
    } else if (stillAge >= 0 && ++stillAge === STILL_FRAMES) {
      canvas.classList.add("behind");
    }
  }

  // The game's canvas shown again over nothing; the copy's pixels go until they are needed.
  function dropStill() {
    if (stillAge < 0) return;
    canvas.classList.remove("behind");
    stillCanvas.classList.remove("on");
    stillAge = -1;
    stillSurface.width = stillSurface.height = 1;
  }

  // Hides the small canvas; with `keep`, what it showed is copied into the game's canvas first.
  function stopMoving(keep) {
    if (!moving) return;
    const { core, area, size } = moving;
    if (keep && size === canvas.width + "x" + canvas.height) {
      screenCtx.save();
      screenCtx.setTransform(1, 0, 0, 1, 0, 0);
      screenCtx.globalAlpha = 1;
      screenCtx.drawImage(movingCanvas, core[0] - area[0], core[1] - area[1], core[2], core[3], core[0], core[1], core[2], core[3]);
      screenCtx.restore();
    }
    movingBox.classList.remove("on");
    dropStill();
    moving = null;
    // Its pixels go until the next spin needs them.
    movingCanvas.width = movingCanvas.height = 1;
  }
  // A lost context leaves the small canvas blank: the game's canvas is drawn whole again. The
  // still copy's: the game's canvas shows again, with what the small one showed.
  movingCanvas.addEventListener("contextlost", () => {
    stopMoving(false);
    drawnSize = "";
  });
  if (stillSurface) {
    stillSurface.addEventListener("contextlost", () => {
      stopMoving(true);
      dropStill();
    });
  }

  // --- A turning picture on a layer of its own
  // While a picture turns with nothing over it (the spinning bottle), the backend leaves it out
  // of the canvas and the page shows it on a canvas of its own that the browser turns as it puts
  // the page together: no pixel of the game's canvas is drawn as it turns, and on a phone the
  // turn is the graphics processor's. It holds the part of the picture's scaled copy that shows,
  // the pixels the game's canvas turns, placed by the same turn.
  const liftedCanvas = document.getElementById("lifted");
  const liftedCtx = liftedCanvas.getContext("2d");
  // What it holds, and its CSS pixels per canvas pixel (the canvas's, as laid out).
  let liftedKey = null;
  let liftedScale = 0;
  let lifting = false;
  // Whether the page shows the canvas's pixels as they are, so that a patch over it matches.
  let liftedExact = false;
  // The browser test turns the layer off to see the small canvas of what moves.
  let liftAllowed = true;
  // Where the game's canvas would draw it, in canvas pixels (for the browser test).
  let liftedDraw = null;
  liftedCanvas.addEventListener("contextrestored", () => (liftedKey = null));

  function lift(id, sx, sy, sw, sh, x, y, w, h, rotation, px, py) {
    if (!liftAllowed) return false;
    const picture = images[id];
    if (!picture || !picture.image) return false;
    // As image() draws it turned: from the copy at its drawn size, the part that shows.
    const left = Math.round(x), top = Math.round(y);
    const width = Math.round(x + w) - left, height = Math.round(y + h) - top;
    if (!(width > 0 && height > 0 && (width !== sw || height !== sh))) return false;
    const copy = scaledCopy(id, picture, sx, sy, sw, sh, width, height);
    if (!copy) return false;
    const [cx, cy, cw, ch] = shownPart(id, sx, sy, sw, sh, width, height);
    if (!(cw > 0 && ch > 0)) return false;
    const key = [id, sx, sy, sw, sh, width, height].join("/");
    if (key !== liftedKey || !liftedCanvas.classList.contains("on")) {
      const box = canvas.getBoundingClientRect();
      liftedScale = box.width / canvas.width;
      liftedExact = oneToOne() && cssStep() > 0;
      liftedCanvas.width = cw;
      liftedCanvas.height = ch;
      liftedCtx.drawImage(copy, cx, cy, cw, ch, 0, 0, cw, ch);
      liftedCanvas.style.width = cw * liftedScale + "px";
      liftedCanvas.style.height = ch * liftedScale + "px";
      liftedKey = key;
    }
    // The game's canvas turns the copy's part at (dx, dy), scaled by (kx, ky), about the pivot;
    // in CSS pixels here.
    const kx = w / width, ky = h / height;
    const dx = x + cx * kx, dy = y + cy * ky;
    const turn = (rotation * Math.PI) / 180;
    const cos = Math.cos(turn), sin = Math.sin(turn);
    const k = liftedScale;
    const e = k * (cos * (dx - px) - sin * (dy - py) + px);
    const f = k * (sin * (dx - px) + cos * (dy - py) + py);
    liftedCanvas.style.transform = `matrix(${cos * kx}, ${sin * kx}, ${-sin * ky}, ${cos * ky}, ${e}, ${f})`;
    liftedDraw = { turn: [rotation, px, py], dest: [dx, dy, cw * kx, ch * ky] };
    liftedCanvas.classList.add("on");
    lifting = true;
    // Until the game's canvas is drawn again, this frame leaves it as it was.
    if (stillCtx && !moving) {
      followStill(false);
      agePatches();
    }
    // A frame in which only the turn moved is a drawn one: the page keeps the display's rate.
    drawnFrames++;
    return true;
  }

  // While the game's canvas hides behind its still copy, what a frame changes on it shows at once
  // on a patch over it, a small canvas holding that frame's rectangles (transparent elsewhere),
  // and is drawn into the still copy too; the patch hides once the copy surely shows it. Patches
  // stay on the page while the picture turns and move by the compositor's transform alone:
  // adding, sizing or placing elements would cost the page a layout in every such frame.
  const PATCHES_MOST = 3;
  // Canvas pixels on each side of a patch: what a highlight's change takes, two neighbours.
  const PATCH_SIDE = 384;
  // { canvas, age } each; age -1 while hidden.
  const patches = [];
  const stage = document.getElementById("stage");

  // Where a patch is drawn, once, before it is copied to the patch, the game's canvas and the
  // still copy.
  let patchSurface = null;
  const turns = ([name, args]) => (name === "image" ? args[10] : name === "fill" ? args[8] : name === "text" ? args[9] : 0);

  // Draws a frame's region on the game's canvas and the still copy, and shows it on a patch;
  // false when it cannot (the region is then drawn as usual, and the game's canvas shows).
  // Moved by whole pixels, only what is not turned draws the same pixels.
  function patch({ rects, withLayers, calls }) {
    if (!canvas.classList.contains("behind") || !liftedExact || typeof OffscreenCanvas !== "function") return false;
    if (calls.some(turns)) return false;
    let box = null;
    for (let i = 0; i + 3 < rects.length; i += 4) box = box ? around(box, rects.slice(i, i + 4)) : rects.slice(i, i + 4);
    if (!box) return false;
    box = grown(box, 0, cssStep());
    if (box[2] > PATCH_SIDE || box[3] > PATCH_SIDE) return false;
    // A patch under another that shows would be covered by older pixels.
    if (patches.some((p) => p.age >= 0 && overlap(p.box, box))) return false;
    let free = patches.find((p) => p.age < 0);
    if (!free) {
      if (patches.length >= PATCHES_MOST) return false;
      const made = document.createElement("canvas");
      made.className = "patch";
      made.width = made.height = PATCH_SIDE;
      made.style.width = made.style.height = PATCH_SIDE * liftedScale + "px";
      stage.insertBefore(made, liftedCanvas);
      free = { canvas: made, age: -1, box };
      patches.push(free);
    }
    patchSurface ??= new OffscreenCanvas(PATCH_SIDE, PATCH_SIDE);
    drawingRegion = true;
    for (let i = 0; i + 3 < rects.length; i += 4) drawPart(patchSurface.getContext("2d"), rects.slice(i, i + 4), withLayers, calls, box[0], box[1]);
    drawingRegion = false;
    const drawn = patchSurface.transferToImageBitmap();
    for (const c of [screenCtx, stillCtx]) {
      c.setTransform(1, 0, 0, 1, 0, 0);
      c.globalAlpha = 1;
      for (let i = 0; i + 3 < rects.length; i += 4) {
        const [x, y, w, h] = rects.slice(i, i + 4);
        c.drawImage(drawn, x - box[0], y - box[1], w, h, x, y, w, h);
      }
    }
    const c = free.canvas.getContext("2d");
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.clearRect(0, 0, PATCH_SIDE, PATCH_SIDE);
    c.drawImage(drawn, 0, 0);
    drawn.close();
    free.canvas.style.transform = `translate(${box[0] * liftedScale}px, ${box[1] * liftedScale}px)`;
    free.canvas.classList.add("on");
    free.age = 0;
    free.box = box;
    return true;
  }

  function agePatches() {
    for (const p of patches) {
      if (p.age >= 0 && ++p.age >= STILL_FRAMES) {
        p.canvas.classList.remove("on");
        p.age = -1;
      }
    }
  }

  // Off the page, until the next turn.
  function dropPatches() {
    for (const p of patches) p.canvas.remove();
    patches.length = 0;
    patchSurface = null;
  }

  // Hides the patches that show: the game's canvas shows what they held.
  function hidePatches() {
    for (const p of patches) {
      if (p.age < 0) continue;
      p.canvas.classList.remove("on");
      p.age = -1;
    }
  }

  function dropLift() {
    dropPatches();
    if (!moving) dropStill();
    lifting = false;
    liftedCanvas.classList.remove("on");
    liftedCanvas.width = liftedCanvas.height = 1;
    liftedKey = null;
  }

  function startDrawing(c) {
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.globalAlpha = 1;
    c.imageSmoothingEnabled = true;
    c.imageSmoothingQuality = "high";
    clipDepth = 0;
  }

  function closeClips() {
    while (clipDepth > 0) {
      ctx.restore();
      clipDepth--;
    }
  }

  // --- Input -------------------------------------------------------------------------------------
  // Event types are the backend's InputType values plus one; key codes are its Key values.
  const POINTER_DOWN = 1, POINTER_UP = 2, POINTER_MOVE = 3, SCROLL = 4, TEXT = 5, KEY_DOWN = 6, KEY_UP = 7, SHARED = 8;
  const KEYS = { Backspace: 1, Delete: 2, Enter: 3, ArrowLeft: 4, ArrowRight: 5, Home: 6, End: 7, Tab: 10 };
  const BACK = 9;
  // Far outside any screen: where a cancelled touch lets go, so that it taps nothing.
  const NOWHERE = -1e6;

  let pointerId = null;
  let typingWanted = false;
  let stopped = false;

  // A point of the page in canvas pixels.
  function position(e) {
    const box = canvas.getBoundingClientRect();
    return {
      x: ((e.clientX - box.left) * canvas.width) / Math.max(1, box.width),
      y: ((e.clientY - box.top) * canvas.height) / Math.max(1, box.height),
    };
  }

  function push(event) {
    // Moves between two frames collapse into the last one.
    const last = events[events.length - 1];
    if (event.type === POINTER_MOVE && last && last.type === POINTER_MOVE) events.pop();
    events.push(event);
  }

  function pushText(text) {
    let i = 0;
    while (i < text.length) {
      let end = Math.min(text.length, i + TEXT_CHUNK);
      // Never split a surrogate pair.
      if (end < text.length && /[\uD800-\uDBFF]/.test(text[end - 1])) end++;
      events.push({ type: TEXT, text: text.slice(i, end) });
      i = end;
    }
  }

  // A link to the page carrying the group's lists in its fragment ("#share=1." and the lists'
  // text, zlib-compressed and base64url): the browser's own DecompressionStream unpacks it, at
  // most SHARED_TEXT_BYTES + 1 bytes (the game refuses more), and the game gets the text. What
  // cannot be unpacked goes to the game as it came, which then says it is damaged. The fragment
  // leaves the address at once, so a reload does not ask again; no server ever saw it.
  const SHARED_TEXT_BYTES = 256 * 1024;
  async function unpackShared(fragment) {
    const prefix = "#share=1.";
    if (!fragment.startsWith(prefix)) return fragment;
    try {
      const base64 = fragment.slice(prefix.length).replace(/-/g, "+").replace(/_/g, "/");
      const bytes = Uint8Array.from(atob(base64 + "===".slice((base64.length + 3) % 4)), (c) => c.charCodeAt(0));
      const reader = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("deflate")).getReader();
      const parts = [];
      let total = 0;
      for (;;) {
        const { done, value } = await reader.read();
        if (done) break;
        parts.push(value);
        total += value.length;
        if (total > SHARED_TEXT_BYTES) {
          reader.cancel();
          break;
        }
      }
      const text = new Uint8Array(total);
      let at = 0;
      for (const part of parts) text.set(part, (at += part.length) - part.length);
      // Text that is not UTF-8 goes as the link it came in; an oversized one, cut, as text.
      return new TextDecoder("utf-8", { fatal: total <= SHARED_TEXT_BYTES }).decode(text);
    } catch (e) {
      return fragment;
    }
  }
  async function takeSharedLink() {
    const fragment = decodeURIComponent(location.hash);
    if (!fragment.startsWith("#share=")) return;
    history.replaceState(null, "", location.pathname + location.search);
    events.push({ type: SHARED, text: await unpackShared(fragment) });
  }
  takeSharedLink();
  window.addEventListener("hashchange", takeSharedLink);

  function pushKey(key) {
    events.push({ type: KEY_DOWN, key });
    events.push({ type: KEY_UP, key });
  }

  // The browser's back button is the game's back key: one history entry of our own is there to
  // be taken. It is added in a user's gesture, since browsers skip entries added without one.
  let backArmed = false;
  function armBack() {
    if (backArmed || stopped) return;
    history.pushState({ vortello: true }, "");
    backArmed = true;
  }
  window.addEventListener("popstate", () => {
    // A share link opened in this page moves in its history too, and is no back key.
    if (!backArmed || stopped || location.hash.startsWith("#share=")) return;
    backArmed = false;
    pushKey(BACK);
    armBack();
  });

  // A gesture unlocks sound (browsers start it suspended) and arms the back button.
  function gesture() {
    if (audio && audio.state === "suspended") audio.resume().catch(() => {});
    armBack();
  }

  canvas.addEventListener("pointerdown", (e) => {
    if (stopped || !e.isPrimary || e.button > 0) return;
    // No focus change, no mouse copies of the touch, no text selection.
    e.preventDefault();
    gesture();
    pointerId = e.pointerId;
    try {
      canvas.setPointerCapture(e.pointerId);
    } catch (err) {
      // A pointer that is already gone: its up comes as a cancel.
    }
    push({ type: POINTER_DOWN, ...position(e) });
  });
  canvas.addEventListener("pointermove", (e) => {
    if (stopped || !e.isPrimary) return;
    push({ type: POINTER_MOVE, ...position(e) });
  });
  canvas.addEventListener("pointerup", (e) => {
    if (stopped || e.pointerId !== pointerId) return;
    pointerId = null;
    const p = position(e);
    push({ type: POINTER_UP, ...p });
    // Phones open their keyboard only for a focus given inside the tap itself.
    followEnterKeyHint(p);
    if (typingWanted || (Module._vortello_text_area_at && Module._vortello_text_area_at(p.x, p.y))) focusTyping();
  });
  canvas.addEventListener("pointercancel", (e) => {
    if (e.pointerId !== pointerId) return;
    pointerId = null;
    push({ type: POINTER_UP, x: NOWHERE, y: NOWHERE });
  });
  canvas.addEventListener(
    "wheel",
    (e) => {
      e.preventDefault();
      const lines = e.deltaMode === 1 ? e.deltaY : e.deltaMode === 2 ? e.deltaY * 10 : e.deltaY / 40;
      events.push({ type: SCROLL, ...position(e), key: lines });
    },
    { passive: false }
  );
  canvas.addEventListener("contextmenu", (e) => e.preventDefault());

  window.addEventListener("keydown", (e) => {
    if (stopped) return;
    gesture();
    if (e.key === "Escape") {
      e.preventDefault();
      if (!e.repeat) events.push({ type: KEY_DOWN, key: BACK });
      return;
    }
    const key = KEYS[e.key];
    if (key && document.activeElement === typing && !e.isComposing) {
      // The game edits its own text; the hidden input stays as it is.
      e.preventDefault();
      events.push({ type: KEY_DOWN, key });
    }
  });
  window.addEventListener("keyup", (e) => {
    if (stopped) return;
    if (e.key === "Escape") {
      events.push({ type: KEY_UP, key: BACK });
      return;
    }
    const key = KEYS[e.key];
    if (key && document.activeElement === typing && !e.isComposing) events.push({ type: KEY_UP, key });
  });

  // Typing goes through the hidden input, so that phones show their keyboard. Its content is
  // compared before and after each change: what went is that many backspaces, what came is
  // typed text. This follows keyboards that compose and correct words as they go. The input
  // always holds a few blanks first, so that a backspace has something to delete.
  const SENTINEL = "  ";
  const RESET_LENGTH = 64;
  let typed = SENTINEL;
  let composing = false;

  function resetTyping() {
    typing.value = SENTINEL;
    typed = SENTINEL;
    try {
      typing.setSelectionRange(SENTINEL.length, SENTINEL.length);
    } catch (e) {
      // Not every input type keeps a selection; this one does.
    }
  }

  // The keyboard's Enter key says what Enter does in the field tapped: the game names it per
  // field ("done" where Enter saves, "next" to the next name); none leaves the keyboard's own.
  function followEnterKeyHint(p) {
    if (!Module._vortello_enter_key_hint_at) return;
    const hint = Module.UTF8ToString(Module._vortello_enter_key_hint_at(p.x, p.y));
    if (hint) typing.setAttribute("enterkeyhint", hint);
    else if (Module._vortello_text_area_at(p.x, p.y)) typing.removeAttribute("enterkeyhint");
  }

  function focusTyping() {
    if (document.activeElement !== typing) {
      resetTyping();
      typing.focus({ preventScroll: true });
    }
  }

  typing.addEventListener("input", () => {
    const now = typing.value;
    let same = 0;
    while (same < typed.length && same < now.length && typed[same] === now[same]) same++;
    const removed = Array.from(typed.slice(same)).length;
    for (let i = 0; i < removed; i++) pushKey(KEYS.Backspace);
    const added = now.slice(same);
    if (added) pushText(added);
    typed = now;
    if (!composing && (!now.startsWith(SENTINEL) || now.length > RESET_LENGTH)) resetTyping();
  });
  typing.addEventListener("compositionstart", () => (composing = true));
  typing.addEventListener("compositionend", () => {
    composing = false;
    if (!typing.value.startsWith(SENTINEL) || typing.value.length > RESET_LENGTH) resetTyping();
  });
  // A keyboard closed by the phone's own button: the game keeps its focus, and the next tap on
  // the screen opens the keyboard again.
  typing.addEventListener("blur", () => {
    resetTyping();
    followKeyboard();
  });
  typing.addEventListener("focus", followKeyboard);

  // --- Sound -------------------------------------------------------------------------------------

  const channels = new Map(); // channel -> { gain, source }

  function channel(number) {
    let c = channels.get(number);
    if (!c) {
      const gain = audio.createGain();
      gain.connect(audio.destination);
      c = { gain, source: null };
      channels.set(number, c);
    }
    return c;
  }

  // The activity indicator, and a screen waiting for its pictures; the splash stands for both
  // before the first frame.
  let indicator = false;
  let waiting = false;
  function showSpinner() {
    spinnerElement.classList.toggle("on", (indicator || waiting) && firstFrame !== null && !failedWith && !stopped);
  }

  // --- Device services ---------------------------------------------------------------------------

  let wantAwake = false;
  let wakeLock = null;
  let wakeLockLogged = false;

  async function requestWakeLock() {
    if (!("wakeLock" in navigator)) {
      if (!wakeLockLogged) log(true, "This browser offers no screen wake lock; the screen may sleep during a game");
      wakeLockLogged = true;
      return;
    }
    try {
      wakeLock = await navigator.wakeLock.request("screen");
      wakeLock.addEventListener("release", () => (wakeLock = null));
      if (!wantAwake) releaseWakeLock();
    } catch (e) {
      if (!wakeLockLogged) log(true, "The screen wake lock was refused (" + e.message + "); the screen may sleep");
      wakeLockLogged = true;
    }
  }

  function releaseWakeLock() {
    if (wakeLock) wakeLock.release().catch(() => {});
    wakeLock = null;
  }

  // A lock goes whenever the page is hidden; it comes back with the page.
  document.addEventListener("visibilitychange", () => {
    if (wantAwake && document.visibilityState === "visible" && !wakeLock) requestWakeLock();
  });

  const GOODBYE = {
    it: ["Grazie per aver giocato!", "Gioca ancora"],
    fr: ["Merci d'avoir joué !", "Rejouer"],
    en: ["Thanks for playing!", "Play again"],
  };

  function language() {
    return params.get("lang") || navigator.language || (navigator.languages && navigator.languages[0]) || "";
  }

  // The share screen's QR encoder (null, "loading", "here" or "failed") and its link's packing.
  let qrEncoder = null;
  let sharePacking = null;

  // --- The backend's functions -------------------------------------------------------------------

  window.vortelloPage = {
    option: (name) => params.get(name) || "",
    screen,
    nextEvent: () => events.shift() || null,

    canvasReset: () => canvas.width + "x" + canvas.height !== drawnSize,
    beginLayers() {
      if (!layers || layers.width !== canvas.width || layers.height !== canvas.height) {
        layers = offscreen(canvas.width, canvas.height);
      }
      ctx = layers.getContext("2d", { alpha: false });
      startDrawing(ctx);
      ctx.fillStyle = CLEAR;
      ctx.fillRect(0, 0, canvas.width, canvas.height);
    },
    lift,
    dropLift,
    endLayers() {
      closeClips();
      ctx = screenCtx;
      layersImage = still(layers);
    },
    // A frame drawn only inside `rects` (x, y, width, height each, whole pixels). What the
    // backend then draws waits until endFrame, which draws it in each rectangle in turn, cut to
    // it, over the frame as it starts there (the picture of the unchanged layers with
    // `withLayers`). One rectangle at a time: a clip of several would smooth the edges of its
    // parts, and everything drawn through it would come out a shade off.
    beginRegion(rects, withLayers) {
      // Each rectangle starts its own drawing: a canvas touched at all is sent to the screen anew.
      ctx = screenCtx;
      region = { rects: Array.from(rects), withLayers, calls: [] };
      drawnFrames++;
    },
    // With `withLayers` the frame starts as the picture of its unchanged layers.
    beginFrame(withLayers) {
      stopMoving(false);
      ctx = screenCtx;
      startDrawing(ctx);
      if (withLayers && layersImage) {
        ctx.drawImage(layersImage, 0, 0);
      } else {
        ctx.fillStyle = CLEAR;
        ctx.fillRect(0, 0, canvas.width, canvas.height);
      }
      drawnSize = canvas.width + "x" + canvas.height;
      drawnFrames++;
      wholeFrames++;
    },
    endFrame() {
      closeClips();
      // Under the turned layer, what changed shows on a patch, or the game's canvas shows and
      // its still copy follows.
      const under = () => lifting && stillCtx && !moving;
      if (region && under() && patch(region)) {
        region = null;
      } else if (region || under()) {
        hidePatches();
        if (region) drawRegion();
        if (under()) followStill(true);
      }
      evictScaled();
      evictRuns();
      if (firstFrame === null) {
        firstFrame = performance.now();
        document.body.classList.add("playing");
        showSpinner();
      }
    },
    fill(x, y, w, h, r, g, b, a, rotation, px, py) {
      if (held("fill", arguments)) return;
      const turned = turn(rotation, px, py);
      ctx.fillStyle = colour(r, g, b, a);
      ctx.fillRect(x, y, w, h);
      if (turned) ctx.restore();
    },
    image(id, sx, sy, sw, sh, x, y, w, h, alpha, rotation, px, py) {
      if (held("image", arguments)) return;
      const picture = images[id];
      if (!picture || !picture.image || alpha <= 0) return;
      const turned = turn(rotation, px, py);
      ctx.globalAlpha = Math.min(1, alpha);
      // Whole pixels, edge by edge: the pieces of a nine-slice meet without a seam.
      const left = Math.round(x), top = Math.round(y);
      const width = Math.round(x + w) - left, height = Math.round(y + h) - top;
      const resized = width > 0 && height > 0 && (width !== sw || height !== sh);
      const copy = resized ? scaledCopy(id, picture, sx, sy, sw, sh, width, height) : null;
      if (copy && !turned) {
        ctx.drawImage(copy, left, top);
      } else if (copy) {
        // Already at its size: the turn needs no better than the cheap filter. Only the part
        // that shows is drawn: turning pixels costs the phone far more than copying them.
        ctx.imageSmoothingQuality = "low";
        const [cx, cy, cw, ch] = shownPart(id, sx, sy, sw, sh, width, height);
        const kx = w / width, ky = h / height;
        ctx.drawImage(copy, cx, cy, cw, ch, x + cx * kx, y + cy * ky, cw * kx, ch * ky);
      } else {
        ctx.drawImage(picture.image, sx, sy, sw, sh, x, y, w, h);
      }
      ctx.globalAlpha = 1;
      if (turned) ctx.restore();
    },
    text(text, font, size, x, y, r, g, b, a, rotation, px, py) {
      if (held("text", arguments)) return;
      const style = colour(r, g, b, a);
      const baseline = y + fontMetrics(font, size).ascent;
      // Through a clip the browser smooths a line's edges otherwise than a copy's.
      const run = rotation || clipDepth > 0 ? null : textRun(text, font, size, x, baseline, style);
      if (run) {
        ctx.drawImage(run.bitmap, Math.floor(x) + run.left, Math.floor(baseline) + run.top);
        return;
      }
      const turned = turn(rotation, px, py);
      ctx.font = fontString(font, size);
      if ("fontKerning" in ctx) ctx.fontKerning = "none";
      ctx.textBaseline = "alphabetic";
      ctx.fillStyle = style;
      ctx.fillText(text, x, baseline);
      if (turned) ctx.restore();
    },
    pushClip(x, y, w, h) {
      if (held("pushClip", arguments)) return;
      ctx.save();
      ctx.beginPath();
      ctx.rect(x, y, w, h);
      ctx.clip();
      clipDepth++;
    },
    popClip() {
      if (held("popClip", arguments)) return;
      if (clipDepth === 0) return;
      ctx.restore();
      clipDepth--;
    },

    imageId: (path) => (imageIds.has(path) ? imageIds.get(path) : -1),
    imageSize: (id) => [images[id].width, images[id].height],
    allPicturesArrived: () => picturesToCome === 0,
    pictureArrived: (id) => !images[id] || images[id].arrived,
    pictureInk,
    // A frame that would draw a picture not yet here is not drawn: the last one stays, under
    // the spinner.
    waiting(on) {
      waiting = on;
      showSpinner();
    },
    fontId: (path) => (fontIds.has(path) ? fontIds.get(path) : -1),
    advance(font, size, codePoint) {
      measure.font = fontString(font, size);
      // Layout adds up advances; drawing must not kern them differently.
      if ("fontKerning" in measure) measure.fontKerning = "none";
      return measure.measureText(String.fromCodePoint(codePoint)).width;
    },
    lineHeight: (font, size) => fontMetrics(font, size).height,

    hasAudio: () => audio !== null,
    soundId: (path) => (soundIds.has(path) ? soundIds.get(path) : -1),
    soundSeconds: (id) => sounds[id].seconds,
    playSound(number, id, muted) {
      if (!audio || !sounds[id] || !sounds[id].buffer) return;
      const c = channel(number);
      if (c.source) {
        try {
          c.source.stop();
        } catch (e) {
          // Already over.
        }
      }
      const source = audio.createBufferSource();
      source.buffer = sounds[id].buffer;
      source.connect(c.gain);
      c.gain.gain.value = muted ? 0 : 1;
      source.start();
      c.source = source;
    },
    muteSound(number, muted) {
      if (audio && channels.has(number)) channels.get(number).gain.gain.value = muted ? 0 : 1;
    },

    language,
    // The QR encoder (npm's qrcode-generator, a file of the page's own) comes when the share
    // screen first asks for it, not before the first frame: true once it is here, or once it
    // failed to arrive (that screen then draws no code; the next one tries again).
    qrReady() {
      if (typeof qrcode === "function") return true;
      if (qrEncoder === "failed") {
        qrEncoder = null;
        return true;
      }
      if (qrEncoder === null) {
        qrEncoder = "loading";
        const script = document.createElement("script");
        script.src = LOADS.qrEncoder.url;
        script.addEventListener("load", () => (qrEncoder = typeof qrcode === "function" ? "here" : "failed"));
        script.addEventListener("error", () => {
          log(true, "The QR encoder did not arrive (" + LOADS.qrEncoder.url + "); the share screen shows no code");
          qrEncoder = "failed";
          script.remove();
        });
        document.head.appendChild(script);
      }
      return false;
    },
    // The QR code of a share link (its modules row by row, "1" dark); null when the text fits no
    // code or the encoder is not here.
    qrCode(text) {
      try {
        const code = qrcode(0, "L");
        code.addData(text, "Byte");
        code.make();
        const size = code.getModuleCount();
        let bits = "";
        for (let row = 0; row < size; row++) for (let col = 0; col < size; col++) bits += code.isDark(row, col) ? "1" : "0";
        return bits;
      } catch (e) {
        return null;
      }
    },
    // A share link's text (UTF-8 bytes) packed in the zlib format by the browser, as the desktop
    // packs it with zlib: the web game has none. Asynchronous: packedLength() is -1 until the
    // bytes are here (takePacked), -2 when it failed. A new one replaces the one before. False
    // where the browser cannot compress: the game then packs the link uncompressed.
    packLink(bytes) {
      if (typeof CompressionStream !== "function") return false;
      const job = { packed: null, failed: false };
      sharePacking = job;
      new Response(new Blob([bytes]).stream().pipeThrough(new CompressionStream("deflate")))
        .arrayBuffer()
        .then(
          (packed) => (job.packed = new Uint8Array(packed)),
          (e) => {
            log(true, "The share link could not be compressed (" + e.message + "); it goes uncompressed");
            job.failed = true;
          }
        );
      return true;
    },
    packedLength: () => (!sharePacking || sharePacking.failed ? -2 : sharePacking.packed ? sharePacking.packed.length : -1),
    takePacked: () => sharePacking.packed,
    // An exported list: a download of a UTF-8 text file.
    download(name, text) {
      try {
        const url = URL.createObjectURL(new Blob([text], { type: "text/plain;charset=utf-8" }));
        const link = document.createElement("a");
        link.href = url;
        link.download = name;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(url), 10000);
        return true;
      } catch (e) {
        log(true, "The download of " + name + " failed: " + e.message);
        return false;
      }
    },
    // A share link to the phone's share sheet, else to the clipboard: 1 shared, 2 copied, 0 failed.
    sendLink(url) {
      if (navigator.share) {
        navigator.share({ url }).catch((e) => {
          if (e.name !== "AbortError") log(true, "The share sheet failed: " + e.message);
        });
        return 1;
      }
      if (navigator.clipboard && navigator.clipboard.writeText) {
        navigator.clipboard.writeText(url).catch((e) => log(true, "The link could not be copied: " + e.message));
        return 2;
      }
      return 0;
    },
    // The phone's file picker for a list file; what is picked goes to the game as shared.
    pickFile() {
      const input = document.createElement("input");
      input.type = "file";
      input.accept = ".txt,text/plain";
      input.addEventListener("change", async () => {
        const file = input.files && input.files[0];
        if (!file) return;
        // One byte past the game's limit, so that it sees the file was larger.
        const text = await file.slice(0, SHARED_TEXT_BYTES + 1).text().catch(() => "");
        events.push({ type: SHARED, text });
      });
      input.click();
      return true;
    },
    // The page's own address, which share links open.
    address: () => location.origin + location.pathname,
    openLink(url) {
      // The engine passes only these; the page checks again before the browser sees it.
      if (!/^(https?:\/\/|mailto:)[^\s"'<>]+$/i.test(url)) {
        log(true, "Refused to open the link " + url);
        return;
      }
      const link = document.createElement("a");
      link.href = url;
      link.rel = "noopener noreferrer";
      if (!/^mailto:/i.test(url)) link.target = "_blank";
      link.click();
    },
    neverSleep(on) {
      wantAwake = on;
      if (on) requestWakeLock();
      else releaseWakeLock();
    },
    spinner(on) {
      indicator = on;
      showSpinner();
    },
    textInput(on) {
      typingWanted = on;
      if (!on && document.activeElement === typing) typing.blur();
    },
    // The phone keyboard's enter key names what it does in the focused text area.
    enterKeyHint(hint) {
      if (hint) typing.setAttribute("enterkeyhint", hint);
      else typing.removeAttribute("enterkeyhint");
    },
    goodbye() {
      stopped = true;
      const words = GOODBYE[language().slice(0, 2).toLowerCase()] || GOODBYE.en;
      goodbyeElement.querySelector("p").textContent = words[0];
      goodbyeElement.querySelector("button").textContent = words[1];
      document.body.classList.add("gone");
      spinnerElement.classList.remove("on");
      typing.blur();
      releaseWakeLock();
      if (audio) audio.suspend().catch(() => {});
      // Our history entry goes too: the next back leaves the page.
      if (backArmed) history.back();
      backArmed = false;
    },
    stopped() {
      window.vortelloStopped = true;
    },
    log,
  };

  goodbyeElement.querySelector("button").addEventListener("click", () => location.reload());
  failedElement.querySelector("button").addEventListener("click", () => location.reload());

  // --- Test hook -----------------------------------------------------------------------------------
  // For the browser test, and for anyone curious at the console: the same JSON lines as the
  // scripted runner's `dump`, the current scene, the debug log, and the first frame's time in
  // milliseconds after the page's navigation started, and the frames drawn so far (a frame that
  // would draw what the canvas shows is not), and of them those drawn whole (the others only
  // where they changed).
  const ready = () => firstFrame !== null;
  window.vortelloDump = () => (ready() ? Module.UTF8ToString(Module._vortello_dump()) : "");
  window.vortelloScene = () => (ready() ? Module.UTF8ToString(Module._vortello_scene()) : "");
  window.vortelloLog = () => logLines.slice();
  window.vortelloFirstFrame = () => firstFrame;
  window.vortelloFramesDrawn = () => drawnFrames;
  window.vortelloFramesDrawnWhole = () => wholeFrames;
  window.vortelloTextRuns = () => runs.size;
  // The turned layer, as the game's canvas would draw it: turned by `turn` (degrees clockwise,
  // pivot x and y) into `dest` ([x, y, w, h], canvas pixels); and whether the game's canvas is
  // hidden over its still copy. Null while it is hidden. vortelloLifting(false) keeps every
  // picture on the canvas.
  window.vortelloLifted = () => (lifting ? { ...liftedDraw, hidden: canvas.classList.contains("behind") } : null);
  window.vortelloLifting = (on) => (liftAllowed = on);
  // The small canvas of what moves, or null: the part of the game's canvas it shows and the
  // part it holds, [x, y, w, h] each, and whether the game's canvas is hidden over its still copy.
  window.vortelloMoving = () => (moving ? { shown: moving.shown.slice(), area: moving.area.slice(), hidden: canvas.classList.contains("behind") } : null);
  // The frame the canvas shows drawn again at once, whole; with `fresh`, its text drawn anew too.
  window.vortelloRedrawWhole = (fresh) => {
    if (fresh) {
      runs.clear();
      runsSeen.clear();
      runBytes = 0;
    }
    Module._vortello_redraw_whole();
  };

  // --- The program -------------------------------------------------------------------------------

  // A screen on which nothing was drawn for STILL_RUNS of the game's frames runs the game on a
  // timer every STILL_TICK_MS, and only every STILL_PACE-th tick, until something is drawn again:
  // the browser then skips its own work of a display frame, and the game's frame runs half as
  // often. A timer, a countdown or the caret shows at most one frame later than at the display's
  // rate; input runs the game at the next tick, and from then on at the display's rate. A hidden
  // page keeps the display's rate, which browsers stop.
  const STILL_RUNS = 6;
  const STILL_PACE = 2;
  const STILL_TICK_MS = 16;
  let stillRuns = 0;
  let drawnBefore = -1;
  let ticks = 0;
  let paced = false;
  function runGameFrame() {
    if (drawnFrames !== drawnBefore) {
      drawnBefore = drawnFrames;
      stillRuns = 0;
    }
    if (moving && stillRuns >= MOVING_IDLE_RUNS) stopMoving(true);
    const still =
      stillRuns >= STILL_RUNS && events.length === 0 && pointerId === null && !resizeHeld && !document.hidden;
    if (still !== paced && Module._vortello_pace) {
      paced = still;
      Module._vortello_pace(still ? STILL_TICK_MS : 0);
    }
    if (still && ++ticks % STILL_PACE !== 0) return false;
    stillRuns++;
    return true;
  }

  window.Module = {
    preMainLoop: runGameFrame,
    // main waits for the font; pictures and sounds come as they may.
    preRun: [
      () => {
        Module.addRunDependency("vortello-fonts");
        fontsLoaded.then(() => Module.removeRunDependency("vortello-fonts"), () => {});
      },
    ],
    // The program's bytes come through the splash's bar.
    instantiateWasm(imports, receive) {
      wasmBytes
        .then((bytes) => WebAssembly.instantiate(bytes, imports))
        .then((result) => receive(result.instance, result.module))
        .catch((e) => fail(e.kind || "wasm", "the program does not start (" + e + ")"));
      return {};
    },
    print: (line) => console.info(line),
    printErr: (line) => console.error(line),
    onAbort(what) {
      fail("stopped", "the game stopped: " + what);
    },
  };
  const program = document.createElement("script");
  program.src = LOADS.program.url;
  program.async = true;
  program.addEventListener("load", () => progress(LOADS.program.bytes));
  program.addEventListener("error", () => fail("file", LOADS.program.url + " did not arrive"));
  document.body.appendChild(program);

  // Offline play once the page has been seen; browsers allow it on https and on localhost. The
  // service worker is registered once everything arrived, so that it fills its cache from the
  // browser's: nothing crosses the network twice.
  if ("serviceWorker" in navigator && window.isSecureContext) {
    everything
      .then(() => navigator.serviceWorker.register("sw.js"))
      .catch((e) => log(true, "No offline play: " + e.message));
  }
})();

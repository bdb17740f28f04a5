// The game in a browser, played by taps as a person would: Debian's chromium, driven by
// playwright-core, on the page that tools/web builds (build-web/web). What the game drew is
// read through the page's test hook, the same JSON lines as the scripted runner's `dump`.
//
//   tools/web --build-only && (cd tests/web && npm ci && npm test)
// VORTELLO_WEB_DIR names another built page; VORTELLO_SCREENSHOTS a folder for the phone's
// screenshots (docs/ for the README); VORTELLO_DESKTOP the desktop's game, which reads the links
// the page makes (build/vortello by default).
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { accessSync, cpSync, mkdtempSync, readdirSync, readFileSync, renameSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { execFileSync } from "node:child_process";
import { deflateSync, inflateSync } from "node:zlib";
import jsQR from "jsqr";
import { serve } from "../../web/serve.mjs";
import { launch } from "./browser.mjs";
import { describeVisit, firstVisit, PHONE } from "./firstvisit.mjs";

const HERE = dirname(fileURLToPath(import.meta.url));
const ROOT = resolve(HERE, "../..");
const WEB_DIR = resolve(process.env.VORTELLO_WEB_DIR || join(ROOT, "build-web/web"));
const SCREENSHOTS = process.env.VORTELLO_SCREENSHOTS ? resolve(process.env.VORTELLO_SCREENSHOTS) : null;
const ENGLISH_DARES = readFileSync(join(ROOT, "src/data/sentences/en/dares.txt"), "utf8").split("\n").filter(Boolean);
const NO_REPEAT_KEY = "vortello/Friends Dares to hide ENG";

const DESKTOP = { name: "1280x720", viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1, isMobile: false, hasTouch: false };

// --- The browser and the page ------------------------------------------------------------------

// The start-up and rewarded videos where they are not under test: short, and soon ready.
const QUICK_VIDEO = "?ad-length=0.5&ad-ready=0.2";
// Today's figures of a cold first visit on slow 4G before the page was made light (the page of
// commit 0e3a47c), for the report.
const BEFORE = "HTML splash none, first frame 15.96 s, title menu tappable 19.05 s; 3014 KiB before the first frame, 6195 KiB in the whole first visit";

let browser;
let server;

before(async () => {
  accessSync(join(WEB_DIR, "index.html"));
  server = await serve(WEB_DIR);
  browser = await launch();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// A fresh browser profile of this shape: empty local storage, no service worker yet. `more`:
// further options of the profile.
async function open(shape, more = {}) {
  const { name, ...options } = shape;
  const context = await browser.newContext({ ...options, locale: "en-US", ...more });
  const page = await context.newPage();
  page.on("pageerror", (e) => console.log(`page error (${name}): ${e.message}`));
  page.shape = shape;
  return { context, page };
}

async function loaded(page) {
  await page.waitForFunction(() => window.vortelloFirstFrame && window.vortelloFirstFrame() !== null, null, {
    timeout: 15000,
  });
}

async function elements(page) {
  const lines = await page.evaluate(() => window.vortelloDump());
  return lines.split("\n").filter(Boolean).map((line) => JSON.parse(line));
}

// Polls the drawn elements until `find` returns something, and returns that.
async function waitFor(page, what, find, timeout = 15000) {
  const end = Date.now() + timeout;
  let last = [];
  for (;;) {
    last = await elements(page);
    const found = find(last);
    if (found) return found;
    if (Date.now() > end) {
      const drawn = last.map((e) => `${e.kind} "${e.text}"`).join(", ");
      throw new Error(`${what} was not drawn within ${timeout} ms; drawn: ${drawn}`);
    }
    await page.waitForTimeout(100);
  }
}

// Polls an asynchronous condition of the page.
async function until(what, condition, timeout = 30000) {
  for (const end = Date.now() + timeout; !(await condition()); await new Promise((done) => setTimeout(done, 100))) {
    if (Date.now() > end) throw new Error(`${what}: not within ${timeout} ms`);
  }
}

async function waitScene(page, name, timeout = 15000) {
  await page.waitForFunction((n) => window.vortelloScene() === n, name, { timeout });
}

const button = (text) => (els) => els.find((e) => e.kind === "button" && e.text === text);
const avatars = (els) => els.filter((e) => /^Models\/Sprites\/\d+$/.test(e.texture));
const enabled = (e) => e && e.color[0] === 1 && e.color[1] === 1 && e.color[2] === 1;

// Where a point of the canvas, in its pixels as the dump gives them, is on the page, in CSS
// pixels: the canvas fills the page upright, whichever way the phone is held.
function onPage(page, [x, y]) {
  const ratio = Math.min(page.shape.deviceScaleFactor, page.maxDensity || 2);
  return [x / ratio, y / ratio];
}

// The corners of an element's box as the page lays it out, transforms included, in CSS pixels: its
// top left, top right, bottom right and bottom left.
async function corners(page, selector) {
  const cdp = await page.context().newCDPSession(page);
  try {
    const { root } = await cdp.send("DOM.getDocument");
    const { nodeId } = await cdp.send("DOM.querySelector", { nodeId: root.nodeId, selector });
    const [quad] = (await cdp.send("DOM.getContentQuads", { nodeId })).quads;
    return [0, 2, 4, 6].map((i) => [quad[i], quad[i + 1]]);
  } finally {
    await cdp.detach();
  }
}

const near = (actual, expected, what) =>
  assert.ok(actual.every((v, i) => Math.abs(v - expected[i]) < 0.5), `${what}: ${actual} is not at ${expected}`);

// Taps the middle of an element, turned as it is drawn, with a finger or the mouse.
async function tap(page, element) {
  const [x, y, w, h] = element.rect;
  let cx = x + w / 2;
  let cy = y + h / 2;
  if (element.rotation) {
    const a = (element.rotation * Math.PI) / 180;
    const [px, py] = element.pivot;
    [cx, cy] = [px + (cx - px) * Math.cos(a) - (cy - py) * Math.sin(a), py + (cx - px) * Math.sin(a) + (cy - py) * Math.cos(a)];
  }
  const [pageX, pageY] = onPage(page, [cx, cy]);
  if (page.shape.hasTouch) await page.touchscreen.tap(pageX, pageY);
  else await page.mouse.click(pageX, pageY);
}

async function tapButton(page, text) {
  await tap(page, await waitFor(page, `the button "${text}"`, button(text)));
}

// The house video, when one covers the screen: waits until it has run to its end.
async function videoToItsEnd(page) {
  await waitFor(page, "the house video", (els) => els.some((e) => e.text.startsWith("Video ends in")), 8000);
  await waitFor(page, "the end of the house video", (els) => !els.some((e) => e.window === 9000), 10000);
}

// The phone's screens, held as it is at the time, for the README.
async function screenshot(page, what) {
  if (!SCREENSHOTS || page.shape !== PHONE) return;
  const { width, height } = page.viewportSize();
  await page.screenshot({ path: join(SCREENSHOTS, `web-${width}x${height}-${what}.png`) });
}

// --- A turn ------------------------------------------------------------------------------------

// From the title menu: Play, Friends, Start, past the game's start-up video, then a spin.
// Returns the dare drawn in the sentence box.
async function playTurn(page) {
  await toTheGame(page);
  return spin(page);
}

// From the title menu to the game's bottle: Play, Friends, Start, past the start-up video.
async function toTheGame(page) {
  await waitScene(page, "Main Menu");
  await tapButton(page, "Play");
  await tapButton(page, "Friends");
  await tapButton(page, "Start >");
  await waitScene(page, "Game");
  // The start-up video comes when one is ready; a tap on Skip ends it.
  const skipOrBottle = await waitFor(page, "the start-up video or the bottle", (els) =>
    els.find((e) => (e.kind === "button" && e.text === "Skip") || e.text === "Welcome! Click the bottle to play!")
  );
  if (skipOrBottle.text === "Skip") await tap(page, skipOrBottle);
}

// The bottle, the wait while it spins, and Dare. Returns the dare drawn in the sentence box.
async function spin(page) {
  const bottle = await waitFor(page, "the bottle, with nothing over it", (els) =>
    els.some((e) => e.window === 9000) ? null : els.find((e) => e.kind === "button" && e.texture === "GUI/Skin/tap_area")
  );
  await tap(page, bottle);
  // It spins for 5.5 to about 8.5 seconds; a loaded machine's page may draw late.
  const dare = await waitFor(page, "the Dare button", button("Dare"), 20000);
  await tap(page, dare);
  const shown = await waitFor(page, "a dare of the English table", (els) =>
    els.find((e) => e.kind === "label" && ENGLISH_DARES.includes(e.text))
  );
  return shown.text;
}

// Shown in the test's output, where the build's log keeps it.
const report = (line) => console.log(line);

// What the first visit fetched, by kind, from the browser's own resource timing.
async function downloads(page) {
  return page.evaluate(() => {
    const kinds = {};
    const add = (name, bytes) => {
      const kind = /\.wasm$/.test(name) ? "wasm" : /\.js$/.test(name) ? "script" : /\.webp$/.test(name) ? "pictures"
        : /\.mp3$/.test(name) ? "sounds" : /\.woff2$/.test(name) ? "font" : "page";
      kinds[kind] = (kinds[kind] || 0) + bytes;
    };
    for (const e of performance.getEntriesByType("navigation")) add(e.name, e.encodedBodySize);
    for (const e of performance.getEntriesByType("resource")) add(new URL(e.name).pathname, e.encodedBodySize);
    const load = performance.getEntriesByType("navigation")[0];
    return { kinds, loadEvent: load ? load.loadEventStart : null };
  });
}

// The cases are independent (a fresh profile each) and run side by side.
describe("the page", { concurrency: true }, () => {
for (const shape of [PHONE, DESKTOP]) {
  describe(`at ${shape.name}`, () => {
    test("a whole turn by taps, then a reload that keeps the no-repeat list", async () => {
      const { context, page } = await open(shape);
      try {
        await page.goto(server.url);
        await loaded(page);
        const firstFrame = await page.evaluate(() => window.vortelloFirstFrame());
        const { kinds, loadEvent } = await downloads(page);
        const total = Object.values(kinds).reduce((a, b) => a + b, 0);
        const sizes = Object.entries(kinds).map(([k, v]) => `${k} ${(v / 1024).toFixed(0)} KiB`).join(", ");
        report(`${shape.name}: first frame ${firstFrame.toFixed(0)} ms after navigation start` +
          ` (load event at ${loadEvent === null ? "?" : loadEvent.toFixed(0)} ms); downloaded ${(total / 1024).toFixed(0)} KiB: ${sizes}`);

        await waitScene(page, "Main Menu");
        await screenshot(page, "menu");
        const first = await playTurn(page);
        await screenshot(page, "game");
        const kept = await page.evaluate((key) => localStorage.getItem(key), NO_REPEAT_KEY);
        assert.match(kept, /^s\d+$/, "one position in the no-repeat list, saved as a string");

        // The phone reloads without a network: the service worker serves the page.
        if (shape === PHONE) {
          await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 15000 });
          await context.setOffline(true);
        }
        await page.reload();
        await loaded(page);
        const second = await playTurn(page);
        assert.notEqual(second, first, "a dare never comes back before the whole table was shown");
        const now = await page.evaluate((key) => localStorage.getItem(key), NO_REPEAT_KEY);
        assert.match(now, new RegExp(`^${kept},\\d+$`), "the reloaded game added to the list it found");
        const errors = (await page.evaluate(() => window.vortelloLog())).filter((l) => l.level === "error");
        assert.deepEqual(errors, []);
      } finally {
        await context.close();
      }
    });
  });
}

describe("a phone held either way", () => {
  test("the game sees the screen as it is held, with the whole ring, and follows a rotation", async () => {
    const { context, page } = await open(PHONE);
    const ratio = PHONE.deviceScaleFactor;
    try {
      await page.goto(server.url + "?start-ad=off");
      await loaded(page);
      await toTheGame(page);
      let dare = null;
      // Upright, sideways, and upright again; a spin by taps after each rotation.
      for (const [step, [width, height]] of [[412, 915], [915, 412], [412, 915]].entries()) {
        const at = `at ${width} x ${height}`;
        await page.setViewportSize({ width, height });
        // A few frames at the new size.
        await page.evaluate(() => new Promise((done) => {
          let frames = 3;
          const next = () => (--frames ? requestAnimationFrame(next) : done());
          requestAnimationFrame(next);
        }));
        const screen = await page.evaluate(() => [document.getElementById("game").width, document.getElementById("game").height]);
        assert.deepEqual(screen, [width * ratio, height * ratio], `the screen as held ${at}`);
        const [w, h] = screen;
        const laidOut = await corners(page, "#game");
        [[0, 0], [w, 0], [w, h], [0, h]].forEach((corner, i) => near(laidOut[i], onPage(page, corner), `the canvas's corner ${corner} ${at}`));
        const ring = avatars(await elements(page));
        assert.ok(ring.length >= 2, `the ring's players ${at}`);
        for (const { rect: [x, y, side] } of ring) {
          assert.ok(x >= 0 && y >= 0 && x + side <= w && y + side <= h, `an avatar at ${[x, y, side]} inside ${w} x ${h} ${at}`);
        }
        if (step === 0) continue;
        const next = await spin(page);
        assert.notEqual(next, dare, `a new dare ${at}`);
        dare = next;
        if (width > height) await screenshot(page, "game");
      }
    } finally {
      await context.close();
    }
  });
});

describe("a still screen", () => {
  test("draws nothing until something on it changes", async () => {
    const { context, page } = await open(PHONE);
    try {
      await page.goto(server.url + QUICK_VIDEO);
      await loaded(page);
      await waitScene(page, "Main Menu");
      await waitFor(page, "Customize, enabled", (els) => enabled(button("Customize")(els)));
      const drawn = () => page.evaluate(() => window.vortelloFramesDrawn());
      // Once the menu has settled (its layers made), a second of it draws no frame.
      await page.waitForTimeout(500);
      const before = await drawn();
      await page.waitForTimeout(1000);
      assert.equal(await drawn(), before, "frames drawn on the still title menu");
      await tapButton(page, "Play");
      await waitFor(page, "the context choice", button("Friends"));
      assert.ok((await drawn()) > before, "the next screen is drawn");
    } finally {
      await context.close();
    }
  });
});

// What the canvas shows (with the small canvas of what moves and the turned layer over it, where
// they show), then what it shows once the same frame is drawn again whole (with `fresh`, its lines
// of text drawn anew too): the number of pixels that differ, and the first of them; in the turned
// layer's box, by more than a level. The game waits meanwhile, so that it is the same frame.
function againWhole(page, fresh) {
  return page.evaluate((f) => {
    const canvas = document.getElementById("game");
    const pixels = () => {
      const both = document.createElement("canvas");
      both.width = canvas.width;
      both.height = canvas.height;
      const c = both.getContext("2d", { alpha: false });
      c.drawImage(canvas, 0, 0);
      const moving = window.vortelloMoving();
      if (moving) {
        const [x, y, w, h] = moving.shown;
        c.drawImage(document.querySelector("#moving canvas"), x - moving.area[0], y - moving.area[1], w, h, x, y, w, h);
      }
      // The turned layer over them, turned as the game's canvas turns a picture: the same turn of
      // the same pixels, but from a picture of their own, which rounds a few a level otherwise.
      const lifted = window.vortelloLifted();
      if (lifted) {
        const [rotation, px, py] = lifted.turn;
        const layer = document.getElementById("lifted");
        c.translate(px, py);
        c.rotate((rotation * Math.PI) / 180);
        c.translate(-px, -py);
        c.imageSmoothingQuality = "low";
        c.drawImage(layer, 0, 0, layer.width, layer.height, ...lifted.dest);
        c.setTransform(1, 0, 0, 1, 0, 0);
        const [x, y, w, h] = lifted.dest;
        const turned = [[x, y], [x + w, y], [x, y + h], [x + w, y + h]].map(([cx, cy]) => new DOMMatrix().translate(px, py).rotate(rotation).translate(-px, -py).transformPoint({ x: cx, y: cy }));
        layerBox = [Math.min(...turned.map((p) => p.x)) - 1, Math.min(...turned.map((p) => p.y)) - 1, Math.max(...turned.map((p) => p.x)) + 1, Math.max(...turned.map((p) => p.y)) + 1];
      }
      return c.getImageData(0, 0, canvas.width, canvas.height).data;
    };
    let layerBox = null;
    Module.pauseMainLoop();
    try {
      const before = pixels();
      window.vortelloRedrawWhole(f);
      const after = pixels();
      let count = 0;
      let first = null;
      for (let i = 0; i < before.length; i += 4) {
        if (before[i] === after[i] && before[i + 1] === after[i + 1] && before[i + 2] === after[i + 2]) continue;
        const x = (i / 4) % canvas.width, y = Math.floor(i / 4 / canvas.width);
        const level = Math.max(...[0, 1, 2].map((j) => Math.abs(before[i + j] - after[i + j])));
        if (layerBox && level <= 1 && x >= layerBox[0] && x < layerBox[2] && y >= layerBox[1] && y < layerBox[3]) continue;
        count++;
        first ??= `(${(i / 4) % canvas.width}, ${Math.floor(i / 4 / canvas.width)}): ${before.slice(i, i + 3)} against ${after.slice(i, i + 3)}`;
      }
      return { count, first };
    } finally {
      Module.resumeMainLoop();
    }
  }, fresh);
}

describe("drawing only what changed", () => {
  test("a spin drawn where it moves leaves the pixels of the frame drawn whole", async () => {
    const { context, page } = await open(PHONE);
    try {
      let whole, all;
      await spinTwelve(page, async () => {
        whole = await page.evaluate(() => window.vortelloFramesDrawnWhole());
        all = await page.evaluate(() => window.vortelloFramesDrawn());
      });
      // Mid-spin and at its end, the bottle turned and the highlight moved on many times.
      for (let i = 0; i < 6; i++) {
        await page.waitForTimeout(700);
        const { count, first } = await againWhole(page, true);
        assert.equal(count, 0, `pixels that differ from the frame drawn whole, the first at ${first}`);
      }
      await waitFor(page, "the Dare button", button("Dare"), 20000);
      const inParts = (await page.evaluate(() => window.vortelloFramesDrawn())) - all;
      const wholeOnes = (await page.evaluate(() => window.vortelloFramesDrawnWhole())) - whole;
      assert.ok(inParts > 2 * wholeOnes, `the spin drew ${inParts} frames, ${wholeOnes} of them whole`);
    } finally {
      await context.close();
    }
  });

  test("lines of text copied from their bitmaps have the pixels of lines drawn anew", async () => {
    const { context, page } = await open(PHONE);
    try {
      const dares = Array.from({ length: 20 }, (_, i) => `Sing the chorus of song number ${i + 1} while hopping on one foot`);
      await page.addInitScript((d) => {
        localStorage.setItem("vortello/ver", "f5");
        localStorage.setItem("vortello/Dares", "s" + d.join("|"));
      }, dares);
      await page.goto(server.url + QUICK_VIDEO);
      await loaded(page);
      await waitFor(page, "Customize, enabled", (els) => enabled(button("Customize")(els)));
      await tapButton(page, "Customize");
      await tapButton(page, "YES");
      await waitFor(page, "the editor's list", button(`1) ${dares[0]}`));
      // Drawn a second time, the lines come from their bitmaps.
      await againWhole(page, false);
      await againWhole(page, false);
      assert.ok((await page.evaluate(() => window.vortelloTextRuns())) > 0, "lines kept as bitmaps");
      const { count, first } = await againWhole(page, true);
      assert.equal(count, 0, `pixels that differ from the lines drawn anew, the first at ${first}`);
    } finally {
      await context.close();
    }
  });
});

describe("the editor", () => {
  test("a custom dare typed after the house video is there after a reload", async () => {
    const { context, page } = await open(PHONE);
    const sentence = "Sing a song à la française!";
    try {
      await page.goto(server.url + QUICK_VIDEO);
      await loaded(page);
      await waitScene(page, "Main Menu");
      // Customize turns enabled once a rewarded video is ready.
      await tap(page, await waitFor(page, "Customize, enabled", (els) => {
        const b = button("Customize")(els);
        return enabled(b) ? b : null;
      }));
      await tapButton(page, "YES");
      await videoToItsEnd(page);
      const area = await waitFor(page, "the editor's text area", (els) => els.find((e) => e.kind === "textarea"));
      await tap(page, area);
      // Typed into the hidden input, as a phone's keyboard would, one slip corrected.
      await page.keyboard.type(sentence + "!");
      await page.keyboard.press("Backspace");
      await waitFor(page, "the typed text", (els) => els.find((e) => e.kind === "textarea" && e.text === sentence));
      await tapButton(page, "SAVE NEW DARE");
      await waitFor(page, "the saved dare in the list", button(`1) ${sentence}`));
      await screenshot(page, "editor");

      await page.reload();
      await loaded(page);
      await waitScene(page, "Main Menu");
      await tap(page, await waitFor(page, "Customize, enabled", (els) => {
        const b = button("Customize")(els);
        return enabled(b) ? b : null;
      }));
      await videoToItsEnd(page);
      await waitFor(page, "the saved dare after the reload", button(`1) ${sentence}`));
    } finally {
      await context.close();
    }
  });
});

// Sixty sentences in the game's three languages, with emoji and right-to-left scripts, and the
// text that carries them.
const SIXTY = (() => {
  const templates = [
    (n) => `Canta ${n} secondi della tua canzone preferita 🎤`,
    (n) => `Imite un animal pendant ${n} secondes !`,
    (n) => `Dance like a robot for ${n} seconds 🤖`,
    (n) => `اقرأ الرسالة رقم ${n} بصوت عالٍ`,
    (n) => `ספר בדיחה מספר ${n} 😂`,
  ];
  const dares = Array.from({ length: 40 }, (_, i) => templates[i % 5](i + 1));
  const truths = Array.from({ length: 20 }, (_, i) =>
    [`Qual è il tuo ricordo numero ${i + 1}?`, `Quel est ton secret n° ${i + 1} ?`, `מה החלום ה-${i + 1} שלך? 🌙`][i % 3]);
  const text = `Dares\n${dares.map((d) => d + "\n").join("")}\nTruths\n${truths.map((t) => t + "\n").join("")}`;
  return { dares, truths, text };
})();
// Packed as the desktop packs it, with zlib.
const DESKTOP_FRAGMENT = "#share=1." + deflateSync(Buffer.from(SIXTY.text, "utf8"), { level: 9 }).toString("base64url");

// The desktop's reader: the headless game (ctest names it; else build/vortello) handed `link`
// as a link it was opened with, then YES tapped. The question it asked and the lists it stored.
const DESKTOP_GAME = process.env.VORTELLO_DESKTOP || join(ROOT, "build/vortello");
function desktopImport(link) {
  const run = (lines) =>
    execFileSync(DESKTOP_GAME, ["--headless", "--scene", "Main Menu", "--script", "-"], { input: lines.join("\n") + "\n", encoding: "utf8" })
      .split("\n").filter(Boolean).map((line) => JSON.parse(line));
  const opened = ["frames 2", `share ${link}`, "frames 2"];
  const drawn = run([...opened, "dump"]);
  const question = drawn.find((e) => e.kind === "label" && e.window !== null);
  const yes = drawn.find((e) => e.kind === "button" && e.text === "YES");
  if (!yes) return { question: question && question.text };
  const [x, y, w, h] = yes.rect;
  const prefs = run([...opened, `tap ${x + w / 2} ${y + h / 2}`, "frames 2", "prefs"]);
  const stored = (key) => (prefs.find((p) => p.key === key) || {}).value;
  return { question: question.text, dares: stored("Dares"), truths: stored("Thruts") };
}

describe("lists shared by link", () => {
  const { dares, truths } = SIXTY;
  const fragment = DESKTOP_FRAGMENT;

  test("a fresh profile adds them once, in order, after its own, and refuses a damaged link", async () => {
    const { context, page } = await open(PHONE);
    const stored = (key) => page.evaluate((k) => localStorage.getItem(k), `vortello/${key}`);
    try {
      await page.goto(server.url + QUICK_VIDEO);
      await loaded(page);
      await waitScene(page, "Main Menu");
      // The receiver's own dare, and one of the shared ones already there.
      await page.evaluate((d) => localStorage.setItem("vortello/Dares", `sMine first|${d}`), dares[3]);
      await page.evaluate((f) => (location.hash = f), fragment);
      await waitFor(page, "the import question", (els) =>
        els.find((e) => e.text === "Add 39 dares and 20 truths to your lists?"));
      assert.equal(await page.evaluate(() => location.hash), "");
      await tapButton(page, "YES");
      await waitFor(page, "the question gone", (els) => !els.some((e) => e.text.startsWith("Add ")));
      const expected = ["Mine first", dares[3], ...dares.filter((_, i) => i !== 3)];
      assert.equal(await stored("Dares"), "s" + expected.join("|"));
      assert.equal(await stored("Thruts"), "s" + truths.join("|"));

      // The same link again: nothing new, nothing doubled.
      await page.evaluate((f) => (location.hash = f), fragment);
      await tapButton(page, "OK");
      assert.equal(await stored("Dares"), "s" + expected.join("|"));

      // A link cut short in the chat it came through.
      await page.evaluate((f) => (location.hash = f), fragment.slice(0, fragment.length - 30));
      // Cut inside the packed bytes it is damaged, cut inside a letter of the encoding incomplete.
      await waitFor(page, "the refusal", (els) =>
        els.find((e) => /^This link or file is (damaged|incomplete).*Nothing was added\.$/.test(e.text)));
      await tapButton(page, "OK");
      assert.equal(await stored("Dares"), "s" + expected.join("|"));
      assert.equal(await stored("Thruts"), "s" + truths.join("|"));
    } finally {
      await context.close();
    }
  });
});

describe("lists shared from the page", () => {
  test("its QR code, read from the canvas, is a compressed link the desktop reads; Export downloads them", async () => {
    const { context, page } = await open(DESKTOP);
    const { dares, truths, text } = SIXTY;
    try {
      await page.goto(server.url + QUICK_VIDEO);
      await loaded(page);
      await waitScene(page, "Main Menu");
      await page.evaluate(([d, t]) => {
        localStorage.setItem("vortello/Dares", "s" + d);
        localStorage.setItem("vortello/Thruts", "s" + t);
      }, [dares.join("|"), truths.join("|")]);
      await tap(page, await waitFor(page, "Customize, enabled", (els) => {
        const b = button("Customize")(els);
        return enabled(b) ? b : null;
      }));
      await tapButton(page, "YES");
      await videoToItsEnd(page);

      const [download] = await Promise.all([page.waitForEvent("download"), tapButton(page, "Export")]);
      assert.equal(download.suggestedFilename(), "Vortello - dares and truths.txt");
      assert.equal(readFileSync(await download.path(), "utf8"), text);

      await tapButton(page, "Share");
      await waitFor(page, "the share screen with its code", (els) =>
        els.some((e) => e.text === "This link carries 40 dares and 20 truths.") &&
        els.some((e) => e.text === "Scan this code with another phone to take your lists there."));
      const pixels = await page.evaluate(() => {
        const canvas = document.getElementById("game");
        const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height);
        return { width: data.width, height: data.height, data: Array.from(data.data) };
      });
      const code = jsQR(Uint8ClampedArray.from(pixels.data), pixels.width, pixels.height);
      assert.ok(code, "no QR code on the canvas");
      const address = await page.evaluate(() => location.origin + location.pathname);
      assert.ok(code.data.startsWith(address + "#share=1."), code.data);
      const packed = Buffer.from(code.data.slice((address + "#share=1.").length), "base64url");
      assert.equal(inflateSync(packed).toString("utf8"), text);
      // Compressed as the desktop's: uncompressed, the link would be a third longer than its text.
      const fragment = code.data.slice(address.length);
      report(`the sixty sentences' link: ${fragment.length} characters of fragment from the page, ` +
        `${DESKTOP_FRAGMENT.length} from the desktop, ${Buffer.byteLength(text)} bytes of text`);
      assert.ok(fragment.length <= 1.1 * DESKTOP_FRAGMENT.length, `${fragment.length} characters`);
      const desktop = desktopImport(code.data);
      assert.equal(desktop.question, "Add 40 dares and 20 truths to your lists?");
      assert.equal(desktop.dares, dares.join("|"));
      assert.equal(desktop.truths, truths.join("|"));

      // The exported file, picked on another phone, asks and adds; that phone's QR encoder never
      // arrives (no service worker brings it from the offline cache).
      const other = await open(DESKTOP, { serviceWorkers: "block" });
      try {
        await other.page.route(/\/qrcode\.[0-9a-f]{12}\.js$/, (route) => route.abort());
        await other.page.goto(server.url + QUICK_VIDEO);
        await loaded(other.page);
        await waitScene(other.page, "Main Menu");
        await tap(other.page, await waitFor(other.page, "Customize, enabled", (els) => {
          const b = button("Customize")(els);
          return enabled(b) ? b : null;
        }));
        await tapButton(other.page, "YES");
        await videoToItsEnd(other.page);
        const [chooser] = await Promise.all([other.page.waitForEvent("filechooser"), tapButton(other.page, "Import")]);
        await chooser.setFiles({ name: "lists.txt", mimeType: "text/plain", buffer: Buffer.from(text, "utf8") });
        await tapButton(other.page, "YES");
        await waitFor(other.page, "the imported dares", button(`3) ${dares[2]}`));
        assert.equal(await other.page.evaluate(() => localStorage.getItem("vortello/Dares")), "s" + dares.join("|"));
        assert.equal(await other.page.evaluate(() => localStorage.getItem("vortello/Thruts")), "s" + truths.join("|"));
        // Without its encoder the share screen says so, and the link still goes.
        await tapButton(other.page, "Share");
        await waitFor(other.page, "the share screen without a code", (els) =>
          els.some((e) => e.text === "No QR code this time: Send link still carries all of your lists.") && button("Send link")(els));
      } finally {
        await other.context.close();
      }
    } finally {
      await context.close();
    }
  });
});

describe("the back key", () => {
  test("the browser's back button walks back a step, and Escape quits to the goodbye screen", async () => {
    const { context, page } = await open(PHONE);
    try {
      await page.goto(server.url);
      await loaded(page);
      await waitScene(page, "Main Menu");
      await tapButton(page, "Play");
      await waitFor(page, "the context choice", button("Friends"));
      await page.evaluate(() => history.back());
      await waitFor(page, "the title menu again", button("Play"));
      await page.keyboard.press("Escape");
      await page.waitForFunction(() => window.vortelloStopped === true, null, { timeout: 5000 });
      assert.equal(await page.locator("#goodbye p").textContent(), "Thanks for playing!");
      assert.ok(await page.locator("#goodbye").isVisible());
      assert.ok(!(await page.locator("#game").isVisible()));
      // Upright, as the game.
      const [topLeft] = await corners(page, "#goodbye");
      near(topLeft, [0, 0], "the goodbye screen's top left corner");
    } finally {
      await context.close();
    }
  });
});

describe("bad local storage", () => {
  test("a damaged entry and a full storage: one line each, and the game plays on", async () => {
    const { context, page } = await open(PHONE);
    try {
      await page.goto(server.url + QUICK_VIDEO);
      await loaded(page);
      // The menu saves the game's version; without it the menu would clear the store first.
      await waitScene(page, "Main Menu");
      assert.ok(await page.evaluate(() => localStorage.getItem("vortello/ver")));
      // An entry that this store never writes, then the storage filled to the last byte.
      const filled = await page.evaluate(() => {
        localStorage.setItem("vortello/People", "?YYYY");
        let n = 0;
        for (let size = 1 << 20; size >= 1; size >>= 1) {
          const filler = "x".repeat(size);
          for (;;) {
            try {
              localStorage.setItem(`filler-${n}`, filler);
              n++;
            } catch {
              break;
            }
          }
        }
        return n;
      });
      assert.ok(filled > 0);
      await page.reload();
      await loaded(page);
      const dare = await playTurn(page);
      assert.ok(ENGLISH_DARES.includes(dare));

      const log = (await page.evaluate(() => window.vortelloLog())).map((l) => `${l.level}: ${l.text}`);
      const count = (pattern) => log.filter((l) => pattern.test(l)).length;
      assert.equal(count(/^error: Preference "People" holds a damaged entry/), 1, log.join("\n"));
      assert.equal(count(/^error: .*local storage refused to save.*kept in memory/), 1, log.join("\n"));
      // The damaged entry is left as it was, for a person to look at.
      assert.equal(await page.evaluate(() => localStorage.getItem("vortello/People")), "?YYYY");
    } finally {
      await context.close();
    }
  });
});

describe("a phone's first visit on slow 4G", () => {
  test("the splash before any picture, font or program byte, each file over the network once, then offline", async () => {
    const own = await serve(WEB_DIR);
    const { name, ...options } = PHONE;
    const context = await browser.newContext({ ...options, locale: "en-US" });
    try {
      const visit = await firstVisit(context, own.url + QUICK_VIDEO, own.requests);
      const { page } = visit;
      page.shape = PHONE;
      report(`first visit, ${PHONE.name} on slow 4G: ${describeVisit(visit)}`);
      report(`  before this page was made light: ${BEFORE}`);

      assert.ok(visit.splash !== null, "the page's own splash was painted");
      const heavy = visit.resources.filter((r) => /\.(webp|woff2|wasm|mp3)$/.test(r.path));
      const firstByte = Math.min(...heavy.map((r) => r.responseStart));
      assert.ok(visit.splash < firstByte, `the splash (${visit.splash} ms) before the first picture, font or program byte (${firstByte} ms)`);
      assert.ok(visit.frame > visit.splash && visit.menu >= visit.frame, "then the game's first frame, then the title menu");

      // Each file crossed the network once; the offline cache holds them all.
      const fetched = visit.requests.filter((r) => r.status === 200).map((r) => r.path);
      const twice = fetched.filter((path, i) => fetched.indexOf(path) !== i);
      assert.deepEqual(twice, [], "no file fetched twice");
      assert.ok(visit.firstVisitBytes <= 1.1 * visit.distinctBytes);
      assert.ok(visit.beforeFrame <= 700 * 1024, `${visit.beforeFrame} bytes before the first frame`);
      // The share screen's QR encoder comes when that screen first needs it (kept offline below).
      assert.equal(await page.evaluate(() => typeof qrcode), "undefined", "the QR encoder loaded with the page");
      const kept = await page.evaluate(async () => {
        const names = await caches.keys();
        return { names, files: names.length === 1 ? (await (await caches.open(names[0])).keys()).length : 0 };
      });
      const version = await page.evaluate(() => document.querySelector('meta[name="vortello-version"]').content);
      assert.deepEqual(kept.names, [`vortello-${version}`]);
      const worker = readFileSync(join(WEB_DIR, "sw.js"), "utf8");
      const files = JSON.parse(worker.slice(worker.indexOf("const FILES = ") + 14, worker.indexOf(";\n", worker.indexOf("const FILES = "))));
      assert.equal(kept.files, files.length, "every file of the build kept offline");

      await context.setOffline(true);
      await page.reload();
      await loaded(page);
      assert.ok(ENGLISH_DARES.includes(await playTurn(page)));
    } finally {
      await context.close();
      await own.close();
    }
  });
});

describe("a new build", () => {
  test("replaces the first at the next start, and a page never mixes the two", async () => {
    // A copy of the build, served, then replaced by a second build: a new page script under its
    // new name, and a new version in the page and the service worker.
    const dir = mkdtempSync(join(process.env.TMPDIR || tmpdir(), "vortello-build-"));
    cpSync(WEB_DIR, dir, { recursive: true });
    const own = await serve(dir);
    const { name, ...options } = PHONE;
    const context = await browser.newContext({ ...options, locale: "en-US" });
    const versionOf = (page) => page.evaluate(() => document.querySelector('meta[name="vortello-version"]').content);
    try {
      const first = await context.newPage();
      await first.goto(own.url + QUICK_VIDEO);
      await first.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
      const version = await versionOf(first);

      const second = version.split("").reverse().join("");
      const oldScript = readdirSync(dir).find((f) => /^page\.[0-9a-f]{12}\.js$/.test(f));
      const newScript = "page.0123456789ab.js";
      for (const f of readdirSync(dir).filter((f) => f.startsWith(oldScript))) rmSync(join(dir, f));
      writeFileSync(join(dir, newScript), readFileSync(join(WEB_DIR, oldScript), "utf8") + "\n// the second build\n");
      for (const file of ["index.html", "sw.js"]) {
        for (const f of readdirSync(dir).filter((f) => f.startsWith(file + "."))) rmSync(join(dir, f));
        const text = readFileSync(join(WEB_DIR, file), "utf8").replaceAll(version, second).replaceAll(oldScript, newScript);
        writeFileSync(join(dir, file + ".tmp"), text);
        renameSync(join(dir, file + ".tmp"), join(dir, file));
      }
      const served = own.requests.length;

      // The second build installs while a page of the first is open, and waits. (The update is
      // asked for from a page without the game: chromium holds an update back for a minute
      // while a client runs the game's frames.)
      await first.goto(own.url + "manifest.webmanifest");
      await first.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
      await until("the second build installed, waiting", () =>
        first.evaluate(async () => (await navigator.serviceWorker.getRegistration()).waiting !== null));
      // A page started meanwhile is of the first build, whole, from its cache.
      let page = await context.newPage();
      await page.goto(own.url + QUICK_VIDEO);
      await loaded(page);
      assert.equal(await versionOf(page), version);
      const meanwhile = own.requests.slice(served);
      assert.ok(!meanwhile.some((r) => r.path.includes(oldScript)), "the first build's pages took nothing from the network");
      // (The browser's own favicon.ico, asked for beside the manifest, is none of the game's.)
      assert.deepEqual(meanwhile.filter((r) => r.status >= 400 && r.path !== "/favicon.ico"), [], "nothing asked for that the server lacks");
      await page.close();
      await first.close();

      // The start after: the second build alone, its page script, and only its cache.
      page = await context.newPage();
      await page.goto(own.url + QUICK_VIDEO);
      await loaded(page);
      assert.equal(await versionOf(page), second);
      const scripts = await page.evaluate(() => performance.getEntriesByType("resource").map((e) => new URL(e.name).pathname));
      assert.ok(scripts.includes("/" + newScript) && !scripts.includes("/" + oldScript), scripts.join(", "));
      assert.deepEqual(await page.evaluate(() => caches.keys()), [`vortello-${second}`]);
    } finally {
      await context.close();
      await own.close();
      rmSync(dir, { recursive: true, force: true });
    }
  });
});

describe("a load that fails", () => {
  test("says so in the browser's language, and its button tries again", async () => {
    const { context, page } = await open(PHONE);
    try {
      await page.route(/\.wasm$/, (route) => route.fulfill({ status: 404, body: "" }));
      await page.goto(server.url + "?lang=it");
      await page.locator("#failed").waitFor({ state: "visible", timeout: 15000 });
      assert.match(await page.locator("#failed p").textContent(), /^Il gioco non si è caricato/);
      assert.equal(await page.locator("#failed button").textContent(), "Riprova");
      assert.ok(!(await page.locator("#splash").isVisible()));
      await page.unroute(/\.wasm$/);
      await page.locator("#failed button").click();
      await loaded(page);
      await waitScene(page, "Splash");
    } finally {
      await context.close();
    }
  });

  test("a browser without WebAssembly is told so", async () => {
    const { context, page } = await open(PHONE);
    try {
      await page.addInitScript(() => Object.defineProperty(window, "WebAssembly", { value: undefined }));
      await page.goto(server.url + "?lang=fr");
      await page.locator("#failed").waitFor({ state: "visible", timeout: 15000 });
      assert.match(await page.locator("#failed p").textContent(), /^Ce navigateur ne peut pas faire tourner le jeu/);
      assert.equal(await page.locator("#failed button").textContent(), "Réessayer");
    } finally {
      await context.close();
    }
  });
});

describe("the house video", () => {
  test("speaks the group's language", async () => {
    const { context, page } = await open(PHONE);
    try {
      for (const [lang, countdown, skip] of [["it", "Il video finisce tra ", "Salta"], ["fr", "Fin de la vidéo dans ", "Passer"]]) {
        await page.goto(server.url + `?lang=${lang}&scene=Game&ad-ready=0.2&ad-interval=1&ad-length=3`);
        await loaded(page);
        await waitFor(page, `the start-up video in ${lang}`, (els) =>
          els.some((e) => e.text.startsWith(countdown)) && button(skip)(els));
      }
    } finally {
      await context.close();
    }
  });
});

describe("the drawing buffer", () => {
  test("has at most 2 pixels a CSS pixel, or what the page's setting gives", async () => {
    const shapes = [
      { name: "360x640", viewport: { width: 360, height: 640 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
      { name: "412x915", viewport: { width: 412, height: 915 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
      { name: "1024x768", viewport: { width: 1024, height: 768 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
    ];
    for (const shape of shapes) {
      for (const maxDensity of shape.deviceScaleFactor > 2 ? [3, 2] : [2]) {
        const { context, page } = await open(shape);
        try {
          await page.goto(server.url + `?scene=Game&start-ad=off${maxDensity === 2 ? "" : `&max-density=${maxDensity}`}`);
          await loaded(page);
          const welcome = await waitFor(page, "the welcome text", (els) => els.find((e) => e.text === "Welcome! Click the bottle to play!"));
          const density = Math.min(shape.deviceScaleFactor, maxDensity);
          const { buffer, box, fps } = await page.evaluate(() => new Promise((done) => {
            const canvas = document.getElementById("game");
            let frames = 0;
            const start = performance.now();
            const count = (now) => {
              frames++;
              if (now - start < 2000) requestAnimationFrame(count);
              else done({ buffer: [canvas.width, canvas.height], box: [canvas.clientWidth, canvas.clientHeight], fps: (frames * 1000) / (now - start) });
            };
            requestAnimationFrame(count);
          }));
          assert.deepEqual(buffer, box.map((side) => Math.round(side * density)), `the buffer at ${shape.name}, at most ${maxDensity}`);
          report(`${shape.name} at ${shape.deviceScaleFactor}x, buffer ${buffer.join(" x ")} (density ${density}): ` +
            `the sentence text ${(welcome.fontSize / density).toFixed(1)} CSS px, ${fps.toFixed(0)} frames a second`);
        } finally {
          await context.close();
        }
      }
    }
  });
});
});

// --- A phone held upright ------------------------------------------------------------------------

const phone = (width, height, deviceScaleFactor) => ({
  name: `${width}x${height}`, viewport: { width, height }, deviceScaleFactor, isMobile: true, hasTouch: true,
});
const PHONES = [phone(360, 640, 3), phone(390, 844, 3), phone(412, 915, 2.625), phone(915, 412, 2), phone(640, 360, 3)];

// Every control that takes a tap at least 48 x 48 CSS pixels and every text at least 16, on
// what the page drew last; `what` names the screen.
async function thumbSized(page, what) {
  const density = Math.min(page.shape.deviceScaleFactor, page.maxDensity || 2);
  const small = [];
  for (const e of await elements(page)) {
    const [, , w, h] = e.rect;
    const tappable = (e.kind === "button" || e.kind === "textarea") && e.texture !== "GUI/Skin/tap_area";
    if (tappable && Math.min(w, h) / density < 47.5) small.push(`${e.kind} "${e.text}" ${(w / density).toFixed(0)} x ${(h / density).toFixed(0)}`);
    if (e.text && e.fontSize / density < 15.9) small.push(`text "${e.text.slice(0, 30)}" at ${(e.fontSize / density).toFixed(1)} px`);
  }
  assert.deepEqual(small, [], `under a thumb's sizes on ${what} at ${page.shape.name}`);
}

// The canvas fills the page untransformed, and the game's screen is the page's shape.
async function upright(page) {
  const { width, height } = page.viewportSize();
  const laidOut = await corners(page, "#game");
  [[0, 0], [width, 0], [width, height], [0, height]].forEach((c, i) => near(laidOut[i], c, `the canvas's corner ${c}`));
  const transform = await page.evaluate(() => getComputedStyle(document.getElementById("stage")).transform);
  assert.equal(transform, "none", "no turned stage");
}

// The screens upright for docs/: every screen at 412 x 915, and the turn at 360 x 640 too.
async function uprightShot(page, what, turn = false) {
  if (!SCREENSHOTS) return;
  const { width, height } = page.viewportSize();
  if (!(width === 412 && height === 915) && !(turn && width === 360 && height === 640)) return;
  await frames(page);
  await page.screenshot({ path: join(SCREENSHOTS, `portrait-${width}x${height}-${what}.png`), scale: "css" });
}

// Customize on the title menu, once a rewarded video is ready.
async function tapCustomize(page) {
  await tap(page, await waitFor(page, "Customize, enabled", (els) => {
    const b = button("Customize")(els);
    return enabled(b) ? b : null;
  }));
}

// Lets the page draw a few frames at its new size.
const frames = (page) => page.evaluate(() => new Promise((done) => {
  let n = 3;
  const next = () => (--n ? requestAnimationFrame(next) : done());
  requestAnimationFrame(next);
}));

// The game of 12 players, its bottle tapped once `before` (called when the game is drawn) ran.
async function spinTwelve(page, before = async () => {}) {
  await page.addInitScript(() => {
    localStorage.setItem("vortello/ver", "f5");
    localStorage.setItem("vortello/People", "sYYYYYYYYYYYY");
  });
  await page.goto(server.url + "?scene=Game&start-ad=off&ad-interval=0");
  await loaded(page);
  await before();
  await tap(page, await waitFor(page, "the bottle", (els) => els.find((e) => e.texture === "GUI/Skin/tap_area")));
}

// After the tests that run side by side: six pages spinning at once would leave the others' waits
// short of time.
describe("the spin drawn apart from the game's canvas", () => {
  // The page as the browser shows it, then once the same frame is drawn again whole on the game's
  // canvas alone: the number of pixels of the two screenshots that differ, and the first of them;
  // those outside the turned layer's box (the first of them) and the mean difference inside it,
  // in levels. The game waits from the first frame on which `pauseWhen(arg)`, in the page, paused
  // it.
  async function shownAgainWhole(page, pauseWhen, arg) {
    await page.waitForFunction(pauseWhen, arg);
    try {
      const moving = await page.evaluate(() => window.vortelloMoving());
      // The turned layer's box in the screenshot's pixels, [left, top, right, bottom].
      const lifted = await page.evaluate(() => {
        const lifted = window.vortelloLifted();
        if (!lifted) return null;
        const [rotation, px, py] = lifted.turn;
        const [x, y, w, h] = lifted.dest;
        const cos = Math.cos((rotation * Math.PI) / 180), sin = Math.sin((rotation * Math.PI) / 180);
        const game = document.getElementById("game");
        const k = (devicePixelRatio * game.getBoundingClientRect().width) / game.width;
        const turned = ([cx, cy]) => [(px + cos * (cx - px) - sin * (cy - py)) * k, (py + sin * (cx - px) + cos * (cy - py)) * k];
        const corners = [[x, y], [x + w, y], [x, y + h], [x + w, y + h]].map(turned);
        const xs = corners.map((p) => p[0]), ys = corners.map((p) => p[1]);
        return { ...lifted, box: [Math.floor(Math.min(...xs)) - 1, Math.floor(Math.min(...ys)) - 1, Math.ceil(Math.max(...xs)) + 1, Math.ceil(Math.max(...ys)) + 1] };
      });
      const before = await page.screenshot();
      await page.evaluate(() => window.vortelloRedrawWhole(true));
      const after = await page.screenshot();
      const movingAfter = await page.evaluate(() => window.vortelloMoving());
      const liftedAfter = await page.evaluate(() => window.vortelloLifted());
      const differ = await page.evaluate(
        async ([a, b, box]) => {
          const pixels = async (base64) => {
            const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
            const picture = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
            const c = new OffscreenCanvas(picture.width, picture.height).getContext("2d");
            c.drawImage(picture, 0, 0);
            return c.getImageData(0, 0, picture.width, picture.height);
          };
          const [one, two] = [await pixels(a), await pixels(b)];
          const [left, top, right, bottom] = box || [0, 0, 0, 0];
          let count = 0, outside = 0, inside = 0, levels = 0;
          let first = null, firstOutside = null;
          for (let i = 0; i < one.data.length; i += 4) {
            const x = (i / 4) % one.width, y = Math.floor(i / 4 / one.width);
            const within = x >= left && x < right && y >= top && y < bottom;
            if (within) inside++;
            if (one.data[i] === two.data[i] && one.data[i + 1] === two.data[i + 1] && one.data[i + 2] === two.data[i + 2]) continue;
            const at = `(${x}, ${y}): ${one.data.slice(i, i + 3)} against ${two.data.slice(i, i + 3)}`;
            count++;
            first ??= at;
            if (within) {
              for (let j = 0; j < 3; j++) levels += Math.abs(one.data[i + j] - two.data[i + j]) / 3;
            } else {
              outside++;
              firstOutside ??= at;
            }
          }
          return { count, first, outside, firstOutside, meanInside: inside ? levels / inside : 0 };
        },
        [before.toString("base64"), after.toString("base64"), lifted && lifted.box]
      );
      return { moving, movingAfter, lifted, liftedAfter, ...differ };
    } finally {
      await page.evaluate(() => Module.resumeMainLoop());
    }
  }

  // The spin's end, once the page's test hook `gone` (vortelloLifted or vortelloMoving) shows
  // nothing: the page as it is drawn whole.
  async function endShownWhole(page, gone) {
    await waitFor(page, "the Dare button", button("Dare"), 20000);
    const { count, first } = await shownAgainWhole(page, (hook) => {
      if (window[hook]() !== null) return false;
      Module.pauseMainLoop();
      return true;
    }, gone);
    assert.equal(count, 0, `pixels of the page after the spin that differ from it drawn whole, the first at ${first}`);
  }

  // Upright at density 2 and sideways, and a 3x phone drawn at 2x, whose page the browser scales.
  const SPINNING = [
    PHONE,
    { name: "412x915@3", viewport: { width: 412, height: 915 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    { name: "915x412", viewport: { width: 915, height: 412 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  ];
  // The turned layer is drawn by the browser's own turn, which blends the bottle's pixels a
  // little otherwise than the canvas's: at most this many levels on average over its box (0.3 to
  // 2.3 at the angles measured, 5 to 6 with the bottle a pixel off).
  const TURNED_LEVELS = 4;

  for (const shape of SPINNING) {
    test(`a spin with the bottle on a layer of its own looks as the frame drawn whole (${shape.name})`, async () => {
      const { context, page } = await open(shape);
      try {
        await spinTwelve(page);
        const scaled = shape.deviceScaleFactor > 2;
        // Twice mid-spin, the game's canvas hidden behind its still copy (a scaled page at once).
        for (let i = 0; i < 2; i++) {
          await page.waitForTimeout(600);
          const shown = await shownAgainWhole(page, (any) => {
            const lifted = window.vortelloLifted();
            if (!lifted || (!any && !lifted.hidden)) return false;
            Module.pauseMainLoop();
            return true;
          }, scaled);
          assert.equal(shown.moving, null, "no small canvas while the bottle is on its layer");
          assert.equal(shown.liftedAfter, null, "a frame drawn whole draws the bottle on the game's canvas");
          assert.equal(shown.outside, 0, `pixels away from the bottle that differ from the frame drawn whole, the first at ${shown.firstOutside}`);
          assert.ok(shown.meanInside <= TURNED_LEVELS, `the bottle on its layer is ${shown.meanInside.toFixed(2)} levels off on average`);
        }
        // Its end: the bottle back on the game's canvas, as it is drawn whole.
        await endShownWhole(page, "vortelloLifted");
      } finally {
        await context.close();
      }
    });
  }

  // The bottle kept on the canvas, as where something is drawn over it: the small canvas. A scaled
  // page keeps one canvas: scaled on their own, two canvases would meet a few levels off.
  for (const shape of SPINNING) {
    test(`a spin on a small canvas of its own shows the frame drawn whole (${shape.name})`, async () => {
      const { context, page } = await open(shape);
      try {
        await spinTwelve(page, () => page.evaluate(() => window.vortelloLifting(false)));
        const scaled = shape.deviceScaleFactor > 2;
        // Twice mid-spin, the game's canvas hidden behind its still copy.
        for (let i = 0; i < 2; i++) {
          await page.waitForTimeout(600);
          // A scaled page at once, else once the game's canvas hides.
          const { moving, movingAfter, count, first } = await shownAgainWhole(page, (any) => {
            if (!any && !window.vortelloMoving()?.hidden) return false;
            Module.pauseMainLoop();
            return true;
          }, scaled);
          if (scaled) assert.equal(moving, null, "a scaled page spins on one canvas");
          else assert.ok(moving?.hidden, "the small canvas shows, over the still copy");
          assert.equal(movingAfter, null, "a frame drawn whole goes without the small canvas");
          assert.equal(count, 0, `pixels of the page that differ from the frame drawn whole, the first at ${first}`);
        }
        // Its end: the small canvas gone, what it showed kept.
        await endShownWhole(page, "vortelloMoving");
      } finally {
        await context.close();
      }
    });
  }
});

describe("a phone held upright", { concurrency: true }, () => {
  for (const shape of PHONES) {
    test(`at ${shape.name}: upright, the ring whole and clear of the box, every screen thumb-sized`, async () => {
      const { context, page } = await open(shape);
      try {
        await page.goto(server.url + "?start-ad=off");
        await loaded(page);
        await waitScene(page, "Main Menu");
        await upright(page);
        await waitFor(page, "the title menu", button("Play"));
        await thumbSized(page, "the title menu");
        await uprightShot(page, "title");
        await tapButton(page, "Credits");
        await waitFor(page, "the credits", (els) => els.find((e) => e.text === "Credits" && e.kind === "label"));
        await thumbSized(page, "the credits");
        await uprightShot(page, "credits");
        await tapButton(page, "Exit");
        await tapButton(page, "Play");
        await waitFor(page, "the context choice", button("Friends"));
        await thumbSized(page, "the context choice with the packs");
        await uprightShot(page, "context");
        await tapButton(page, "Spicy");
        await waitFor(page, "the adults-only question", button("No"));
        await thumbSized(page, "the adults-only question");
        await uprightShot(page, "adults");
        await tapButton(page, "No");
        await tapButton(page, "Friends");
        await waitFor(page, "the player choice", button("Names"));
        await thumbSized(page, "the player choice");
        await tapButton(page, "Everyone once");
        await page.waitForFunction(() => localStorage.getItem("vortello/Everyone Once") !== null);
        await thumbSized(page, "the player choice, everyone once");
        await uprightShot(page, "players");
        await tapButton(page, "Names");
        await waitFor(page, "the names window", button("Done"));
        await thumbSized(page, "the names window");
        await tap(page, await waitFor(page, "a name field", (els) => els.find((e) => e.kind === "textarea")));
        await page.keyboard.type("Sam");
        await waitFor(page, "the typed name", (els) => els.find((e) => e.kind === "textarea" && e.text === "Sam"));
        await page.evaluate(() => document.getElementById("typing").blur());
        await uprightShot(page, "names");
        await tapButton(page, "Done");
        await tapButton(page, "Start >");
        await waitScene(page, "Game");
        const bottle = await waitFor(page, "the bottle", (els) => els.find((e) => e.texture === "GUI/Skin/tap_area"));
        await uprightShot(page, "welcome", true);
        await tap(page, bottle);
        await page.waitForTimeout(700);
        await uprightShot(page, "spinning", true);
        await waitFor(page, "the Dare button", button("Dare"), 12000);
        await thumbSized(page, "the choice of dare or truth");
        await uprightShot(page, "choosing", true);
        await tapButton(page, "Dare");
        await waitFor(page, "a dare", (els) => els.find((e) => e.kind === "label" && ENGLISH_DARES.includes(e.text)));
        await thumbSized(page, "a dare");
        await uprightShot(page, "showing", true);
        await tapButton(page, "Timer");
        await waitFor(page, "the timer counting", (els) => els.find((e) => e.kind === "button" && /^\d:\d\d$/.test(e.text)));
        await thumbSized(page, "a dare, its timer counting");
        await uprightShot(page, "timer", true);
        const els = await elements(page);
        const [w, h] = await page.evaluate(() => [document.getElementById("game").width, document.getElementById("game").height]);
        const ring = avatars(els);
        assert.ok(ring.length >= 2);
        for (const { rect: [x, y, side] } of ring) assert.ok(x >= 0 && y >= 0 && x + side <= w && y + side <= h, `an avatar inside the screen`);
        if (h > w) {
          const box = els.find((e) => e.kind === "box" && e.texture === "GUI/Skin/box");
          assert.ok(box, "the sentence box");
          const bottom = Math.max(...ring.map(({ rect: [, y, , side] }) => y + side));
          assert.ok(box.rect[1] >= bottom, `the box at ${box.rect[1]} under the ring, which ends at ${bottom}`);
        }
        await tapButton(page, "Another one");
        await thumbSized(page, "another dare");
      } finally {
        await context.close();
      }
    });
  }

  test("with the keyboard up the editor's field and SAVE stay in view, and Enter saves", async () => {
    const shape = phone(412, 915, 2.625);
    const { context, page } = await open(shape);
    try {
      await page.goto(server.url + "?ad-length=2&ad-ready=0.2");
      await loaded(page);
      await waitScene(page, "Main Menu");
      await tapCustomize(page);
      await waitFor(page, "the invitation", button("YES"));
      await uprightShot(page, "invitation");
      await tapButton(page, "YES");
      await waitFor(page, "the house video", (els) => els.some((e) => e.text.startsWith("Video ends in")), 8000);
      await thumbSized(page, "the house video");
      await uprightShot(page, "video");
      await videoToItsEnd(page);
      await thumbSized(page, "the editor");
      await tap(page, await waitFor(page, "the editor's text area", (els) => els.find((e) => e.kind === "textarea")));
      assert.equal(await page.evaluate(() => document.activeElement.id), "typing");
      assert.equal(await page.evaluate(() => document.getElementById("typing").getAttribute("enterkeyhint")), "done");
      // The keyboard takes the lower 45 % of the page: the visual viewport shrinks, as on a phone.
      const visible = Math.round(shape.viewport.height * 0.55);
      await page.evaluate((height) => {
        Object.defineProperty(window.visualViewport, "height", { configurable: true, get: () => height });
        window.visualViewport.dispatchEvent(new Event("resize"));
      }, visible);
      await frames(page);
      const density = Math.min(shape.deviceScaleFactor, 2);
      const field = await waitFor(page, "the field laid out in the visible part", (els) => {
        const f = els.find((e) => e.kind === "textarea");
        return f && f.rect[1] + f.rect[3] <= visible * density ? f : null;
      });
      const save = button("SAVE NEW DARE")(await elements(page));
      assert.ok(save && save.rect[1] + save.rect[3] <= visible * density, "SAVE inside the visible part");
      assert.ok(field.rect[1] >= 0);
      await page.keyboard.type("Sing a song upright");
      await waitFor(page, "the typed dare", (els) => els.find((e) => e.kind === "textarea" && e.text === "Sing a song upright"));
      await uprightShot(page, "editor-keyboard");
      await page.keyboard.press("Enter");
      await waitFor(page, "the dare saved by Enter", button("1) Sing a song upright"));
      // The keyboard closes: the stage takes the whole page again.
      await page.evaluate(() => {
        delete window.visualViewport.height;
        document.getElementById("typing").blur();
      });
      await frames(page);
      const height = await page.evaluate(() => document.getElementById("game").height);
      assert.equal(height, Math.round(shape.viewport.height * density), "the whole page again");
      await uprightShot(page, "editor");
      await tapButton(page, "1) Sing a song upright");
      await waitFor(page, "the delete question", button("NO"));
      await thumbSized(page, "the delete question");
      await uprightShot(page, "delete");
      await tapButton(page, "YES");
      await waitFor(page, "Undo", button("Undo"));
      await thumbSized(page, "the editor with Undo");
      await uprightShot(page, "editor-undo");
      await tapButton(page, "Undo");
      await waitFor(page, "the dare back", button("1) Sing a song upright"));
      await tapButton(page, "Share");
      // Its buttons laid out from the frame after the tap.
      await waitFor(page, "the share screen", (els) => els.find((e) => e.kind === "button" && e.text === "Send link" && e.rect[2] > 0));
      await thumbSized(page, "the share screen");
      await uprightShot(page, "share");
      await tapButton(page, "Close");
      const lists = "Dares\nSing a song backwards\n\nTruths\nWhat is your oldest memory?\n";
      const fragment = "#share=1." + deflateSync(Buffer.from(lists, "utf8"), { level: 9 }).toString("base64url");
      await page.evaluate((f) => (location.hash = f), fragment);
      await waitFor(page, "the import question", (els) => els.find((e) => e.text === "Add 1 dare and 1 truth to your lists?"));
      await thumbSized(page, "the import question");
      await uprightShot(page, "import");
      await tapButton(page, "NO");
    } finally {
      await context.close();
    }
  });

  test("a turn, a name and a sentence upright, then the phone turned: nothing lost", async () => {
    const { context, page } = await open(phone(412, 915, 2));
    try {
      await page.goto(server.url + QUICK_VIDEO + "&start-ad=off");
      await loaded(page);
      await waitScene(page, "Main Menu");
      await tapCustomize(page);
      await tapButton(page, "YES");
      await videoToItsEnd(page);
      await tap(page, await waitFor(page, "the editor's text area", (els) => els.find((e) => e.kind === "textarea")));
      await page.keyboard.type("Hum a tune");
      await tapButton(page, "SAVE NEW DARE");
      await waitFor(page, "the saved dare", button("1) Hum a tune"));
      await page.setViewportSize({ width: 915, height: 412 });
      await frames(page);
      await waitFor(page, "the saved dare, sideways", button("1) Hum a tune"));
      await page.setViewportSize({ width: 412, height: 915 });
      await frames(page);
      await tapButton(page, "Exit");
      await tapButton(page, "Play");
      await tapButton(page, "Friends");
      await tapButton(page, "Names");
      await tap(page, await waitFor(page, "a name field", (els) => els.find((e) => e.kind === "textarea")));
      await page.keyboard.type("Sam");
      await waitFor(page, "the typed name", (els) => els.find((e) => e.kind === "textarea" && e.text === "Sam"));
      await page.setViewportSize({ width: 915, height: 412 });
      await frames(page);
      await waitFor(page, "the typed name, sideways", (els) => els.find((e) => e.kind === "textarea" && e.text === "Sam"));
      await tapButton(page, "Done");
      await tapButton(page, "Start >");
      await waitScene(page, "Game");
      await page.setViewportSize({ width: 412, height: 915 });
      await frames(page);
      const bottle = await waitFor(page, "the bottle", (els) => els.find((e) => e.texture === "GUI/Skin/tap_area"));
      await tap(page, bottle);
      await page.waitForTimeout(1000);
      // Turned mid-spin: the spin goes on and ends on the Dare button.
      await page.setViewportSize({ width: 915, height: 412 });
      await frames(page);
      await tapButton(page, "Dare");
      await waitFor(page, "a dare, sideways", (els) => els.find((e) => e.kind === "label" && ENGLISH_DARES.includes(e.text)));
      assert.equal(await page.evaluate(() => localStorage.getItem("vortello/Dares")), "sHum a tune", "stored as a string");
      assert.match(await page.evaluate(() => localStorage.getItem("vortello/Player Names")), /^sSam\|/);
    } finally {
      await context.close();
    }
  });
});

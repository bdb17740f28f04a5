// The game in a browser, played by taps as a person would: Debian's chromium, driven by
// playwright-core, on the page that tools/web builds (build-web/web). What the game drew is
// read through the page's test hook, the same JSON lines as the scripted runner's `dump`.
//
//   tools/web --build-only && (cd tests/web && npm ci && npm test)
// VORTELLO_WEB_DIR names another built page; VORTELLO_SCREENSHOTS a folder for the phone's
// screenshots (docs/ for the README).
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { accessSync, constants, readFileSync } from "node:fs";
import { delimiter, dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { serve } from "../../web/serve.mjs";

const HERE = dirname(fileURLToPath(import.meta.url));
const ROOT = resolve(HERE, "../..");
const WEB_DIR = resolve(process.env.VORTELLO_WEB_DIR || join(ROOT, "build-web/web"));
const SCREENSHOTS = process.env.VORTELLO_SCREENSHOTS ? resolve(process.env.VORTELLO_SCREENSHOTS) : null;
const ENGLISH_DARES = readFileSync(join(ROOT, "src/data/sentences/en/dares.txt"), "utf8").split("\n").filter(Boolean);
const NO_REPEAT_KEY = "vortello/Friends Dares to hide ENG";

const PHONE = { name: "412x915", viewport: { width: 412, height: 915 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const DESKTOP = { name: "1280x720", viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1, isMobile: false, hasTouch: false };

// --- The browser and the page ------------------------------------------------------------------

function chromiumOnPath() {
  for (const dir of (process.env.PATH || "").split(delimiter)) {
    const file = join(dir, "chromium");
    try {
      accessSync(file, constants.X_OK);
      return file;
    } catch {
      // not here
    }
  }
  throw new Error("chromium is not on PATH: run tools/setup (it installs Debian's chromium)");
}

let browser;
let server;

before(async () => {
  accessSync(join(WEB_DIR, "vortello.wasm"));
  server = await serve(WEB_DIR);
  const args = [
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
  ];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  browser = await chromium.launch({ executablePath: chromiumOnPath(), headless: true, args });
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// A fresh browser profile of this shape: empty local storage, no service worker yet.
async function open(shape) {
  const { name, ...options } = shape;
  const context = await browser.newContext({ ...options, locale: "en-US" });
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

async function waitScene(page, name, timeout = 15000) {
  await page.waitForFunction((n) => window.vortelloScene() === n, name, { timeout });
}

const button = (text) => (els) => els.find((e) => e.kind === "button" && e.text === text);
const avatars = (els) => els.filter((e) => /^Models\/Sprites\/\d+$/.test(e.texture));
const enabled = (e) => e && e.color[0] === 1 && e.color[1] === 1 && e.color[2] === 1;

// Where a point of the canvas, in its pixels as the dump gives them, is on the page, in CSS
// pixels. A page taller than wide shows the canvas turned a quarter clockwise: its left edge
// along the top of the page, its top edge along the right.
function onPage(page, [x, y]) {
  const ratio = page.shape.deviceScaleFactor;
  const { width, height } = page.viewportSize();
  return height > width ? [width - y / ratio, x / ratio] : [x / ratio, y / ratio];
}

// The corners of an element's box as the page lays it out, turns included, in CSS pixels: its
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
  // It spins for 5.5 to 8 seconds.
  const dare = await waitFor(page, "the Dare button", button("Dare"), 12000);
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
  test("the game sees a landscape screen with the whole ring, and follows a rotation", async () => {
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
        assert.deepEqual(screen, [Math.max(width, height) * ratio, Math.min(width, height) * ratio], `a landscape screen ${at}`);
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

describe("the editor", () => {
  test("a custom dare typed after the house video is there after a reload", async () => {
    const { context, page } = await open(PHONE);
    const sentence = "Sing a song à la française!";
    try {
      await page.goto(server.url);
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
      // Turned with the game, so that it reads upright on the phone held sideways.
      const [topLeft] = await corners(page, "#goodbye");
      near(topLeft, [PHONE.viewport.width, 0], "the goodbye screen's top left corner");
    } finally {
      await context.close();
    }
  });
});

describe("bad local storage", () => {
  test("a damaged entry and a full storage: one line each, and the game plays on", async () => {
    const { context, page } = await open(PHONE);
    try {
      await page.goto(server.url);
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

// Frames a second of the page on the screens a group sits at, on a phone of density 2 upright and
// sideways, with the processor at full speed and slowed 4 x (chromium's CPU throttling, as
// page-speed tools model a mid-range phone), no GPU: the title menu, the player choice, the editor
// with 20 saved dares and the game spinning with 12 players. Also the renderer's busy time per
// second (chromium's TaskDuration) on each still screen, and during the spin while its frames are
// counted. measure.mjs --fps prints them.

// The store of a returning group: 12 players, the built-in sentences, 20 dares of their own.
const DARES = Array.from({ length: 20 }, (_, i) => `Sing the chorus of song number ${i + 1} while hopping on one foot`);
const STORE = {
  "vortello/ver": "f5",
  "vortello/People": "sYYYYYYYYYYYY",
  "vortello/Context": "i1",
  "vortello/Dares": "s" + DARES.join("|"),
};

export const SHAPES = [
  { name: "412x915", viewport: { width: 412, height: 915 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  { name: "915x412", viewport: { width: 915, height: 412 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
];
export const SCREENS = ["title", "players", "editor", "spin"];
const SECONDS = 3;

async function elements(page) {
  const lines = await page.evaluate(() => (window.vortelloDump ? window.vortelloDump() : ""));
  return lines.split("\n").filter(Boolean).map((line) => JSON.parse(line));
}

async function find(page, what, test, timeout = 30000) {
  const end = Date.now() + timeout;
  for (;;) {
    const found = (await elements(page)).find(test);
    if (found) return found;
    if (Date.now() > end) throw new Error(`no ${what} on the page`);
    await page.waitForTimeout(50);
  }
}

// A tap on the middle of an element, from the canvas's pixels to the page's: a page taller than
// wide may show the canvas turned a quarter clockwise.
async function tap(page, element) {
  const [x, y, w, h] = element.rect;
  const [px, py] = await page.evaluate(
    ([cx, cy]) => {
      const canvas = document.getElementById("game");
      const box = canvas.getBoundingClientRect();
      const turned = box.width < box.height && canvas.width > canvas.height;
      const scale = (turned ? box.height : box.width) / canvas.width;
      return turned ? [box.right - cy * scale, box.top + cx * scale] : [box.left + cx * scale, box.top + cy * scale];
    },
    [x + w / 2, y + h / 2]
  );
  await page.touchscreen.tap(px, py);
}

const button = (text) => (e) => e.kind === "button" && e.text === text;

// Animation frames the page ran a second, over SECONDS.
async function framesPerSecond(page) {
  return page.evaluate(
    (seconds) =>
      new Promise((done) => {
        let frames = 0;
        const start = performance.now();
        const step = (now) => {
          frames++;
          if (now - start < seconds * 1000) requestAnimationFrame(step);
          else done((frames * 1000) / (now - start));
        };
        requestAnimationFrame(step);
      }),
    SECONDS
  );
}

// The renderer's busy seconds so far (chromium's TaskDuration).
const taskSeconds = async (cdp) => (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;

// The renderer's busy seconds a second of the wall clock, over SECONDS.
async function busy(cdp, page) {
  const task = () => taskSeconds(cdp);
  const before = await task();
  const start = Date.now();
  await page.waitForTimeout(SECONDS * 1000);
  return (await task() - before) / ((Date.now() - start) / 1000);
}

// Opens `screen` in a fresh profile of `shape` and returns { fps, busy } with the processor slowed
// `throttle` times.
async function measureScreen(browser, url, shape, screen, throttle) {
  const { name, ...options } = shape;
  const context = await browser.newContext({ ...options, locale: "en-US" });
  await context.addInitScript((store) => {
    for (const [key, value] of Object.entries(store)) localStorage.setItem(key, value);
  }, STORE);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  try {
    const query = screen === "spin" ? "?scene=Game&start-ad=off&ad-interval=0" : "?scene=Main%20Menu&ad-length=0.5&ad-ready=0.2";
    await page.goto(url + query);
    if (screen === "spin") {
      await tap(page, await find(page, "bottle", (e) => e.kind === "button" && e.texture === "GUI/Skin/tap_area"));
    } else {
      await find(page, "Play button", button("Play"));
      if (screen === "players") {
        await tap(page, await find(page, "Play button", button("Play")));
        await tap(page, await find(page, "Friends button", button("Friends")));
        await find(page, "Start button", button("Start >"));
      } else if (screen === "editor") {
        const enabled = (e) => button("Customize")(e) && e.color[0] === 1 && e.color[1] === 1 && e.color[2] === 1;
        await tap(page, await find(page, "Customize, enabled", enabled));
        await tap(page, await find(page, "YES button", button("YES")));
        await find(page, "the editor's list", button(`1) ${DARES[0]}`));
      }
    }
    await page.waitForTimeout(500);
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: throttle });
    await cdp.send("Performance.enable");
    // The spin moves while its frames are counted: its busy time is read over the same seconds.
    const [before, start] = [await taskSeconds(cdp), Date.now()];
    const fps = await framesPerSecond(page);
    const moving = ((await taskSeconds(cdp)) - before) / ((Date.now() - start) / 1000);
    return { fps, busy: screen === "spin" ? moving : await busy(cdp, page) };
  } finally {
    await cdp.detach().catch(() => {});
    await context.close();
  }
}

// Every screen at both shapes and both speeds, `runs` times; the medians, one line each.
export async function frameRates(browser, url, runs, report) {
  const median = (values) => {
    const v = values.filter((x) => x !== null).sort((a, b) => a - b);
    return v.length ? v[Math.floor(v.length / 2)] : null;
  };
  for (const shape of SHAPES) {
    for (const throttle of [1, 4]) {
      for (const screen of SCREENS) {
        const got = [];
        for (let i = 0; i < runs; i++) got.push(await measureScreen(browser, url, shape, screen, throttle));
        const fps = median(got.map((g) => g.fps));
        const still = median(got.map((g) => g.busy));
        report(
          `${shape.name} density 2, CPU ${throttle}x, ${screen}: ${fps.toFixed(1)} frames/s` +
            `, renderer busy ${still.toFixed(3)} s/s`
        );
      }
    }
  }
}

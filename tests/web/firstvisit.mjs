// A cold first visit of a phone on a slow 4G network (chromium's own throttling): when the
// page's splash was painted, when the game drew its first frame, when the title menu took taps,
// and what crossed the network. The browser test asserts the order of these events; measure.mjs
// prints them over several runs.

// Slow 4G as the phone profiles give it: 1.6 Mbit/s down, 750 kbit/s up, 150 ms round trip.
export const SLOW_4G = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };

export const PHONE = { name: "412x915", viewport: { width: 412, height: 915 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

// Opens `url` in a fresh profile of `context` on the slow network and returns the figures (times
// in ms after navigation start, bytes as the server sent them: `sent` is its list of answers,
// { path, status, bytes }) with the page, still open.
export async function firstVisit(context, url, sent) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Network.enable");
  await cdp.send("Network.emulateNetworkConditions", SLOW_4G);
  const from = sent.length;
  await page.goto(url, { waitUntil: "commit" });
  // The title menu takes taps once its Play button is drawn.
  await page.waitForFunction(
    () =>
      window.vortelloScene && window.vortelloScene() === "Main Menu" &&
      window.vortelloDump().split("\n").some((l) => l.includes('"kind":"button"') && l.includes('"text":"Play"')),
    null,
    { timeout: 60000, polling: 20 }
  );
  const menu = await page.evaluate(() => performance.now());
  // The offline cache is full once the service worker controls the page; then the network
  // quietens.
  await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller !== null, null, { timeout: 60000 });
  for (let quiet = 0, last = -1; quiet < 10; ) {
    await page.waitForTimeout(100);
    quiet = sent.length === last ? quiet + 1 : 0;
    last = sent.length;
  }
  const timing = await page.evaluate(() => {
    const paint = performance.getEntriesByName("first-contentful-paint")[0];
    const splash = document.getElementById("splash");
    const frame = window.vortelloFirstFrame();
    const entries = [...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")];
    const resources = entries.map((e) => ({
      path: new URL(e.name).pathname,
      responseStart: e.responseStart,
      responseEnd: e.responseEnd,
      transferSize: e.transferSize,
    }));
    return { splash: splash && paint ? paint.startTime : null, frame, resources };
  });
  const mine = sent.slice(from);
  const firstVisitBytes = mine.reduce((a, s) => a + s.bytes, 0);
  const beforeFrame = timing.resources.filter((r) => r.responseEnd <= timing.frame).reduce((a, r) => a + r.transferSize, 0);
  // Each distinct file's size once, as served.
  const distinct = new Map();
  for (const s of mine) if (s.status === 200) distinct.set(s.path, s.bytes);
  await cdp.detach();
  return {
    page,
    splash: timing.splash,
    frame: timing.frame,
    menu,
    beforeFrame,
    firstVisitBytes,
    distinctBytes: [...distinct.values()].reduce((a, b) => a + b, 0),
    resources: timing.resources,
    requests: mine,
  };
}

export function describeVisit(v) {
  const ms = (t) => (t === null ? "none" : `${(t / 1000).toFixed(2)} s`);
  return `HTML splash ${ms(v.splash)}, first frame ${ms(v.frame)}, title menu tappable ${ms(v.menu)}; ` +
    `${(v.beforeFrame / 1024).toFixed(0)} KiB before the first frame, ${(v.firstVisitBytes / 1024).toFixed(0)} KiB in the whole first visit`;
}

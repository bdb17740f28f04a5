// Cold first visits of a phone on slow 4G, several in a row, with the median of each figure:
//   node measure.mjs [--runs N] [--server FILE] [--fps] [DIR]
// With --fps: the frames a second of the screens a group sits at instead (framerate.mjs).
// DIR is a built page (build-web/web by default); FILE a module exporting serve(root) (the page's
// own server by default), so that an older build can be measured as it was served.
import { ServerResponse } from "node:http";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { describeVisit, firstVisit, PHONE } from "./firstvisit.mjs";
import { launch } from "./browser.mjs";
import { frameRates } from "./framerate.mjs";

// What this process's HTTP server sends, whichever it is: one entry an answer, with its path,
// status and body bytes.
const sent = [];
const { write, end } = ServerResponse.prototype;
const size = (chunk) => (!chunk || typeof chunk === "function" ? 0 : typeof chunk === "string" ? Buffer.byteLength(chunk) : chunk.length);
ServerResponse.prototype.write = function (chunk, ...rest) {
  this.bodyBytes = (this.bodyBytes || 0) + size(chunk);
  return write.call(this, chunk, ...rest);
};
ServerResponse.prototype.end = function (chunk, ...rest) {
  const bytes = (this.bodyBytes || 0) + size(chunk);
  const path = this.req ? new URL(this.req.url, "http://localhost").pathname : "?";
  sent.push({ path, status: this.statusCode, bytes });
  return end.call(this, chunk, ...rest);
};

const HERE = dirname(fileURLToPath(import.meta.url));
const args = process.argv.slice(2);
let runs = 5;
let serverFile = join(HERE, "../../web/serve.mjs");
let dir = join(HERE, "../../build-web/web");
let fps = false;
while (args.length) {
  const a = args.shift();
  if (a === "--runs") runs = Number(args.shift());
  else if (a === "--server") serverFile = resolve(args.shift());
  else if (a === "--fps") fps = true;
  else dir = resolve(a);
}
const { serve } = await import(pathToFileURL(serverFile).href);
const server = await serve(dir);
const browser = await launch();
const median = (values) => {
  const v = values.filter((x) => x !== null).sort((a, b) => a - b);
  return v.length ? v[Math.floor(v.length / 2)] : null;
};
const visits = [];
if (fps) {
  try {
    await frameRates(browser, server.url, runs, (line) => console.log(line));
  } finally {
    await browser.close();
    await server.close();
  }
  process.exit(0);
}
try {
  for (let i = 0; i < runs; i++) {
    const { name, ...options } = PHONE;
    const context = await browser.newContext({ ...options, locale: "en-US" });
    const visit = await firstVisit(context, server.url, sent);
    console.log(`run ${i + 1}: ${describeVisit(visit)}`);
    visits.push(visit);
    await context.close();
  }
} finally {
  await browser.close();
  await server.close();
}
const keys = ["splash", "frame", "menu", "beforeFrame", "firstVisitBytes", "distinctBytes"];
const med = Object.fromEntries(keys.map((k) => [k, median(visits.map((v) => v[k]))]));
console.log(`median of ${runs}: ${describeVisit(med)}; distinct files ${(med.distinctBytes / 1024).toFixed(0)} KiB`);

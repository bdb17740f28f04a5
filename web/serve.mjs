// Serves the built page (build-web/web) as a real site would: the precompressed copies that
// web/make_page.py wrote (.br, .gz) to browsers that take them, files named by their content
// kept for a year, the page, the service worker and the rest revalidated at each use (ETag).
// tools/web runs it; the browser test imports serve().
//
//   node web/serve.mjs [--port N] [--host ADDRESS] DIR
import { createServer } from "node:http";
import { readFile, realpath, stat } from "node:fs/promises";
import { createHash } from "node:crypto";
import { extname, join, normalize, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".wasm": "application/wasm",
  ".png": "image/png",
  ".webp": "image/webp",
  ".mp3": "audio/mpeg",
  ".woff2": "font/woff2",
  ".copyright": "text/plain; charset=utf-8",
};
// The names web/make_page.py gives: the content's hash before the extension.
const NAMED = /\.[0-9a-f]{12}\.[a-z0-9]+$/;
const YEAR = 365 * 24 * 3600;

// The encodings a request accepts (q=0 refuses one).
function accepts(request, encoding) {
  return (request.headers["accept-encoding"] || "").split(",").some((part) => {
    const [name, ...params] = part.trim().split(";");
    const q = params.find((p) => p.trim().startsWith("q="));
    return name.trim() === encoding && !(q && Number(q.trim().slice(2)) === 0);
  });
}

// The file's bytes, or null when it is not there, not a file, or (its links resolved) not inside
// the folder `realRoot`: a link out of the page's folder serves nothing.
async function readIfThere(file, realRoot) {
  try {
    const real = await realpath(file);
    if (real !== realRoot && !real.startsWith(realRoot + sep)) return null;
    const info = await stat(real);
    return info.isFile() ? await readFile(real) : null;
  } catch {
    return null;
  }
}

// The request handler for the page's folder `root`; `onResponse(path, status, bytes)` hears of
// every answer.
export function handler(root, onResponse = () => {}) {
  root = resolve(root);
  // The folder's own real path, once: the folder itself may be reached through a link.
  let realRoot = null;
  return async (request, response) => {
    realRoot = realRoot || (await realpath(root).catch(() => root));
    const answer = (status, headers, body) => {
      response.writeHead(status, headers);
      response.end(request.method === "HEAD" ? undefined : body);
      onResponse(path, status, body ? body.length : 0);
    };
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    } catch {
      path = request.url;
      answer(400, {});
      return;
    }
    if (request.method !== "GET" && request.method !== "HEAD") {
      answer(405, { Allow: "GET, HEAD" });
      return;
    }
    const file = normalize(join(root, path.endsWith("/") ? path + "index.html" : path));
    // Nothing outside the page's folder.
    if (file !== root && !file.startsWith(root + sep)) {
      answer(403, {});
      return;
    }
    const plain = await readIfThere(file, realRoot);
    if (!plain) {
      answer(404, { "Content-Type": "text/plain; charset=utf-8" }, Buffer.from("Not found\n"));
      return;
    }
    const headers = {
      "Content-Type": TYPES[extname(file)] || "application/octet-stream",
      "Cache-Control": NAMED.test(file) ? `public, max-age=${YEAR}, immutable` : "no-cache",
      "X-Content-Type-Options": "nosniff",
    };
    let body = plain;
    let tag = createHash("sha256").update(plain).digest("base64url").slice(0, 22);
    for (const [encoding, suffix] of [["br", ".br"], ["gzip", ".gz"]]) {
      const packed = accepts(request, encoding) ? await readIfThere(file + suffix, realRoot) : null;
      if (packed) {
        body = packed;
        headers["Content-Encoding"] = encoding;
        tag += "-" + encoding;
        break;
      }
    }
    headers.Vary = "Accept-Encoding";
    headers.ETag = `"${tag}"`;
    if ((request.headers["if-none-match"] || "").split(",").some((t) => t.trim() === headers.ETag)) {
      delete headers["Content-Type"];
      answer(304, headers);
      return;
    }
    headers["Content-Length"] = body.length;
    answer(200, headers, body);
  };
}

// Serves `root` on `host` (loopback by default) at `port` (a free one by default); resolves to
// { url, requests, close }, `requests` holding { path, status, bytes } of every answer.
export function serve(root, { port = 0, host = "127.0.0.1" } = {}) {
  const requests = [];
  const server = createServer(handler(root, (path, status, bytes) => requests.push({ path, status, bytes })));
  return new Promise((done, failed) => {
    server.on("error", failed);
    server.listen(port, host, () => {
      const address = server.address();
      done({
        url: `http://${host === "0.0.0.0" ? "127.0.0.1" : host}:${address.port}/`,
        requests,
        close: () => new Promise((closed) => server.close(closed)),
      });
    });
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  let port = 8080;
  let host = "0.0.0.0";
  let root = null;
  while (args.length) {
    const a = args.shift();
    if (a === "--port") port = Number(args.shift());
    else if (a === "--host") host = args.shift();
    else root = a;
  }
  if (!root || !Number.isInteger(port)) {
    console.error("usage: node web/serve.mjs [--port N] [--host ADDRESS] DIR");
    process.exit(2);
  }
  await serve(root, { port, host });
}

// The page's server and symbolic links: what a link inside its folder points to outside of it
// (a file, a folder, a system file) is not served; a link that stays inside is.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { serve } from "../../web/serve.mjs";

let folder;
let server;

before(async () => {
  folder = mkdtempSync(join(tmpdir(), "vortello-serve-"));
  const page = join(folder, "page");
  const outside = join(folder, "outside");
  mkdirSync(join(page, "inner"), { recursive: true });
  mkdirSync(outside);
  writeFileSync(join(page, "index.html"), "<p>page</p>");
  writeFileSync(join(page, "inner", "kept.txt"), "kept");
  writeFileSync(join(outside, "secret.txt"), "secret");
  symlinkSync(join(outside, "secret.txt"), join(page, "linked.txt"));
  symlinkSync(outside, join(page, "linked-folder"));
  symlinkSync("/etc/passwd", join(page, "passwd"));
  symlinkSync(join(page, "inner", "kept.txt"), join(page, "inside.txt"));
  // A precompressed copy that leads out of the folder is not served either.
  writeFileSync(join(page, "plain.js"), "plain");
  symlinkSync(join(outside, "secret.txt"), join(page, "plain.js.gz"));
  server = await serve(page);
});

after(async () => {
  await server.close();
  rmSync(folder, { recursive: true, force: true });
});

const get = async (path, headers = {}) => {
  const response = await fetch(new URL(path, server.url), { headers });
  return { status: response.status, body: await response.text() };
};

test("links out of the folder are refused as absent", async () => {
  for (const path of ["linked.txt", "linked-folder/secret.txt", "passwd"]) {
    const { status, body } = await get(path);
    assert.equal(status, 404, path);
    assert.doesNotMatch(body, /secret|root:/, path);
  }
});

test("the folder's own files and links that stay inside are served", async () => {
  assert.deepEqual(await get("index.html"), { status: 200, body: "<p>page</p>" });
  assert.deepEqual(await get("inside.txt"), { status: 200, body: "kept" });
  assert.deepEqual(await get("plain.js", { "Accept-Encoding": "gzip" }), { status: 200, body: "plain" });
});

// Debian's chromium, headless, driven by playwright-core: found on PATH (or VORTELLO_CHROMIUM).
import { accessSync, constants } from "node:fs";
import { delimiter, join } from "node:path";
import { chromium } from "playwright-core";

function chromiumOnPath() {
  if (process.env.VORTELLO_CHROMIUM) return process.env.VORTELLO_CHROMIUM;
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

export function launch() {
  const args = [
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
  ];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  return chromium.launch({ executablePath: chromiumOnPath(), headless: true, args });
}

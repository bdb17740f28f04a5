#!/usr/bin/env bash
# The installed game's start against the build tree's: each program started under SDL's offscreen
# driver for its first frame (the splash), then ended; both timed by hyperfine in one run.
#   bench/installed_start.sh [BUILD]      (BUILD defaults to build/; installs it into a temporary
#                                          prefix first)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
work=$(mktemp -d "${TMPDIR:-/tmp}/vortello-start.XXXXXX")
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/usr" >/dev/null
printf 'frames 1\n' >"$work/first-frame.txt"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
run="--size 1280x720 --data-dir $work/prefs --script $work/first-frame.txt"
# Started from another folder, as from the app menu.
cd "$work"
hyperfine --warmup 3 --runs "${RUNS:-30}" --export-json "$work/start.json" \
  -n "build tree" "$OLDPWD/$build/vortello $run" -n installed "$work/usr/bin/vortello $run"
python3 - "$work/start.json" <<'PY'
import json, statistics, sys
results = {r["command"]: r["times"] for r in json.load(open(sys.argv[1]))["results"]}
build, installed = (statistics.median(results[k]) * 1000 for k in ("build tree", "installed"))
print(f"median start to first frame: build tree {build:.1f} ms, installed {installed:.1f} ms, "
      f"installed / build tree {installed / build:.3f}")
PY

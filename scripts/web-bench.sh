#!/usr/bin/env bash
# The web build's figures (README, "The web build"): the bytes a phone is sent, compressed as a
# server with gzip sends them; from the page's request to its first drawn frame on loopback in
# headless Chromium; and a busy level's frames at 1080x1920 there. Builds the site first.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash scripts/web.sh >/dev/null
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)

echo "files sent (bytes, raw and gzip -9):"
total=0
for file in build-web/site/*; do
  raw=$(stat -c %s "$file")
  packed=$(gzip -9 -c "$file" | wc -c)
  total=$((total + packed))
  printf '  %-16s %9d %9d\n' "$(basename "$file")" "$raw" "$packed"
done
printf '  %-16s %9s %9d (%.2f MB)\n' all "" "$total" "$(echo "$total / 1000000" | bc -l)"

source scripts/serve-site-copy.sh
serve_site_copy "bench=$root/bench"

LOOLINES_WEB_URL=$site_url LOOLINES_BUSY_SCRIPT=../bench/web/busy-level.json \
  node "$root/tests/web/bench.mjs"

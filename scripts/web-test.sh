#!/usr/bin/env bash
# The web build's tests: builds the site (scripts/web.sh), serves a copy of it on 127.0.0.1 from
# a folder of its own with the project's test fixtures beside it, and plays it in Debian's
# headless Chromium through playwright-core (tests/web/). The session traces are compared with
# the desktop binary's: LOOLINES_BINARY, by default build-release/app/loolines. Screenshots of the
# phone page go to build-web/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

binary=${LOOLINES_BINARY:-$root/build-release/app/loolines}
[[ -x $binary ]] || {
  echo "web-test: no desktop binary at $binary (set LOOLINES_BINARY)" >&2
  exit 1
}

bash scripts/web.sh

if [[ $(dpkg-query -W -f='${db:Status-Status}' chromium 2>/dev/null || true) != installed ]]; then
  sudo=()
  [[ $(id -u) -ne 0 ]] && sudo=(sudo)
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends chromium
fi
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)

# Any folder of any static server: a copy, one level down, with the fixtures beside it.
source scripts/serve-site-copy.sh
serve_site_copy "fixtures=$root/tests/fixtures"

LOOLINES_WEB_URL=$site_url \
  LOOLINES_BINARY=$binary \
  LOOLINES_FIXTURES=$root/tests/fixtures \
  LOOLINES_SCREENSHOTS=$root/build-web/screenshots \
  node --test --test-concurrency=1 tests/web/

# Sourced by the web scripts: serve_site_copy [NAME=FOLDER ...] serves a copy of build-web/site on
# 127.0.0.1 one folder down (.../game/), as any static server would from any folder, with each
# FOLDER linked beside it as NAME, until the calling script exits; it sets site_url.
served=
server=
stop_serving() {
  [[ -n $server ]] && kill "$server" 2>/dev/null
  [[ -n $served ]] && rm -rf "$served"
}

serve_site_copy() {
  served=$(mktemp -d)
  trap stop_serving EXIT
  cp -r build-web/site "$served/game"
  local pair
  for pair in "$@"; do
    ln -s "${pair#*=}" "$served/${pair%%=*}"
  done
  local port
  port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  python3 -m http.server "$port" --bind 127.0.0.1 --directory "$served" >"$served/server.log" 2>&1 &
  server=$!
  site_url=http://127.0.0.1:$port/game/index.html
  for _ in $(seq 100); do
    python3 -c "import urllib.request; urllib.request.urlopen('$site_url')" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "the site copy is not served at $site_url" >&2
  return 1
}

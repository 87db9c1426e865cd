// The page's side of platform/web: the functions its C++ back ends call (emscripten --js-library).

addToLibrary({
  // Hands a finished fetch back to FetchWebClient: outcome 0 answered, 1 body over the cap,
  // 2 no headers within the connect time-out, 3 not finished within the total time-out, 4 failed.
  $loolinesFetched__deps: ['malloc', 'free'],
  $loolinesFetched: (id, outcome, status, bytes) => {
    const length = bytes ? bytes.length : 0;
    const pointer = _malloc(Math.max(length, 1));
    if (length) HEAPU8.set(bytes, pointer);
    try {
      Module['_loolines_page_fetched'](id, outcome, status, pointer, length);
    } finally {
      _free(pointer);
    }
  },

  loolines_page_fetch__deps: ['$loolinesFetched'],
  loolines_page_fetch: (id, urlPointer, connectMilliseconds, totalMilliseconds, maxBytes) => {
    const url = UTF8ToString(urlPointer);
    const controller = new AbortController();
    let ended = false;
    let timedOut = 0;
    const end = (outcome, status, bytes) => {
      if (ended) return;
      ended = true;
      clearTimeout(connectTimer);
      clearTimeout(totalTimer);
      loolinesFetched(id, outcome, status, bytes);
    };
    const stop = (outcome) => {
      timedOut = outcome;
      controller.abort();
    };
    const connectTimer = setTimeout(() => stop(2), connectMilliseconds);
    const totalTimer = setTimeout(() => stop(3), totalMilliseconds);
    const message = (error) => new TextEncoder().encode(String(error && error.message || error));
    const read = async (response) => {
      clearTimeout(connectTimer);
      const declared = Number(response.headers.get('Content-Length'));
      if (declared > maxBytes) {
        controller.abort();
        return end(1, response.status, null);
      }
      const parts = [];
      let size = 0;
      if (response.body) {
        const reader = response.body.getReader();
        for (;;) {
          const { done, value } = await reader.read();
          if (done) break;
          size += value.length;
          if (size > maxBytes) {
            controller.abort();
            return end(1, response.status, null);
          }
          parts.push(value);
        }
      }
      const body = new Uint8Array(size);
      let at = 0;
      for (const part of parts) {
        body.set(part, at);
        at += part.length;
      }
      end(0, response.status, body);
    };
    fetch(url, { signal: controller.signal, credentials: 'omit', cache: 'no-store', redirect: 'follow' })
      .then(read)
      .catch((error) => end(timedOut || 4, 0, timedOut ? null : message(error)));
  },

  loolines_page_online: () => (navigator.onLine ? 1 : 0),

  loolines_page_open: (urlPointer) => {
    const url = UTF8ToString(urlPointer);
    if (!/^https?:\/\//i.test(url)) return 0;
    const opened = window.open(url, '_blank');
    if (!opened) return 0;
    opened.opener = null;
    return 1;
  },

  // A page may make sound once the player has touched, clicked or typed on it. The sound device
  // opens after this says so; SDL's audio then calls these two, which emscripten's own SDL port
  // would have asked for.
  loolines_page_may_sound__deps: ['$autoResumeAudioContext', '$dynCall'],
  loolines_page_may_sound: () => (Module['loolinesTouched'] ? 1 : 0),

  loolines_page_persist: () => {
    if (Module['loolinesPersist']) Module['loolinesPersist']();
  },

  // The game cannot start or has stopped: the page says why instead of a blank canvas.
  loolines_page_failed: (messagePointer) => {
    const page = Module['loolinesPage'];
    if (page && page.fail) page.fail(UTF8ToString(messagePointer));
  },

  // The game's web client answered a GET the page asked for (app/web/PageInspection).
  loolines_page_got: (id, answerPointer) => {
    if (Module['loolinesGot']) Module['loolinesGot'](id, JSON.parse(UTF8ToString(answerPointer)));
  },

  // The first frame is on the canvas: the loading screen goes.
  loolines_page_started: () => {
    if (Module['loolinesStarted']) Module['loolinesStarted']();
  },
});

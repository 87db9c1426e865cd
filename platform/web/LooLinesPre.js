// Runs inside the module before the game (emscripten --pre-js): the page's files before main.
// The player's data folder, /data, is kept in IndexedDB and loaded before the game starts; a
// session script (index.html?input=...) plays on a /data of its own that is never kept, and its
// files (the script, and the level index it names with the levels listed there) are fetched
// first, relative to the script's own address.

// What the page asks for (index.html): `script`, its address; `trace`; `seconds`; `fail(message)`.
const loolinesPage = Module['loolinesPage'] || {};
const loolinesScriptFolder = '/script';

// A script's files keep their places on the server below /script, so that the paths inside them
// resolve in the page's file system as their addresses do on the server; only files of the
// page's own server are fetched.
function loolinesPlaceOf(url) {
  if (url.origin !== location.origin) throw new Error(url.href + ' is not on this page\'s server');
  const parts = url.pathname.split('/').map(decodeURIComponent);
  if (parts.some((part) => part === '..' || part === '.' || part.includes('/'))) throw new Error(url.href + ' is not a plain path');
  return loolinesScriptFolder + parts.join('/');
}

if (loolinesPage.script) {
  Module['arguments'] = ['--input', loolinesPlaceOf(new URL(loolinesPage.script, location.href))]
    .concat(loolinesPage.trace ? ['--trace'] : [])
    .concat(loolinesPage.seconds ? ['--seconds', String(loolinesPage.seconds)] : []);
}

Module['preRun'] = [].concat(Module['preRun'] || [], () => {
  const dataFolder = '/data';
  const page = loolinesPage;
  FS.mkdir(dataFolder);
  ENV['LOOLINES_DATA_DIR'] = dataFolder;
  ENV['LOOLINES_ASSETS_DIR'] = '/assets';
  if (page.script) {
    addRunDependency('loolines-script');
    loolinesFetchScript(page.script)
      .then(() => removeRunDependency('loolines-script'))
      .catch((error) => page.fail && page.fail('The script cannot be read: ' + error.message));
    return;
  }
  FS.mount(IDBFS, {}, dataFolder);
  addRunDependency('loolines-data');
  FS.syncfs(true, (error) => {
    if (error) console.error('LooLines: the saved game cannot be read from the browser:', error);
    loolinesKeepData(dataFolder);
    loolinesWatchVisibility();
    removeRunDependency('loolines-data');
  });
});

// After every frame the game asks for its data to be kept. The files are kept in IndexedDB the
// way emscripten's IDBFS keeps them (it loads them at the next start), but written at once: the
// changed and removed files go into one transaction opened before the frame ends, which a page
// closed right after still completes. (IDBFS's own syncfs first reads the whole store back, and a
// page closed meanwhile loses the write.) A write always makes a new file and renames it over the
// old one, so a changed file has a new node.
function loolinesKeepData(folder) {
  let kept = loolinesEntries(folder);
  Module['loolinesPersist'] = () => {
    const now = loolinesEntries(folder);
    const changed = [...now].filter(([path, signature]) => kept.get(path) !== signature).map(([path]) => path);
    const removed = [...kept.keys()].filter((path) => !now.has(path));
    const db = IDBFS.dbs[folder];
    if ((!changed.length && !removed.length) || !db) return;
    let transaction;
    try {
      transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
    } catch (error) {
      console.error('LooLines: the game cannot be saved in the browser:', error);
      return;
    }
    const store = transaction.objectStore(IDBFS.DB_STORE_NAME);
    for (const path of changed) IDBFS.loadLocalEntry(path, (error, entry) => error || store.put(entry, path));
    for (const path of removed) store.delete(path);
    // Nothing more will be asked of it: committed now, it is through before a closing page goes.
    if (transaction.commit) transaction.commit();
    transaction.onerror = (event) => {
      console.error('LooLines: the game cannot be saved in the browser:', transaction.error);
      event.preventDefault();
    };
    // Written unless the transaction fails: then everything is written again next time.
    kept = now;
    transaction.onabort = () => {
      kept = new Map();
    };
  };
}

// Every file and folder below `folder`, with what tells a changed file from the one kept.
function loolinesEntries(folder) {
  const entries = new Map();
  const walk = (path) => {
    for (const name of FS.readdir(path)) {
      if (name === '.' || name === '..') continue;
      const child = path + '/' + name;
      const stat = FS.stat(child);
      if (FS.isDir(stat.mode)) {
        entries.set(child, 'folder');
        walk(child);
      } else {
        entries.set(child, stat.ino + ':' + stat.size + ':' + Number(stat.mtime));
      }
    }
  };
  walk(folder);
  return entries;
}

// A page being hidden is the game going to the background, as on a phone: it loses focus (and
// keeps its preferences), and what it wrote is kept before a phone may end it without another
// frame. Reloading or closing the page hides it first.
function loolinesWatchVisibility() {
  let shown = true;
  const show = (visible) => {
    if (visible === shown || !Module['_loolines_page_visibility']) return;
    shown = visible;
    Module['_loolines_page_visibility'](visible ? 1 : 0);
  };
  document.addEventListener('visibilitychange', () => show(document.visibilityState === 'visible'));
  addEventListener('pagehide', () => show(false));
  addEventListener('pageshow', () => show(document.visibilityState === 'visible'));
}

// The script, then the level index it names and each level that index lists, each at its place.
async function loolinesFetchScript(address) {
  const scriptUrl = new URL(address, location.href);
  const fetchText = async (url) => {
    const path = loolinesPlaceOf(url);
    const response = await fetch(url, { cache: 'no-store' });
    if (!response.ok) throw new Error(url.href + ': HTTP ' + response.status);
    const text = await response.text();
    FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
    FS.writeFile(path, text);
    return text;
  };
  const parsed = (text) => {
    try {
      return JSON.parse(text);
    } catch (error) {
      return null;  // the game says what is wrong with it, at its place
    }
  };
  const script = parsed(await fetchText(scriptUrl));
  const levels = script && script.world && script.world.levels;
  if (typeof levels !== 'string') return;
  const indexUrl = new URL(levels, scriptUrl);
  const index = parsed(await fetchText(indexUrl));
  const listed = index && Array.isArray(index.levels) ? index.levels.filter((entry) => typeof entry === 'string') : [];
  await Promise.all(listed.map((entry) => fetchText(new URL(entry, indexUrl))));
}

// For tools and tests that play the page by touch (app/web/PageInspection): what a named
// interface object is, {rect: {x, y, width, height}, text, on, value} as far as it has them, and
// where a point of the live level is, {x, y}; places in CSS pixels from the page's top left;
// null when there is none.
function loolinesOnPage(x, y) {
  const canvas = Module['canvas'];
  const box = canvas.getBoundingClientRect();
  return { x: box.left + (x * box.width) / canvas.width, y: box.top + ((canvas.height - y) * box.height) / canvas.height };
}

Module['loolinesDescribe'] = (path) => {
  if (!Module['calledRun']) return null;
  const name = stringToNewUTF8(path);
  const answer = Module['_loolines_page_describe'](name);
  _free(name);
  const description = JSON.parse(UTF8ToString(answer));
  _free(answer);
  if (description && description.rect) {
    const [x, y, width, height] = description.rect;
    const topLeft = loolinesOnPage(x, y + height);
    const bottomRight = loolinesOnPage(x + width, y);
    description.rect = { x: topLeft.x, y: topLeft.y, width: bottomRight.x - topLeft.x, height: bottomRight.y - topLeft.y };
  }
  return description;
};

Module['loolinesWorldToScreen'] = (x, y) => {
  if (!Module['calledRun']) return null;
  const out = _malloc(8);
  try {
    if (!Module['_loolines_page_world_to_screen'](x, y, out)) return null;
    return loolinesOnPage(HEAPF32[out >> 2], HEAPF32[(out >> 2) + 1]);
  } finally {
    _free(out);
  }
};

const loolinesAsked = new Map();
let loolinesNextAsk = 1;
Module['loolinesGot'] = (id, answer) => {
  const resolve = loolinesAsked.get(id);
  loolinesAsked.delete(id);
  if (resolve) resolve(answer);
};
Module['loolinesGet'] = (url) => new Promise((resolve, reject) => {
  const id = loolinesNextAsk++;
  const address = stringToNewUTF8(url);
  const asked = Module['_loolines_page_get'](id, address);
  _free(address);
  if (!asked) return reject(new Error('the game is not running'));
  loolinesAsked.set(id, resolve);
});

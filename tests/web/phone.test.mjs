// Plays the web build in Debian's headless Chromium as a phone would: by real touch events, in a
// phone's viewport at its pixel density, across reloads; and checks that session scripts played
// in the page trace the same events as `loolines session`. scripts/web-test.sh serves the site
// and sets the environment:
//   LOOLINES_WEB_URL      the site's index.html, served with the project's tests/fixtures/ at
//                         ../fixtures/ beside it
//   LOOLINES_BINARY       the desktop binary, for the traces to compare with
//   LOOLINES_FIXTURES     the project's tests/fixtures folder
//   LOOLINES_SCREENSHOTS  where the phone screenshots go (optional)
//   CHROMIUM              the browser (default /usr/bin/chromium)
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const site = process.env.LOOLINES_WEB_URL;
const binary = process.env.LOOLINES_BINARY;
const fixtures = process.env.LOOLINES_FIXTURES;
const screenshots = process.env.LOOLINES_SCREENSHOTS;
const assets = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..', 'assets');

// The flags a closed network needs (no background connections, no updates, no sign-in).
const chromiumFlags = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--enable-unsafe-swiftshader'];

// Two phones: a small one at density 2 and a tall one at density 3.
const phones = [
  { name: 'phone-360x640', width: 360, height: 640, density: 2 },
  { name: 'phone-390x844', width: 390, height: 844, density: 3 },
];

let browser;
before(async () => {
  assert.ok(site && binary && fixtures, 'run through scripts/web-test.sh');
  browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, args: chromiumFlags });
});
after(async () => browser && browser.close());

async function phonePage(phone, url = site) {
  const context = await browser.newContext({
    viewport: { width: phone.width, height: phone.height }, deviceScaleFactor: phone.density, isMobile: true, hasTouch: true,
  });
  const page = await context.newPage();
  page.on('pageerror', (error) => console.error(`[${phone.name}] page error: ${error.message}`));
  await page.goto(url);
  await waitForGame(page);
  return { context, page };
}

async function waitForGame(page) {
  await page.waitForFunction(() => {
    const loading = document.getElementById('loading');
    return loading.style.display === 'none' || loading.classList.contains('failed');
  }, null, { timeout: 60000 });
  const failed = await page.evaluate(() => document.getElementById('loading').classList.contains('failed')
    && document.getElementById('status').textContent);
  assert.equal(failed, false, `the page says: ${failed}`);
}

// The first active object of that name or path, as the game describes it (PageInspection).
const look = (page, name) => page.evaluate((n) => Module.loolinesDescribe(n), name);

async function waitFor(page, name, seconds = 20) {
  await page.waitForFunction((n) => {
    const seen = Module.loolinesDescribe(n);
    return seen && seen.rect && seen.rect.width > 0;
  }, name, { timeout: seconds * 1000, polling: 50 });
  return look(page, name);
}

async function waitUntilGone(page, name, seconds = 10) {
  await page.waitForFunction((n) => Module.loolinesDescribe(n) === null, name, { timeout: seconds * 1000, polling: 50 });
}

// Windows pop in with a scale tween: a tap aimed while a control still moves can land beside it
// by the frame the game reads it, so the aim waits for a control whose centre holds still for a
// frame (a control that pulses in place keeps its centre).
const centre = (rect) => ({ x: rect.x + rect.width / 2, y: rect.y + rect.height / 2 });

async function steadyCentre(page, name, seconds = 10) {
  const deadline = Date.now() + seconds * 1000;
  let seen = centre((await waitFor(page, name)).rect);
  for (;;) {
    await nextFrames(page);
    const rect = (await look(page, name))?.rect;
    const now = rect ? centre(rect) : seen;
    if (Math.abs(now.x - seen.x) < 0.5 && Math.abs(now.y - seen.y) < 0.5) return now;
    assert.ok(Date.now() < deadline, `${name} did not hold still within ${seconds} s`);
    seen = now;
  }
}

// One finger down and up at the centre of the named object.
async function tap(page, name) {
  const { x, y } = await steadyCentre(page, name);
  await page.touchscreen.tap(x, y);
}

// Resolves after the page has drawn two more frames, so the game's loop (on the browser's frames)
// has run at least once on what came before.
const nextFrames = (page) => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));

// Where a world point shows on the page, once the camera holds still: the level's layout reaches
// the camera a frame after the in-game buttons first show, and a person sees the level before
// touching it.
async function settledScreenPoint(page, x, y) {
  const read = () => page.evaluate(([a, b]) => Module.loolinesWorldToScreen(a, b), [x, y]);
  let seen = await read();
  for (let frame = 0; frame < 30; ++frame) {
    await nextFrames(page);
    const now = await read();
    if (JSON.stringify(now) === JSON.stringify(seen)) return now;
    seen = now;
  }
  return seen;
}

// One finger through the points (CSS pixels), a few steps a frame, as a person draws.
async function touchDrag(page, points) {
  const session = await page.context().newCDPSession(page);
  const touch = (type, point) => session.send('Input.dispatchTouchEvent', {
    type, touchPoints: point ? [{ x: point.x, y: point.y, id: 1 }] : [],
  });
  // The game reads the pointer once a frame: a frame of its own for the press, as a finger rests a
  // moment, so that a slow frame never meets the press already moved off the character.
  await touch('touchStart', points[0]);
  await nextFrames(page);
  for (let i = 1; i < points.length; ++i) {
    const from = points[i - 1];
    const to = points[i];
    const steps = Math.max(2, Math.ceil(Math.hypot(to.x - from.x, to.y - from.y) / 8));
    for (let step = 1; step <= steps; ++step) {
      await touch('touchMove', { x: from.x + ((to.x - from.x) * step) / steps, y: from.y + ((to.y - from.y) * step) / steps });
      await page.waitForTimeout(16);
    }
  }
  // The finger rests at the end, as a person's does, until the game's frames have caught up
  // with every move (on a slow frame the line still ends short of the last one).
  for (let frame = 0; frame < 15; ++frame) await nextFrames(page);
  await touch('touchEnd', null);
  await session.detach();
}

// The app-open advert comes up at the start; a tap on its close button ends it.
async function closeAdvert(page) {
  await tap(page, 'AdView/AdCloseButton');
  await waitUntilGone(page, 'AdView');
}

const levelNumber = async (page) => {
  const counter = await waitFor(page, 'MainMenu/LevelCounter');
  const number = /(\d+)/.exec(counter.text || '');
  assert.ok(number, `the level counter reads "${counter.text}"`);
  return Number(number[1]);
};

async function screenshot(page, name) {
  if (!screenshots) return;
  mkdirSync(screenshots, { recursive: true });
  await page.screenshot({ path: path.join(screenshots, `${name}.png`) });
}

for (const phone of phones) {
  describe(`${phone.name} at density ${phone.density}`, () => {
    test('the canvas fills the screen at the real pixel density and follows a turn', async () => {
      const { context, page } = await phonePage(phone);
      const size = () => page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
      await page.waitForFunction(([w, h]) => Module.canvas.width === w && Module.canvas.height === h,
        [Math.floor(phone.width * phone.density), Math.floor(phone.height * phone.density)], { timeout: 5000 });
      await page.setViewportSize({ width: phone.height, height: phone.width });
      await page.waitForFunction(([w, h]) => Module.canvas.width === w && Module.canvas.height === h,
        [Math.floor(phone.height * phone.density), Math.floor(phone.width * phone.density)], { timeout: 5000 });
      assert.deepEqual(await size(), [Math.floor(phone.height * phone.density), Math.floor(phone.width * phone.density)]);
      const scrolled = await page.evaluate(() => [scrollX, scrollY, document.body.scrollHeight <= innerHeight]);
      assert.deepEqual(scrolled, [0, 0, true]);
      await context.close();
    });

    test('touch plays level 1 to a win and on, and a reload keeps the progress and the music switched off', async () => {
      const { context, page } = await phonePage(phone);
      await closeAdvert(page);
      const before = await levelNumber(page);
      await screenshot(page, `${phone.name}-menu`);
      await tap(page, 'PlayButton');
      await waitFor(page, 'InGameOverlay/OptionsButton');

      // The stored solution of the first level, drawn by a finger through the camera's view.
      const level = JSON.parse(readFileSync(path.join(assets, 'levels', '001.json'), 'utf8'));
      for (const { line } of level.solution) {
        const points = [];
        for (const [x, y] of line) points.push(await settledScreenPoint(page, x, y));
        assert.ok(points.every(Boolean), 'the level has a camera');
        await touchDrag(page, points);
      }
      await screenshot(page, `${phone.name}-walking`);
      await waitFor(page, 'CompleteLevelPanel/NextButton', 15);
      await screenshot(page, `${phone.name}-won`);

      // The first win brings the new-skin award; declined, Next moves the saved level on. The
      // page is closed right after: the progress is there after a reload.
      await tap(page, 'NewSkinPanel/bttSkip');
      await waitUntilGone(page, 'NewSkinPanel');
      await tap(page, 'CompleteLevelPanel/NextButton');
      await waitUntilGone(page, 'CompleteLevelPanel');
      await page.reload();
      await waitForGame(page);
      await closeAdvert(page);
      assert.equal(await levelNumber(page), before + 1);

      // The music switch: one tap is one press, so it turns off, and stays off after a reload.
      await tap(page, 'PlayButton');
      await tap(page, 'InGameOverlay/OptionsButton');
      assert.equal((await waitFor(page, 'OptionsPanel/MusicSwitch')).on, true);
      await tap(page, 'OptionsPanel/MusicSwitch');
      await page.waitForFunction(() => Module.loolinesDescribe('OptionsPanel/MusicSwitch').on === false, null, { timeout: 5000 });
      await screenshot(page, `${phone.name}-options`);
      await page.reload();
      await waitForGame(page);
      await closeAdvert(page);
      await tap(page, 'PlayButton');
      await tap(page, 'InGameOverlay/OptionsButton');
      assert.equal((await waitFor(page, 'OptionsPanel/MusicSwitch')).on, false);
      await context.close();
    });
  });
}

describe('the page before the game', () => {
  const phone = phones[0];
  const context = () => browser.newContext({
    viewport: { width: phone.width, height: phone.height }, deviceScaleFactor: phone.density, isMobile: true, hasTouch: true,
  });

  test('sound waits for the first touch, then starts', async () => {
    // A script plays a level, with its sounds, but nobody has touched the page: it stays silent.
    const url = new URL(site);
    url.search = '?input=../fixtures/session/won-then-lost.json';
    const { context: opened, page } = await phonePage(phone, url.href);
    const soundDevice = () => page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : null));
    await waitFor(page, 'InGameOverlay/OptionsButton', 30);
    await page.waitForTimeout(1500);
    assert.equal(await soundDevice(), null);
    await page.touchscreen.tap(phone.width / 2, phone.height / 2);
    await page.waitForFunction(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state === 'running',
      null, { timeout: 10000 });
    await opened.close();
  });

  test('a browser without WebAssembly is told so', async () => {
    const bare = await context();
    await bare.addInitScript(() => { delete window.WebAssembly; });
    const page = await bare.newPage();
    await page.goto(site);
    const status = await page.waitForFunction(() => document.getElementById('loading').classList.contains('failed')
      && document.getElementById('status').textContent, null, { timeout: 10000 });
    assert.match(await status.jsonValue(), /no WebAssembly/);
    await bare.close();
  });
});

// What a trace says, without the clock and the figures that rounding may change: each line's
// event with the names and keys that identify it. Log texts name the assets' folder, which is
// wherever the game is installed on the desktop and /assets in the page.
function eventsOf(lines) {
  const sameAssets = (text) => text.replace(/file:\/\/\S*?\/assets\//g, 'file:///assets/');
  return lines.filter((line) => line.event !== 'summary').map((line) => {
    const { t, frame, ...rest } = line;
    const kept = {};
    for (const [key, value] of Object.entries(rest)) {
      if (typeof value === 'string') kept[key] = sameAssets(value);
      if (typeof value === 'boolean' || Number.isInteger(value)) kept[key] = value;
    }
    return JSON.stringify(kept);
  });
}

// The summary's state of the game, without what depends on the screen's shape.
function stateOf(lines) {
  const summary = lines.at(-1);
  assert.equal(summary.event, 'summary', 'the summary comes last');
  const active = Object.fromEntries(Object.entries(summary.windows).map(([name, window]) => [name, window && window.active]));
  return { scene: summary.scene, save: summary.save, prefs: summary.prefs, texts: summary.texts, active, level: summary.level && summary.level.outcome };
}

describe('session scripts in the page trace what `loolines session` traces', () => {
  const scripts = [
    { name: 'offline', seconds: 6 },
    { name: 'options', seconds: 10 },
    { name: 'won-then-lost', seconds: 16 },
  ];
  for (const { name, seconds } of scripts) {
    test(name, async () => {
      const script = path.join(fixtures, 'session', `${name}.json`);
      const desktop = execFileSync(binary, ['session', '--input', script, '--seconds', String(seconds)], { encoding: 'utf8' })
        .trim().split('\n').map((line) => JSON.parse(line));

      const context = await browser.newContext({ viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
      const page = await context.newPage();
      const lines = [];
      let summary;
      const finished = new Promise((resolve) => { summary = resolve; });
      page.on('console', (message) => {
        if (message.type() !== 'log') return;
        const line = JSON.parse(message.text());
        lines.push(line);
        if (line.event === 'summary') summary();
      });
      const url = new URL(site);
      url.search = `?input=../fixtures/session/${name}.json&trace&seconds=${seconds}`;
      await page.goto(url.href);
      await finished;
      await context.close();

      assert.deepEqual(eventsOf(lines), eventsOf(desktop));
      assert.deepEqual(stateOf(lines), stateOf(desktop));
    });
  }
});

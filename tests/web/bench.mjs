// The web build's figures in headless Chromium on loopback (scripts/web-bench.sh serves the site
// and passes its address): request to first drawn frame, cold, over several loads; and the frames
// of a busy level (the last one: enemies, cars, bees, gates, all walking) at 1080x1920.
import { chromium } from 'playwright-core';

const site = process.env.LOOLINES_WEB_URL;
const busyScript = process.env.LOOLINES_BUSY_SCRIPT;  // relative to the site
const loads = Number(process.env.LOADS || 7);
const flags = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
const percentile = (values, p) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor((sorted.length * p) / 100))];
};

const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, args: flags });

// A fresh context each time: nothing cached, as a phone's first visit.
const firstFrames = [];
for (let i = 0; i < loads; ++i) {
  const context = await browser.newContext({ viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  await page.goto(site);
  await page.waitForFunction(() => performance.getEntriesByName('loolines-first-frame').length > 0, null, { timeout: 60000 });
  // The mark's time is counted from the navigation's start, the page's request.
  firstFrames.push(await page.evaluate(() => performance.getEntriesByName('loolines-first-frame')[0].startTime));
  await context.close();
}

// The busy level at 1080x1920 (bench/levels/busy.json through bench/web/busy-level.json, on the
// script's fixed 1/60 s clock): the frames of its walk, game frames 1000 to 1110, when all 8
// characters walk and all 6 enemies chase while cars and bees drive. Each animation-frame callback
// of the game (one a frame) is timed, and the intervals between them are counted.
const walk = { from: 1000, to: 1110 };
const context = await browser.newContext({ viewport: { width: 1080, height: 1920 }, deviceScaleFactor: 1 });
const page = await context.newPage();
await page.addInitScript((window_) => {
  const frames = { count: 0, intervals: [], work: [], last: 0 };
  window.loolinesFrames = frames;
  const original = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => original((now) => {
    const started = performance.now();
    callback(now);
    frames.count += 1;
    if (frames.count < window_.from || frames.count > window_.to) return;
    frames.work.push(performance.now() - started);
    if (frames.last) frames.intervals.push(now - frames.last);
    frames.last = now;
  });
}, walk);
const url = new URL(site);
url.search = `?input=${encodeURIComponent(busyScript)}`;
await page.goto(url.href);
await page.waitForFunction((last) => window.loolinesFrames.count > last, walk.to, { timeout: 600000, polling: 500 });
const { intervals, work } = await page.evaluate(() => window.loolinesFrames);

// What this browser manages at this size with nothing to draw: a full-canvas WebGL clear a frame.
const bare = await browser.newContext({ viewport: { width: 1080, height: 1920 }, deviceScaleFactor: 1 });
const clearPage = await bare.newPage();
await clearPage.setContent('<body style="margin:0"><canvas style="width:100vw;height:100vh;display:block"></canvas></body>');
const clearFramesPerSecond = await clearPage.evaluate(() => new Promise((resolve) => {
  const canvas = document.querySelector('canvas');
  canvas.width = innerWidth;
  canvas.height = innerHeight;
  const gl = canvas.getContext('webgl2');
  let count = 0;
  let started = 0;
  const frame = (now) => {
    gl.clearColor((count % 60) / 60, 0.4, 0.6, 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
    if (count === 10) started = now;
    if (count === 130) return resolve((120 * 1000) / (now - started));
    count += 1;
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
}));
await browser.close();

const seconds = intervals.reduce((a, b) => a + b, 0) / 1000;
const figures = {
  firstFrameMs: { median: Math.round(median(firstFrames)), all: firstFrames.map(Math.round) },
  busyLevel: {
    size: '1080x1920',
    framesPerSecond: Number((intervals.length / seconds).toFixed(1)),
    frameIntervalMs: { median: Number(median(intervals).toFixed(1)), p95: Number(percentile(intervals, 95).toFixed(1)) },
    gameFrameMs: { median: Number(median(work).toFixed(2)), p95: Number(percentile(work, 95).toFixed(2)) },
    framesOver20ms: intervals.filter((interval) => interval > 20).length,
    frames: intervals.length,
    bareWebGlClearFramesPerSecond: Number(clearFramesPerSecond.toFixed(1)),
  },
};
console.log(JSON.stringify(figures, null, 2));

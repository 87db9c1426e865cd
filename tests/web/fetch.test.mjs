// The web build's HTTP client (platform/web/FetchWebClient) in the page, against a real server on
// loopback with the shipped configuration's bounds (net: connect 5 s, total 10 s, 1 MiB): what the
// game's own client answers for each address, through Module.loolinesGet (app/web/PageInspection).
// scripts/web-test.sh serves the site at LOOLINES_WEB_URL.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import http from 'node:http';
import { chromium } from 'playwright-core';

const site = process.env.LOOLINES_WEB_URL;
const cap = 1048576;
const chromiumFlags = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];

let browser;
let server;
let base;
const hanging = [];

before(async () => {
  assert.ok(site, 'run through scripts/web-test.sh');
  server = http.createServer((request, response) => {
    response.setHeader('Access-Control-Allow-Origin', '*');
    switch (request.url) {
      case '/ok': return response.end('hello');
      case '/missing': response.statusCode = 404; return response.end('no such page');
      case '/announced-too-large':
        response.setHeader('Content-Length', String(cap + 1));
        return response.end(Buffer.alloc(cap + 1, 0x61));
      case '/streamed-too-large': {
        // No length announced: the body is cut off once it passes the cap.
        const chunk = Buffer.alloc(64 * 1024, 0x62);
        let sent = 0;
        const more = () => {
          if (sent > cap * 2 || response.destroyed) return response.end();
          sent += chunk.length;
          response.write(chunk, more);
        };
        return more();
      }
      case '/never-answers': hanging.push(response); return undefined;
      case '/trickles':
        response.writeHead(200, { 'Content-Type': 'text/plain' });
        response.write('x');
        hanging.push(response);
        return undefined;
      default: response.statusCode = 500; return response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  base = `http://127.0.0.1:${server.address().port}`;
  browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, args: chromiumFlags });
});

after(async () => {
  for (const response of hanging) response.destroy();
  server && server.close();
  browser && await browser.close();
});

test('the page\'s web client keeps the desktop client\'s answers, time-outs and cap', async () => {
  const context = await browser.newContext({ viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  await page.goto(site);
  await page.waitForFunction(() => document.getElementById('loading').style.display === 'none', null, { timeout: 60000 });
  const get = (url) => page.evaluate((address) => Module.loolinesGet(address), url);

  const cases = [
    { url: `${base}/ok`, ok: true, status: 200, body: 'hello' },
    { url: `${base}/missing`, ok: false, status: 404, error: 'HTTP 404' },
    { url: `${base}/announced-too-large`, ok: false, error: `the answer is larger than ${cap} bytes` },
    { url: `${base}/streamed-too-large`, ok: false, error: `the answer is larger than ${cap} bytes` },
    { url: `${base}/never-answers`, ok: false, status: 0, error: 'no answer within 5 s' },
    { url: `${base}/trickles`, ok: false, error: 'not finished within 10 s' },
    { url: 'ftp://127.0.0.1/file', ok: false, error: 'only http, https and file addresses are fetched: ftp://127.0.0.1/file' },
  ];
  // All at once: the slow ones hold up no other, and only their time-outs end them.
  const answers = await Promise.all(cases.map(({ url }) => get(url)));
  cases.forEach((expected, i) => {
    const answer = answers[i];
    assert.equal(answer.ok, expected.ok, expected.url);
    if ('status' in expected) assert.equal(answer.status, expected.status, expected.url);
    if ('body' in expected) assert.equal(answer.body, expected.body, expected.url);
    if ('error' in expected) assert.equal(answer.error, expected.error, expected.url);
    if (!expected.ok) assert.equal(answer.body, '', `${expected.url}: no body with an error`);
  });

  // The page's own files, as the bundled content is fetched.
  const config = await get('file:///assets/config.json');
  assert.equal(config.ok, true, config.error);
  assert.match(config.body, /"adUnits"/);
  await context.close();
});

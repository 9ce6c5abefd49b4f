// The page around the game: the picture fits the window in proportion (sharp at whole factors),
// the shipped page has no test hooks, and a clear message replaces the picture when the browser
// lacks WebGL or a file fails to load.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { openBrowser, openPage, waitFor, waitForPhase } from './browser.mjs';

let session;

before(async () => { session = await openBrowser(); });
after(async () => session?.close());

async function canvasBox(page) {
  return page.$eval('#canvas', (c) => {
    const r = c.getBoundingClientRect();
    return { width: r.width, height: r.height, sharp: c.classList.contains('sharp') };
  });
}

// `room` is the height left for the picture under the controls; the picture takes the smaller
// of it and the width.
test('the picture fits the window in proportion, sharp only at whole factors', async () => {
  const page = await openPage(session);
  await waitForPhase(page, 'running');
  const cases = [
    { width: 1400, room: 1200, ratio: 1, side: 1200, sharp: true },
    { width: 1400, room: 1000, ratio: 1, side: 1000, sharp: false },
    { width: 900, room: 1400, ratio: 1, side: 900, sharp: false },
    { width: 700, room: 600, ratio: 2, side: 600, sharp: true },  // 1200 screen pixels
    { width: 700, room: 450, ratio: 2, side: 450, sharp: false },
  ];
  for (const c of cases) {
    await page.setViewport({ width: c.width, height: 3000, deviceScaleFactor: c.ratio });
    const controls = await page.$eval('#controls', (e) => e.offsetHeight);
    await page.setViewport({ width: c.width, height: c.room + controls, deviceScaleFactor: c.ratio });
    const box = await waitFor(page, (side) => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      return Math.abs(r.width - side) < 0.5 && r.width === r.height;
    }, `a ${c.side} pixel picture in ${JSON.stringify(c)}`, 5000, c.side);
    assert.ok(box);
    assert.equal((await canvasBox(page)).sharp, c.sharp, JSON.stringify(c));
  }
  await page.close();
});

// The hooks and the stepped clock of the browser tests live only in their own build of the page.
test('the shipped page carries no test hooks', async () => {
  const page = await openPage(session, '?seed=7');
  await waitForPhase(page, 'running');
  assert.equal(await page.evaluate(() => typeof window.zwackelState), 'undefined');
  assert.equal(await page.evaluate(() => typeof Module._zwackel_step), 'undefined');
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('without WebGL the page says so instead of showing a blank picture', async () => {
  const page = await session.browser.newPage();
  await page.setBypassServiceWorker(true);
  await page.evaluateOnNewDocument(() => {
    HTMLCanvasElement.prototype.getContext = () => null;
  });
  await page.goto(`${session.server.url}zwackel.html`);
  await waitForPhase(page, 'failed');
  const message = await page.$eval('#message', (m) => (m.hidden ? '' : m.textContent));
  assert.match(message, /WebGL/);
  assert.equal(await page.$eval('#canvas', (c) => c.getClientRects().length), 0, 'no picture');
  await page.close();
});

test('a file that fails to load gives a message naming it', async () => {
  const page = await session.browser.newPage();
  await page.setBypassServiceWorker(true);
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (new URL(request.url()).pathname.endsWith('.data')) request.respond({ status: 404, body: '' });
    else request.continue();
  });
  await page.goto(`${session.server.url}zwackel.html`);
  await waitForPhase(page, 'failed');
  const message = await page.$eval('#message', (m) => m.textContent);
  assert.match(message, /zwackel\.data/);
  await page.close();
});

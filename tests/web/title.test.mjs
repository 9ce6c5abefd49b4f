// The page loads in headless chromium and shows the title screen where the desktop game has it:
// the page's picture is compared with the desktop renderer's first title frame
// (tests/desktop_title.cpp), except where the screen flickers on purpose.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { artefacts, nativeBuild, openBrowser, openPage, picture, sourceDir, waitForPhase,
         waitForPixel } from './browser.mjs';
import { decodePng } from './png.mjs';

const kBackdrop = [169, 0, 0];
// A new random colour for the status lines and a new Zwackel picture in every pass.
const kFlickering = [
  { left: 100, top: 150, right: 600, bottom: 181 },  // status lines
  { left: 100, top: 340, right: 150, bottom: 390 },  // the Zwackel, stretched to 50 x 50
];
// The rounding of blended colours differs a little between the desktop's software renderer and
// the browser's WebGL, and smoothing of stretched pictures more (4 at worst, seen here).
const kTolerance = 2;
const kStretchedTolerance = 8;
const kStretched = [
  { left: 100, top: 410, right: 120, bottom: 470 },  // the tips' 20 x 20 pictures
];

let session;
let page;

before(async () => {
  session = await openBrowser();
  page = await openPage(session);
  await waitForPhase(page, 'running');
  await waitForPixel(page, 0, 0, kBackdrop, 'the title screen');
});

after(async () => session?.close());

function inside(areas, x, y) {
  return areas.some((a) => x >= a.left && x < a.right && y >= a.top && y < a.bottom);
}

test('the page shows the 600 x 600 picture at a scale of 1 without errors', async () => {
  const shown = await picture(page, 'title');
  assert.equal(shown.width, 600);
  assert.equal(shown.height, 600);
  assert.equal(await page.$eval('#canvas', (c) => c.classList.contains('sharp')), true);
  assert.deepEqual(page.problems, []);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'canvas');
  assert.match(await page.$eval('#controls', (c) => c.textContent), /W A S D/);
});

test('backdrop, title, texts and pictures sit where the desktop draws them', async () => {
  const reference = path.join(artefacts, 'desktop-title.png');
  fs.mkdirSync(artefacts, { recursive: true });
  execFileSync(path.join(nativeBuild, 'tests', 'desktop_title'), [reference], { cwd: sourceDir });
  const desktop = decodePng(fs.readFileSync(reference));
  const shown = await picture(page, 'title-compared');

  let worst = 0;
  const misses = [];
  let litPixels = 0;
  for (let y = 0; y < 600; ++y) {
    for (let x = 0; x < 600; ++x) {
      if (inside(kFlickering, x, y)) continue;
      const i = (y * 600 + x) * 4;
      const want = [desktop.rgba[i], desktop.rgba[i + 1], desktop.rgba[i + 2]];
      const got = shown.at(x, y);
      if (want.some((v, k) => v !== kBackdrop[k])) ++litPixels;
      const difference = Math.max(...got.map((v, k) => Math.abs(v - want[k])));
      worst = Math.max(worst, difference);
      const allowed = inside(kStretched, x, y) ? kStretchedTolerance : kTolerance;
      if (difference > allowed && misses.length < 5) misses.push(`(${x}, ${y}) ${got} not ${want}`);
    }
  }
  assert.ok(litPixels > 10000, `the desktop frame shows text and pictures (${litPixels} pixels)`);
  assert.deepEqual(misses, []);
});

test('the title is white, four times as large, from (100, 10)', async () => {
  const shown = await picture(page);
  const white = (x, y) => shown.at(x, y).every((v) => v === 255);
  let left = 600, top = 600;
  for (let y = 0; y < 100; ++y) {
    for (let x = 0; x < 600; ++x) {
      if (white(x, y)) {
        left = Math.min(left, x);
        top = Math.min(top, y);
      }
    }
  }
  // Glyph ink starts at row 4 of 16, and the Z's first column is lit.
  assert.deepEqual([left, top], [100, 10 + 4 * 4]);
  assert.deepEqual(shown.at(99, 30), kBackdrop);
});

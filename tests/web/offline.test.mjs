// The page works offline and can be installed: its service worker keeps the build's files, so a
// second visit without a network starts the game; a rebuilt page with another build name is what
// the next visit plays, and its files replace the old ones. The manifest names the game, its
// icons (the desktop window's, enlarged) and a full-screen start, and chromium finds nothing
// that keeps the page from a phone's home screen.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { startStaticServer } from '../../tools/web/serve.mjs';
import { openBrowser, openPage, screenshot, sourceDir, waitFor, waitForPhase, waitForPixel,
         webBuild } from './browser.mjs';
import { decodePng } from './png.mjs';

const kBackdrop = [169, 0, 0];
// How long the browser may take to keep a build's files, or to give up asking a server that is
// gone: on two busy cores, with the game drawing on the processor, each of these takes seconds.
const kSlowWork = 90000;
const kShipped = ['zwackel.html', 'zwackel.js', 'zwackel.wasm', 'zwackel.data', 'touch_controls.js',
                  'zwackel-sw.js', 'zwackel.webmanifest', 'icons', 'sfx'];

let folder;
let session;

// The shipped page in a folder of its own, which the test rebuilds; served on one port throughout,
// as the service worker belongs to the page's address.
before(async () => {
  folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zwackel-offline-'));
  for (const name of kShipped) {
    fs.cpSync(path.join(webBuild, name), path.join(folder, name), { recursive: true });
  }
  session = await openBrowser(folder);
});
after(async () => {
  await session?.close();
  fs.rmSync(folder, { recursive: true, force: true });
});

const networkDown = () => session.server.close();
async function networkUp() {
  session.server = await startStaticServer(folder, session.server.port);
}

// The names of the page's caches, and how many files each keeps.
const caches = (page) => page.evaluate(async () => {
  const kept = {};
  for (const name of await window.caches.keys()) {
    kept[name] = (await (await window.caches.open(name)).keys()).length;
  }
  return kept;
});

async function titleShown(page, what) {
  await waitForPhase(page, 'running');
  await waitForPixel(page, 0, 0, kBackdrop, what);
}

test('a second visit starts without a network; a new build is played on the next visit',
     async () => {
  const page = await openPage(session, '', 'zwackel.html', false, { serviceWorker: true });
  await titleShown(page, 'the title screen');
  const build = await page.evaluate(() => document.documentElement.dataset.build);
  assert.match(build, /^[0-9a-f]{16}$/);
  const files = fs.readdirSync(path.join(folder, 'sfx')).length + 8;
  await waitFor(page, async (name, count) => {
    const cache = await window.caches.open(name);
    return (await cache.keys()).length === count;
  }, 'the files kept', kSlowWork, `zwackel-${build}`, files);

  networkDown();
  await page.reload();
  await titleShown(page, 'the title screen without a network');
  await waitFor(page, () => zwackelSound.files.every((file) => file.bytes || file.buffer),
                'the sounds, kept too');
  await screenshot(page, 'offline-title');

  // The same files, rebuilt under another name, as a new build of the page would be.
  execFileSync('cmake', [`-DZW_PAGE_SOURCE=${path.join(sourceDir, 'platform', 'web')}`,
                         `-DZW_PAGE=${folder}`, '-DZW_BUILD_NAME=rebuilt',
                         '-P', path.join(sourceDir, 'platform', 'web', 'stamp_page.cmake')]);
  await networkUp();
  await page.reload();
  await titleShown(page, 'the rebuilt page');
  assert.equal(await page.evaluate(() => document.documentElement.dataset.build), 'rebuilt');
  const asked = await page.evaluate(() => performance.getEntriesByType('resource')
    .map((entry) => new URL(entry.name).search).filter((search) => search !== ''));
  assert.ok(asked.length > 0 && asked.every((search) => search === '?build=rebuilt'),
            `the new build's files only: ${asked}`);
  await waitFor(page, async () => {
    const names = await window.caches.keys();
    return names.length === 1 && names[0] === 'zwackel-rebuilt';
  }, 'the old files thrown away', kSlowWork);
  assert.deepEqual(await caches(page), { 'zwackel-rebuilt': files });

  networkDown();
  await page.reload();
  await titleShown(page, 'the rebuilt page without a network');
  assert.equal(await page.evaluate(() => document.documentElement.dataset.build), 'rebuilt');
  assert.deepEqual(page.problems, []);
  await networkUp();
  await page.close();
});

test('the page can be added to a home screen and starts there full screen with the game\'s icon',
     async () => {
  const page = await openPage(session, '', 'zwackel.html', false, { serviceWorker: true });
  await titleShown(page, 'the title screen');
  const devtools = await page.createCDPSession();
  const { errors, data } = await devtools.send('Page.getAppManifest');
  assert.deepEqual(errors, []);
  const manifest = JSON.parse(data);
  assert.equal(manifest.name, 'Zwackel');
  assert.equal(manifest.display, 'fullscreen');
  assert.equal(new URL(manifest.start_url, session.server.url).pathname, '/zwackel.html');
  assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
  await waitFor(page, () => navigator.serviceWorker.controller !== null, 'the worker in charge');
  const { installabilityErrors } = await devtools.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);

  // Each icon is the desktop's icon (res/icons, the Zwackel's first frame at twice its size)
  // enlarged by a whole factor: every pixel a sharp square.
  const desktop = decodePng(fs.readFileSync(path.join(sourceDir, 'res', 'icons', 'zwackel-32.png')));
  assert.deepEqual(manifest.icons.map((icon) => icon.sizes), ['192x192', '512x512']);
  for (const icon of manifest.icons) {
    const png = decodePng(fs.readFileSync(path.join(folder, icon.src)));
    assert.equal(`${png.width}x${png.height}`, icon.sizes);
    const factor = png.width / desktop.width;
    let differing = 0;
    for (let y = 0; y < png.height; ++y) {
      for (let x = 0; x < png.width; ++x) {
        const i = (y * png.width + x) * 4;
        const j = (Math.floor(y / factor) * desktop.width + Math.floor(x / factor)) * 4;
        for (let c = 0; c < 4; ++c) differing += png.rgba[i + c] !== desktop.rgba[j + c];
      }
    }
    assert.equal(differing, 0, icon.src);
  }
  await page.close();
});

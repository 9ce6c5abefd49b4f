// A game played with real key events, as a player plays it: Enter starts a game and the HUD
// appears, walking moves the player, Escape or the page losing the focus goes back to the title
// screen, Escape there ends the program and the page says so. The game's keys do not scroll the
// page; other keys stay the browser's.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { openBrowser, openPage, phase, picture, sleep, waitFor, waitForPhase,
         waitForPixel } from './browser.mjs';

const kBackdrop = [169, 0, 0];

let session;
let page;

const player = () => page.evaluate(() => {
  const state = zwackelState();
  const focus = state.actors.find((actor) => actor[0] === state.focus);
  return { x: focus[3], y: focus[4], clock: state.clock };
});

before(async () => {
  session = await openBrowser();
  page = await openPage(session, '', 'zwackel-test.html');
  await waitForPhase(page, 'running');
  await waitForPixel(page, 0, 0, kBackdrop, 'the title screen');
  // What the page's own listeners see after the game's.
  await page.evaluate(() => {
    window.cancelled = {};
    window.addEventListener('keydown', (e) => { window.cancelled[e.code] = e.defaultPrevented; });
  });
});

after(async () => session?.close());

test('Enter starts a game: the day runs and the HUD replaces the title screen', async () => {
  const before = await page.evaluate(() => zwackelState().nextId);
  await page.keyboard.down('Enter');
  await waitFor(page, (id) => zwackelState().nextId > id, 'a new world', 10000, before);
  await page.keyboard.up('Enter');
  await waitFor(page, () => zwackelState().clock > 1, 'a few ticks');
  const shown = await picture(page, 'game');
  // The time bar's sky spans the top 40 rows; the backdrop is gone.
  assert.notDeepEqual(shown.at(300, 20), kBackdrop);
  assert.notDeepEqual(shown.at(0, 0), kBackdrop);
  assert.notDeepEqual(shown.at(5, 595), kBackdrop);
});

test('holding D walks east and the down arrow walks south', async () => {
  const start = await player();
  await page.keyboard.down('KeyD');
  await waitFor(page, (x) => {
    const s = zwackelState();
    return s.actors.find((a) => a[0] === s.focus)[3] > x;
  }, 'a step east', 10000, start.x);
  await page.keyboard.up('KeyD');
  const east = await player();
  assert.equal(east.y, start.y);
  await page.keyboard.down('ArrowDown');
  await waitFor(page, (y) => {
    const s = zwackelState();
    return s.actors.find((a) => a[0] === s.focus)[4] > y;
  }, 'a step south', 10000, east.y);
  await page.keyboard.up('ArrowDown');
  await picture(page, 'walked');
});

test('the game keys do not scroll the page; other keys keep their default', async () => {
  await page.keyboard.press('Space');
  await page.keyboard.press('KeyQ');
  const cancelled = await page.evaluate(() => window.cancelled);
  for (const code of ['Enter', 'KeyD', 'ArrowDown', 'Space']) assert.equal(cancelled[code], true, code);
  assert.equal(cancelled.KeyQ, false);
  assert.equal(await page.evaluate(() => window.scrollY), 0);
});

test('Escape pauses the game on the title screen, and Space resumes it', async () => {
  await page.keyboard.press('Escape');
  await waitForPixel(page, 0, 0, kBackdrop, 'the title screen');
  const paused = await player();
  await sleep(300);
  assert.equal((await player()).clock, paused.clock, 'the day stands still');
  await picture(page, 'paused');
  await page.keyboard.down('Space');
  await waitFor(page, (clock) => zwackelState().clock !== clock, 'the game again', 10000,
                paused.clock);
  await page.keyboard.up('Space');
  await page.keyboard.press('Escape');
  await waitForPixel(page, 0, 0, kBackdrop, 'the title screen again');
});

test('losing the focus pauses a game; on the title screen it ends nothing', async () => {
  const blur = () => page.evaluate(() => window.dispatchEvent(new FocusEvent('blur')));
  const paused = await player();
  await page.keyboard.down('Space');
  await waitFor(page, (clock) => zwackelState().clock !== clock, 'the game again', 10000,
                paused.clock);
  await page.keyboard.up('Space');
  await blur();
  await waitForPixel(page, 0, 0, kBackdrop, 'the title screen after the focus went');
  await blur();
  await sleep(300);
  assert.equal(await phase(page), 'running');
  await waitForPixel(page, 0, 0, kBackdrop, 'still the title screen');
});

test('Escape on the title screen ends the program with a note on the page', async () => {
  await page.keyboard.press('Escape');
  await waitForPhase(page, 'ended');
  const shown = await picture(page, 'ended');
  assert.deepEqual(shown.at(0, 0), [0, 0, 0]);
  let white = 0;
  for (let y = 260; y < 340; ++y) {
    for (let x = 100; x < 500; ++x) if (shown.at(x, y).every((v) => v === 255)) ++white;
  }
  assert.ok(white > 500, `the closing words are written (${white} white pixels)`);
  // The page has its keys back.
  await page.evaluate(() => { window.cancelled = {}; });
  await page.keyboard.press('Space');
  assert.equal(await page.evaluate(() => window.cancelled.Space), false);
  assert.deepEqual(page.problems, []);
});

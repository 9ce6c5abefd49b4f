// The page's help card (F1): it shows the game's controls over the picture, the game waits and
// gets no key while it is shown, Escape closes it without pausing the game, R switches reduced
// flashing, which the browser remembers with the card's first showing; the page says that it
// plays no sound.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { openBrowser, openPage, picture, sleep, waitFor, waitForPhase } from './browser.mjs';

let session;

before(async () => { session = await openBrowser(); });
after(async () => session?.close());

const cardShown = (page) => page.evaluate(() => !document.getElementById('help').hidden);

test('the card opens by itself on the very first visit only', async () => {
  const first = await openPage(session, '', 'zwackel.html', true);
  await waitForPhase(first, 'running');
  assert.equal(await cardShown(first), true);
  const lines = await first.evaluate(() => document.getElementById('help-lines').innerText);
  assert.match(lines, /Leertaste/);
  assert.doesNotMatch(lines, /Bildschirmfoto/, 'F12 is the browser\'s own');
  await first.reload();
  await waitForPhase(first, 'running');
  assert.equal(await cardShown(first), false, 'seen once is enough');
  await first.close();
});

test('over a game the game waits and counts no key; Escape closes the card only', async () => {
  const page = await openPage(session, '', 'zwackel-test.html');
  await waitForPhase(page, 'running');
  await page.keyboard.down('Enter');
  await waitFor(page, () => zwackelState().clock > 1, 'a game');
  await page.keyboard.up('Enter');
  await page.keyboard.press('F1');
  assert.equal(await cardShown(page), true);
  await picture(page, 'help-over-game');
  const state = await page.evaluate(() => zwackelStateText());
  await page.keyboard.press('KeyD');
  await page.keyboard.press('Digit4');
  await page.keyboard.press('Space');
  await sleep(500);
  assert.equal(await page.evaluate(() => zwackelStateText()), state, 'the game waited');
  await page.keyboard.press('Escape');
  assert.equal(await cardShown(page), false);
  const clock = JSON.parse(state).clock;
  await waitFor(page, (c) => zwackelState().clock > c, 'the game going on', 10000, clock);
  assert.equal(await page.evaluate(() => zwackelState().spaceCount), 0, 'Space was not counted');
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('R on the card switches reduced flashing, and the browser remembers it', async () => {
  const page = await openPage(session);
  await waitForPhase(page, 'running');
  await page.keyboard.press('F1');
  await page.keyboard.press('KeyR');
  assert.match(await page.evaluate(() => document.getElementById('help-steady').textContent),
               /: an/);
  await page.keyboard.press('F1');
  assert.equal(await cardShown(page), false);
  await page.reload();
  await waitForPhase(page, 'running');
  assert.equal(await page.evaluate(() => window.zwackelSteadyColours), true);
  await page.close();
});

test('the page says that it plays no sound', async () => {
  const page = await openPage(session);
  await waitForPhase(page, 'running');
  assert.equal(await page.evaluate(() => document.getElementById('sound').textContent),
               'Im Browser ohne Ton');
  await page.close();
});

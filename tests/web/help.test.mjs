// The page's help card (F1): it shows the game's controls over the picture, the game waits and
// gets no key while it is shown, Escape closes it without pausing the game, R switches reduced
// flashing, which the browser remembers with the card's first showing; it shows the gamepad's
// and the touch overlay's controls only where they can be used, and says what the page offers.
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

// The gamepad's column only where a pad is connected, the touch overlay's only where touch can be
// used; the card says what the page offers.
test('the card shows the gamepad and touch columns only where they can be used', async () => {
  const columns = (page) => page.evaluate(() => {
    const head = Array.from(document.querySelectorAll('#help th'));
    return head.filter((th) => th.getClientRects().length > 0).map((th) => th.textContent);
  });
  const offers = (page) => page.evaluate(() => document.getElementById('help-offers').textContent);
  const cases = [
    { pad: false, touch: false, shown: ['Taste', 'was sie tut'], says: /Tastatur\./ },
    { pad: true, touch: false, shown: ['Taste', 'Gamepad', 'was sie tut'],
      says: /Tastatur, Gamepad\./ },
    { pad: false, touch: true, shown: ['Taste', 'Touch', 'was sie tut'],
      says: /Tastatur, Touch\. Ein Gamepad wird erkannt/ },
  ];
  for (const c of cases) {
    const page = await openPage(session, '', 'zwackel.html', false, {
      viewport: { width: 600, height: 800, deviceScaleFactor: 1, hasTouch: c.touch },
      beforeLoad: (p) => p.evaluateOnNewDocument((pad) => {
        const connected = pad ? [{ connected: true, mapping: 'standard', axes: [0, 0],
                                   buttons: Array.from({ length: 17 }, () => ({ pressed: false })) }]
                              : [];
        navigator.getGamepads = () => connected;
      }, c.pad),
    });
    await waitForPhase(page, 'running');
    await page.keyboard.press('F1');
    assert.deepEqual(await columns(page), c.shown, JSON.stringify(c));
    assert.match(await offers(page), c.says, JSON.stringify(c));
    assert.match(await offers(page), /Ton: an \(M\)/);
    const lines = await page.evaluate(() => document.getElementById('help-lines').innerText);
    assert.match(lines, /Ton aus und an/, 'M is the page\'s too');
    await page.close();
  }
});

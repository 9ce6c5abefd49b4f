// Gamepads through the browser's Gamepad API, with a scripted pad standing in for
// navigator.getGamepads: plugged in during a game it works at once; its stick and D-pad walk, A
// drops and resumes, Back pauses, Start starts a new game, all tick for tick as zwackel-sim
// replays the recorded keys; Y opens the help card, which then shows the gamepad's column, and
// Back closes it. A page that may not use gamepads plays on without them.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { openBrowser, openPage, screenshot, waitFor, waitForPhase } from './browser.mjs';
import { scratchFile, simulate, stateText, SteppedGame, tickRecords,
         waitForScene } from './simulator.mjs';

const kSeed = 5;
// The browser's standard layout.
const kButtons = { A: 0, Y: 3, Back: 8, Start: 9, Up: 12, Down: 13, Left: 14, Right: 15 };

let session;
before(async () => { session = await openBrowser(); });
after(async () => session?.close());

// Stands in for the Gamepad API before the page loads: window.testPads is what it reports.
function scriptedPads(page) {
  return page.evaluateOnNewDocument(() => {
    window.testPads = [];
    navigator.getGamepads = () => window.testPads;
  });
}

// Plugs in a pad, or sets what it holds, and lets the page look at it. The browser tells the
// page of a pad when it is plugged in.
async function setPad(page, { plugged = true, buttons = [], stick = [0, 0] } = {}) {
  await page.evaluate((plugged, buttons, stick) => {
    if (plugged && window.testPads.length === 0) {
      window.dispatchEvent(new Event('gamepadconnected'));
    }
    window.testPads = plugged ? [{
      id: 'scripted pad', index: 0, connected: true, mapping: 'standard', timestamp: 1,
      axes: [stick[0], stick[1], 0, 0],
      buttons: Array.from({ length: 17 }, (_, b) => ({ pressed: buttons.includes(b),
                                                      value: buttons.includes(b) ? 1 : 0 })),
    }] : [];
  }, plugged, buttons.map((name) => kButtons[name]), stick);
  // The page looks at the pads once an animation frame; two frames make sure it has.
  await page.evaluate(() => new Promise((done) =>
    requestAnimationFrame(() => requestAnimationFrame(done))));
}

// A button pressed for a moment, long enough for the page to look.
async function press(page, name, stick) {
  await setPad(page, { buttons: [name], stick });
  await setPad(page, { stick });
}

test('a pad plugged in during a game walks, drops, pauses and starts a game, tick for tick',
     async () => {
  const page = await openPage(session, `?seed=${kSeed}`, 'zwackel-test.html', false,
                              { beforeLoad: scriptedPads });
  await waitForPhase(page, 'running');
  const game = new SteppedGame(page);
  const expected = [];
  const ticks = async (steps, keys) => {
    await game.play({ steps });
    for (let tick = 0; tick < steps; ++tick) expected.push(tick === 0 ? keys[0] : keys[1] ?? keys[0]);
  };
  // The game is started from the keyboard; the pad comes later.
  await page.keyboard.down('Enter');
  await waitForScene(page, 'game');
  await page.keyboard.up('Enter');
  expected.push(`new ${kSeed}`, 'settings');
  await ticks(2, ['-']);
  await setPad(page, { stick: [1, 0] });
  await ticks(4, ['D']);
  await setPad(page, { stick: [0.7, -0.7] });
  await ticks(4, ['WD']);
  await setPad(page, { buttons: ['Down'] });
  await ticks(4, ['S']);
  await setPad(page, { stick: [0.2, 0.2] });  // inside the dead zone
  await ticks(2, ['-']);
  await press(page, 'A');
  await ticks(2, ['-+1', '-']);
  await setPad(page, { buttons: ['Left', 'A'] });
  await ticks(3, ['A+1', 'A']);
  await setPad(page, { buttons: ['Left'] });
  await ticks(1, ['A']);
  await setPad(page, { plugged: false });  // unplugged while walking: it lets go
  await ticks(2, ['-']);
  await setPad(page);
  await press(page, 'Back');
  await waitForScene(page, 'title');
  expected.push('pause');
  await screenshot(page, 'gamepad-paused');
  await press(page, 'A');
  await waitForScene(page, 'game');
  expected.push('resume');
  await ticks(2, ['-+1', '-']);
  await press(page, 'Back');
  await waitForScene(page, 'title');
  expected.push('pause');
  await press(page, 'Start');
  await waitForScene(page, 'game');
  expected.push(`new ${kSeed + 1}`, 'settings');
  await setPad(page, { buttons: ['Up'] });
  await ticks(3, ['W']);

  const recording = await page.evaluate(() => zwackelRecording());
  const played = recording.split('\n').filter((line) => line !== '').slice(3, -1).map((line) => {
    const [word] = line.split(' ');
    return word === 'new' ? line : word;
  });
  assert.deepEqual(played, expected, 'the keys the pad stands for, tick by tick');
  const replayed = tickRecords(simulate(['--play', scratchFile('pad.zwrec', recording),
                                         '--trace', '-']));
  const states = await game.states();
  assert.equal(states.length, replayed.length);
  states.forEach((state, i) => assert.equal(state, stateText(replayed[i]), `tick ${i + 1}`));
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('Y opens the help card with the gamepad\'s column, and Back closes it alone', async () => {
  const page = await openPage(session, '', 'zwackel-test.html', false,
                              { beforeLoad: scriptedPads });
  await waitForPhase(page, 'running');
  await page.keyboard.down('Enter');
  await waitFor(page, () => zwackelState().clock > 1, 'a game');
  await page.keyboard.up('Enter');
  await setPad(page);
  await press(page, 'Y');
  await waitFor(page, () => !document.getElementById('help').hidden, 'the help card');
  const padColumn = await page.evaluate(() =>
    document.querySelector('#help th.pad').getClientRects().length > 0);
  assert.equal(padColumn, true);
  await screenshot(page, 'gamepad-help');
  await press(page, 'Back');
  await waitFor(page, () => document.getElementById('help').hidden, 'the card to close');
  await waitFor(page, () => { const c = zwackelState().clock; return new Promise((done) =>
    setTimeout(() => done(zwackelState().clock > c), 200)); }, 'the game going on');
  assert.equal(await page.evaluate(() => document.body.dataset.scene), 'game', 'no pause');
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('a page that may not use gamepads plays on without them', async () => {
  const page = await openPage(session, '', 'zwackel-test.html', false, {
    beforeLoad: (p) => p.evaluateOnNewDocument(() => {
      navigator.getGamepads = () => {
        throw new DOMException('gamepads are not allowed here', 'SecurityError');
      };
    }),
  });
  await waitForPhase(page, 'running');
  await page.evaluate(() => window.dispatchEvent(new Event('gamepadconnected')));
  await page.keyboard.down('Enter');
  await waitFor(page, () => zwackelState().clock > 1, 'a game');
  await page.keyboard.up('Enter');
  await page.keyboard.press('F1');
  assert.equal(await page.evaluate(() =>
    document.querySelector('#help th.pad').getClientRects().length), 0);
  assert.equal(await page.evaluate(() => document.body.dataset.phase), 'running');
  assert.deepEqual(page.problems, []);
  await page.close();
});

// A whole session by touch alone, on an upright phone: a new game, walking all eight ways,
// drops with a second finger, a pause, the resume (whose press drops a diamond), a second new
// game, and Escape twice to end it. The page records the run as the desktop's --record does; its keys must be the ones
// the touches stand for, and zwackel-sim replaying it must pass through the page's every state,
// tick for tick.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { openBrowser, openPage, phonePortrait, screenshot, waitFor,
         waitForPhase } from './browser.mjs';
import { buttonFor, Fingers, kWays } from './fingers.mjs';
import { scratchFile, simulate, stateText, SteppedGame, tickRecords,
         waitForScene } from './simulator.mjs';

const kSeed = 11;

let session;
before(async () => { session = await openBrowser(); });
after(async () => session?.close());

// What a recording's tick line says the rules read: the walking keys in the order W A S D (or
// "-"), and "+N" for N presses of the space bar.
function recordedKeys(keys, presses) {
  const held = ['W', 'A', 'S', 'D'].filter((key) => keys.includes(key)).join('') || '-';
  return presses > 0 ? `${held}+${presses}` : held;
}

test('a session by touch alone is tick for tick what zwackel-sim replays of its keys',
     async () => {
  const page = await openPage(session, `?seed=${kSeed}`, 'zwackel-test.html', false,
                              { viewport: phonePortrait });
  await waitForPhase(page, 'running');
  const fingers = new Fingers(page);
  const game = new SteppedGame(page);
  const expected = [];  // the recording's lines, without their checks
  const tap = async (code) => fingers.tap(await buttonFor(page, code), 2);

  // Each part holds the pad one way for its ticks (none: the finger lifted); `drop` taps the drop
  // button with a second finger before the part's first tick.
  async function walk(parts, resumed = false) {
    for (const [index, part] of parts.entries()) {
      await fingers.walk(1, part.way);
      if (part.drop) await tap('Space');
      await game.play({ steps: part.ticks });
      for (let tick = 0; tick < part.ticks; ++tick) {
        const presses = tick === 0 ? (part.drop ? 1 : 0) + (resumed && index === 0 ? 1 : 0) : 0;
        expected.push(recordedKeys(part.way ? kWays[part.way] : [], presses));
      }
    }
    if (fingers.down.has(1)) await fingers.lift(1);
  }

  await fingers.tap({ x: 195, y: 200 });  // the first touch brings the overlay
  await waitFor(page, () => document.getElementById('pad').getClientRects().length > 0,
                'the overlay');
  await tap('Enter');
  await waitForScene(page, 'game');
  expected.push(`new ${kSeed}`, 'settings');
  await walk([
    { way: 'N', ticks: 4 }, { way: 'NE', ticks: 4 }, { way: 'E', ticks: 4 },
    { way: 'SE', ticks: 4 }, { way: 'S', ticks: 4, drop: true }, { way: 'SW', ticks: 4 },
    { way: 'W', ticks: 4, drop: true }, { way: 'NW', ticks: 4 }, { ticks: 2, drop: true },
  ]);
  await screenshot(page, 'session-walked');

  await tap('Escape');
  await waitForScene(page, 'title');
  expected.push('pause');
  await waitFor(page, () => document.body.dataset.paused === 'yes', 'the paused game');
  await screenshot(page, 'session-paused');
  await tap('Space');
  await waitForScene(page, 'game');
  expected.push('resume');
  await walk([{ way: 'E', ticks: 3 }, { way: 'S', ticks: 3 }], true);

  await tap('Escape');
  await waitForScene(page, 'title');
  expected.push('pause');
  await tap('Enter');
  await waitForScene(page, 'game');
  expected.push(`new ${kSeed + 1}`, 'settings');
  await walk([{ way: 'W', ticks: 3 }, { way: 'SE', ticks: 2, drop: true }]);
  await screenshot(page, 'session-second-game');

  const recording = await page.evaluate(() => zwackelRecording());
  const lines = recording.split('\n').filter((line) => line !== '');
  assert.match(lines[0], /^zwackel-recording 1$/);
  const played = lines.slice(3, -1).map((line) => {
    const [word] = line.split(' ');
    return ['pause', 'resume', 'settings'].includes(word) ? word
      : word === 'new' ? line : word;
  });
  assert.deepEqual(played, expected, 'the keys the touches stand for, tick by tick');

  const trace = simulate(['--play', scratchFile('session.zwrec', recording), '--trace', '-']);
  const ticks = tickRecords(trace);
  const states = await game.states();
  assert.equal(ticks.length, states.length);
  for (let tick = 1; tick <= ticks.length; ++tick) {
    if (states[tick - 1] === stateText(ticks[tick - 1])) continue;
    assert.fail(`the state after tick ${tick} differs from the simulator's replay:\n` +
                `${states[tick - 1]}\n${stateText(ticks[tick - 1])}`);
  }

  // Escape twice ends the game, by touch as by keys: the page says so.
  await tap('Escape');
  await waitForScene(page, 'title');
  await tap('Escape');
  await waitForPhase(page, 'ended');
  await screenshot(page, 'session-ended');
  assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('pad'))
                                           .visibility), 'hidden', 'the controls go');
  assert.deepEqual(page.problems, []);
  await page.close();
});

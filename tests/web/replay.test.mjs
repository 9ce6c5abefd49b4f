// A scripted game in the page (?seed=7) matches the desktop simulator's trace tick for tick: the
// same seed, the same keys, byte for byte the same state after every tick. The game starts
// through the real title screen with Enter; the script's keys are then played one tick a step.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { openBrowser, openPage, picture, sourceDir, waitFor, waitForPhase,
         webBuild } from './browser.mjs';
import { simulate, stateText } from './simulator.mjs';

const kSeed = 7;
const kScript = path.join(sourceDir, 'tests', 'web', 'replay.keys');
const kTicks = fs.readFileSync(kScript, 'utf8').split('\n').length;

let session;
let page;
let trace;

before(async () => {
  trace = simulate(['--seed', String(kSeed), '--ticks', String(kTicks), '--keys', kScript,
                    '--trace', '-']);
  session = await openBrowser();
  page = await openPage(session, `?seed=${kSeed}`, 'zwackel-test.html');
  await waitForPhase(page, 'running');
});

after(async () => session?.close());

test('Enter on the title screen builds the same first world as the simulator', async () => {
  const before = await page.evaluate(() => zwackelState().nextId);
  await page.keyboard.down('Enter');
  await waitFor(page, (id) => zwackelState().nextId > id, 'a new world', 10000, before);
  await page.keyboard.up('Enter');
  const reset = trace.find((line) => line.startsWith('{"type":"reset","game":1,'));
  assert.equal(await page.evaluate(() => zwackelStateText()), stateText(reset));
});

test('every tick of the scripted game matches the trace', async () => {
  const script = fs.readFileSync(kScript, 'utf8');
  assert.equal(await page.evaluate((s) => zwackelStep(s), script), kTicks);
  const states = [];
  await waitFor(page, () => zwackelPendingSteps() === 0, 'the script to be played', 60000);
  // The last tick's state is recorded when the game next waits.
  await waitFor(page, (n) => {
    window.recorded = (window.recorded ?? []).concat(zwackelRecordedStates());
    return window.recorded.length >= n;
  }, 'the last state', 10000, kTicks);
  states.push(...await page.evaluate(() => window.recorded));
  await picture(page, 'replayed');

  const ticks = trace.filter((line) => line.startsWith('{"type":"tick"'));
  assert.equal(ticks.length, kTicks);
  assert.equal(states.length, kTicks);
  for (let tick = 1; tick <= kTicks; ++tick) {
    assert.equal(states[tick - 1], stateText(ticks[tick - 1]), `state after tick ${tick}`);
  }
  assert.deepEqual(page.problems, []);
});

test('a script with NEW is refused: new games start through the title screen', async () => {
  assert.equal(await page.evaluate(() => zwackelStep('D\nNEW\n')), -1);
  assert.equal(await page.evaluate(() => zwackelPendingSteps()), 0);
  page.problems.length = 0;
});

test('the sheets on the graphics card hold exactly the desktop loader\'s pixels', async () => {
  // tools/export_sheets decoded them with the desktop loader for this build.
  for (const [sheet, sprites] of [['gfx', true], ['tiles', false]]) {
    const file = fs.readFileSync(path.join(webBuild, 'sheets', 'res', `${sheet}.rgba`));
    const pixels = file.subarray(file.indexOf(0x0a) + 1);
    for (const smoothed of [false, true]) {
      const uploaded = Buffer.from(await page.evaluate((s, m) => zwackelUploadedSheet(s, m),
                                                       sprites, smoothed), 'base64');
      assert.equal(uploaded.length, pixels.length, sheet);
      assert.ok(uploaded.equals(pixels), `${sheet} (${smoothed ? 'smoothed' : 'sharp'})`);
    }
  }
});

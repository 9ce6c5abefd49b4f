// The page's sound: a scripted game asks for exactly the sounds the desktop's sound observer plays
// for the same keys (zwackel-sim --sounds), in count and order, with the same volume and
// panning; M mutes, nothing sounds while muted, and the browser keeps the choice. The samples
// are the game's own res/sfx files, fetched only after the first frame, and sound through Web
// Audio once the player's first key lets the page sound, panned as the desktop's mixer pans and
// within its limits.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { openBrowser, openPage, phonePortrait, sourceDir, waitFor, waitForPhase } from './browser.mjs';
import { Fingers } from './fingers.mjs';
import { scratchFile, simulate, SteppedGame, waitForScene } from './simulator.mjs';

const kSeed = 7;
const kPreset = 5;
// Walks over diamonds, drops two, meets Quopplers: pick-ups, drops, cures, a knock-back and
// infections within the first 353 ticks.
const kScript = ['S D', 200, 'SPACE', 1, '', 1, 'SPACE S', 1, 'W D', 150];
const kMutedFrom = 201;  // M is pressed before this tick

function scriptLines() {
  const lines = [];
  for (let i = 0; i < kScript.length; i += 2) {
    for (let n = 0; n < kScript[i + 1]; ++n) lines.push(kScript[i]);
  }
  return lines;
}

let session;
before(async () => { session = await openBrowser(); });
after(async () => session?.close());

// Notes every sound the game asks the page for, with the tick it sounds in.
function noteSounds(page) {
  return page.evaluate(() => {
    window.heard = [];
    window.ticksBefore = 0;
    window.batch = 0;
    const play = zwackelSound.play.bind(zwackelSound);
    zwackelSound.play = (index, volume, pan) => {
      const tick = ticksBefore + batch - Module._zwackel_pending_steps();
      heard.push([tick, zwackelSound.files[index].path.replace('sfx/', ''), volume, pan]);
      play(index, volume, pan);
    };
  });
}

async function playHeard(page, game, lines) {
  await page.evaluate((before, n) => { ticksBefore = before; batch = n; }, game.played,
                      lines.length);
  await game.play({ script: lines.join('\n') });
}

async function startGame(page) {
  await page.keyboard.press(`Digit${kPreset}`);
  await page.keyboard.down('Enter');
  await waitForScene(page, 'game');
  await page.keyboard.up('Enter');
}

test('a scripted game sounds as the desktop does for the same keys, and not at all while muted',
     async () => {
  const lines = scriptLines();
  const desktop = simulate(['--preset', String(kPreset), '--seed', String(kSeed), '--ticks',
                            String(lines.length), '--keys',
                            scratchFile('sound.keys', lines.join('\n') + '\n'), '--sounds', '-'])
    .map((line) => line.split(' '))
    .map(([tick, file, volume, pan]) => [Number(tick), file, Number(volume), Number(pan)]);
  assert.ok(desktop.some(([tick]) => tick >= kMutedFrom), 'sounds to miss while muted');
  assert.ok(new Set(desktop.map(([, file]) => file)).size >= 4, 'several kinds of sound');

  const page = await openPage(session, `?seed=${kSeed}`, 'zwackel-test.html');
  await waitForPhase(page, 'running');
  await noteSounds(page);
  await startGame(page);
  const game = new SteppedGame(page);
  await playHeard(page, game, lines.slice(0, kMutedFrom - 1));
  await page.keyboard.press('KeyM');
  await playHeard(page, game, lines.slice(kMutedFrom - 1));

  const heard = await page.evaluate(() => heard);
  const expected = desktop.filter(([tick]) => tick < kMutedFrom);
  assert.equal(heard.length, expected.length, JSON.stringify(heard));
  heard.forEach(([tick, file, volume, pan], i) => {
    const [desktopTick, desktopFile, desktopVolume, desktopPan] = expected[i];
    assert.deepEqual([tick, file], [desktopTick, desktopFile], `sound ${i + 1}`);
    // The game's single-precision values, as the simulator prints them to nine digits.
    assert.equal(Math.fround(volume), Math.fround(desktopVolume), `volume of sound ${i + 1}`);
    assert.equal(Math.fround(pan), Math.fround(desktopPan), `panning of sound ${i + 1}`);
  });
  assert.equal(await page.evaluate(() => localStorage.getItem('zwackel.sound')), 'off');

  // The next visit starts muted; M there brings the sound back, and that is kept too.
  await page.reload();
  await waitForPhase(page, 'running');
  await noteSounds(page);
  await startGame(page);
  const again = new SteppedGame(page);
  const kUnmutedFrom = 41;
  const kLast = 100;
  assert.ok(desktop.some(([tick]) => tick < kUnmutedFrom), 'sounds to miss while still muted');
  await playHeard(page, again, lines.slice(0, kUnmutedFrom - 1));
  assert.deepEqual(await page.evaluate(() => heard), [], 'still muted');
  await page.keyboard.press('KeyM');
  await playHeard(page, again, lines.slice(kUnmutedFrom - 1, kLast));
  const unmuted = await page.evaluate(() => heard);
  const unmutedDesktop = desktop.filter(([tick]) => tick >= kUnmutedFrom && tick <= kLast);
  assert.ok(unmutedDesktop.length > 0);
  assert.deepEqual(unmuted.map(([tick, file]) => [tick, file]),
                   unmutedDesktop.map(([tick, file]) => [tick, file]));
  assert.equal(await page.evaluate(() => localStorage.getItem('zwackel.sound')), 'on');
  assert.deepEqual(page.problems, []);
  await page.close();
});

// The length of a WAV file's sound, from its header and data chunk.
function wavSeconds(file) {
  const bytes = fs.readFileSync(file);
  const byteRate = bytes.readUInt32LE(28);
  for (let at = 12; at + 8 <= bytes.length;) {
    const size = bytes.readUInt32LE(at + 4);
    if (bytes.toString('latin1', at, at + 4) === 'data') return size / byteRate;
    at += 8 + size + (size % 2);
  }
  throw new Error(`${file} has no data`);
}

test('the game\'s samples load after the first frame and sound through Web Audio after a key',
     async () => {
  const page = await openPage(session, '', 'zwackel.html', false, {
    beforeLoad: (p) => p.evaluateOnNewDocument(() => {
      // When the first picture was drawn, and every sound Web Audio was asked to start.
      window.started = [];
      const draw = WebGLRenderingContext.prototype.drawArrays;
      WebGLRenderingContext.prototype.drawArrays = function (...args) {
        window.firstDrawAt ??= performance.now();
        return draw.apply(this, args);
      };
      const start = AudioBufferSourceNode.prototype.start;
      AudioBufferSourceNode.prototype.start = function (...args) {
        window.started.push(this.buffer);
        return start.apply(this, args);
      };
    }),
  });
  await waitForPhase(page, 'running');
  const fetched = await waitFor(page, () => {
    const sounds = performance.getEntriesByType('resource').filter((e) => e.name.includes('/sfx/'));
    return sounds.length === zwackelSound.files.length &&
           sounds.every((e) => e.responseEnd > 0) && sounds.map((e) => e.startTime);
  }, 'the samples to be fetched');
  const firstDrawAt = await page.evaluate(() => firstDrawAt);
  for (const at of fetched) assert.ok(at >= firstDrawAt, `fetched at ${at}, drawn at ${firstDrawAt}`);
  assert.equal(await page.evaluate(() => zwackelSound.context), null, 'silent before a key');

  await page.keyboard.press('KeyQ');  // any key lets the page sound
  await waitFor(page, () => zwackelSound.context?.state === 'running' &&
                            zwackelSound.files.every((file) => file.buffer), 'decoded samples');
  const files = await page.evaluate(() => zwackelSound.files.map((file) =>
    ({ path: file.path, seconds: file.buffer.duration, maxPlaying: file.maxPlaying })));
  assert.deepEqual(files.map((file) => file.path).sort(),
                   fs.readdirSync(path.join(sourceDir, 'res', 'sfx')).map((f) => `sfx/${f}`).sort());
  for (const file of files) {
    assert.ok(Math.abs(file.seconds - wavSeconds(path.join(sourceDir, 'res', file.path))) < 0.002,
              file.path);
  }

  // Each sample sounds; each side is at full volume until the sound leans away from it.
  const voices = await page.evaluate(() => {
    const sides = [];
    for (const [index, pan] of [[0, -1], [1, -0.4], [2, 0], [3, 0.8]]) {
      zwackelSound.play(index, 0.5, pan);
      const voice = zwackelSound.voices.at(-1);
      sides.push([voice.left.gain.value, voice.right.gain.value]);
    }
    zwackelSound.stop();
    return { sides, started: started.map((buffer) => buffer.duration),
             left: zwackelSound.voices.length };
  });
  const round = (pair) => pair.map((v) => Math.round(v * 1000) / 1000);
  assert.deepEqual(voices.sides.map(round), [[0.5, 0], [0.5, 0.3], [0.5, 0.5], [0.1, 0.5]]);
  assert.deepEqual(voices.started, files.slice(0, 4).map((file) => file.seconds));
  assert.equal(voices.left, 0, 'stopped');

  // As on the desktop: so many copies of one sample at once, and eight sounds in all.
  const limits = await page.evaluate(() => {
    for (let n = 0; n < 5; ++n) zwackelSound.play(0, 1, 0);
    const copies = zwackelSound.voices.length;
    for (let n = 0; n < 30; ++n) zwackelSound.play(n % zwackelSound.files.length, 1, 0);
    const all = zwackelSound.voices.length;
    zwackelSound.stop();
    return { copies, all };
  });
  assert.deepEqual(limits, { copies: files[0].maxPlaying, all: 8 });
  assert.deepEqual(page.problems, []);
  await page.close();
});

// Browsers let a page sound only after the player has done something: the first key, touch or
// click, whichever comes first, starts it.
test('the first key, touch or click lets the page sound', async () => {
  const cases = [
    { by: 'a key', act: (page) => page.keyboard.press('KeyQ') },
    { by: 'a touch', act: (page) => new Fingers(page).tap({ x: 195, y: 200 }) },
    { by: 'a click', act: (page) => page.mouse.click(195, 200) },
  ];
  for (const c of cases) {
    const page = await openPage(session, '', 'zwackel.html', false, { viewport: phonePortrait });
    await waitForPhase(page, 'running');
    assert.equal(await page.evaluate(() => zwackelSound.context), null, c.by);
    await c.act(page);
    await waitFor(page, () => zwackelSound.context?.state === 'running', `sound after ${c.by}`);
    await page.close();
  }
});

// What the browser tests hold the page's game to: the desktop simulator's trace and sounds for the
// same seed and keys (or the same recording), and the test page's stepped game (?seed=N), whose
// clock moves one tick a step.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { nativeBuild, sourceDir, waitFor } from './browser.mjs';

// Runs zwackel-sim with `args` and returns what it wrote to standard output, line by line.
export function simulate(args) {
  const output = execFileSync(path.join(nativeBuild, 'zwackel-sim'), args,
                              { cwd: sourceDir, maxBuffer: 1 << 30, encoding: 'utf8' });
  return output.split('\n').filter((line) => line !== '');
}

// Writes `text` to a file of its own and returns its path (for --keys and --play).
export function scratchFile(name, text) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zwackel-web-'));
  const file = path.join(folder, name);
  fs.writeFileSync(file, text);
  return file;
}

// The "state" object of a trace record, as its text.
export function stateText(record) {
  const start = record.indexOf(',"state":') + ',"state":'.length;
  const end = record.indexOf(record.startsWith('{"type":"tick"') ? ',"tiles":' : ',"draws":');
  return record.slice(start, end);
}

export const tickRecords = (trace) => trace.filter((line) => line.startsWith('{"type":"tick"'));

// The stepped game of the test page: steps are played and the state after each is collected.
export class SteppedGame {
  constructor(page) {
    this.page = page;
    this.played = 0;
  }

  // Plays `steps` ticks that leave the keys as the page holds them, or the lines of a key
  // script, and waits until the state after each of them has been collected.
  async play({ steps, script }) {
    const queued = await this.page.evaluate((n, s) => {
      window.zwackelCollected ??= [];
      return s === undefined ? zwackelRun(n) : zwackelStep(s);
    }, steps, script);
    if (queued < 0) throw new Error('the page refused the steps');
    this.played += steps ?? script.split('\n').length;
    await waitFor(this.page, (n) => {
      zwackelCollected.push(...zwackelRecordedStates());
      return zwackelPendingSteps() === 0 && zwackelCollected.length >= n;
    }, `${this.played} ticks played`, 60000, this.played);
  }

  // The state after every tick played so far, as the trace writes it.
  states() {
    return this.page.evaluate(() => zwackelCollected.slice());
  }
}

// Waits until the page shows the title screen or the game.
export function waitForScene(page, scene) {
  return waitFor(page, (s) => document.body.dataset.scene === s, `the ${scene} scene`, 20000,
                 scene);
}

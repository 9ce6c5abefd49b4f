// How long the page's frames take in headless chromium, on the title screen and in a game standing
// still: the time the game runs a frame, from each animation-frame or timer callback that resumes
// it until it yields again, and the main thread's script time and busy share from chromium's own
// counters. With --overlay the page is on a touch screen and shows its touch overlay (a first
// touch brings it), as a phone player has it. Not a test: the figures depend on the machine and
// on what else runs on it; measure two builds one after the other.
//   node bench/page_frame_time.mjs [WEB_BUILD [SECONDS]] [--overlay]
// (WEB_BUILD defaults to build-web.) Needs the web build and the browser tests' npm packages
// (./web.sh installs both).
import path from 'node:path';

const overlay = process.argv.includes('--overlay');
const [webBuild = 'build-web', seconds = '10'] =
  process.argv.slice(2).filter((arg) => arg !== '--overlay');
process.env.ZW_WEB_BUILD = path.resolve(webBuild);
const { openBrowser, openPage, sleep, viewport, waitForPhase, waitForPixel } =
  await import('../tests/web/browser.mjs');
const { Fingers, overlayShown } = await import('../tests/web/fingers.mjs');

const session = await openBrowser();
try {
  const page = await openPage(session, '', 'zwackel.html', false,
                              { viewport: { ...viewport, hasTouch: overlay } });
  // The game runs from a callback that resumes it (emscripten resumes it in a promise's
  // continuation right after the callback) until it asks for the next animation frame or timer:
  // that stretch is timed, and every animation frame counted.
  await page.evaluate(() => {
    window.zwackelFrames = 0;
    window.zwackelRunning = 0;
    let resumedAt = null;
    const yielding = () => {
      if (resumedAt !== null) window.zwackelRunning += performance.now() - resumedAt;
      resumedAt = null;
    };
    const askFrame = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => {
      yielding();
      return askFrame((time) => {
        ++window.zwackelFrames;
        resumedAt = performance.now();
        callback(time);
      });
    };
    const askTimer = window.setTimeout.bind(window);
    window.setTimeout = (callback, ...rest) => {
      yielding();
      return askTimer((...args) => {
        resumedAt = performance.now();
        callback(...args);
      }, ...rest);
    };
  });
  await waitForPhase(page, 'running');
  await waitForPixel(page, 0, 0, [169, 0, 0], 'the title screen');
  if (overlay) {
    await new Fingers(page).tap({ x: 300, y: 200 });
    await sleep(200);
    if (!(await overlayShown(page))) throw new Error('no touch overlay on this page');
  }
  const devtools = await page.createCDPSession();
  await devtools.send('Performance.enable');
  const counters = async () => {
    const { metrics } = await devtools.send('Performance.getMetrics');
    const value = (name) => metrics.find((m) => m.name === name).value;
    const [frames, running] = await page.evaluate(() => [window.zwackelFrames,
                                                        window.zwackelRunning]);
    return { script: value('ScriptDuration'), task: value('TaskDuration'), frames, running,
             wall: Date.now() };
  };
  const measure = async (label) => {
    await sleep(2000);  // let the phase settle
    const before = await counters();
    await sleep(Number(seconds) * 1000);
    const after = await counters();
    const frames = after.frames - before.frames;
    const wall = (after.wall - before.wall) / 1000;
    const perFrame = (ms) => (ms / frames).toFixed(3);
    console.log(`${label.padEnd(22)} game ${perFrame(after.running - before.running)} ms a ` +
                `frame, script ${perFrame(1000 * (after.script - before.script))} ms a frame, ` +
                `${(frames / wall).toFixed(1)} frames/s, main thread busy ` +
                `${(100 * (after.task - before.task) / wall).toFixed(1)} %`);
  };
  console.log(`page_frame_time: ${process.env.ZW_WEB_BUILD}, ${seconds} s per phase` +
              (overlay ? ', touch overlay shown' : ''));
  await measure('title screen');
  await page.keyboard.down('Enter');
  await sleep(200);
  await page.keyboard.up('Enter');
  await measure('game, standing still');
} finally {
  await session.close();
}

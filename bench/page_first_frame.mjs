// How long the page takes from the address being opened to its first title frame in headless
// chromium: on a first visit, with nothing kept, and on the visit after, when the page's service
// worker answers from the files it kept. Each run starts a new browser with an empty profile; the
// time is the page's clock (from the start of the navigation) when the title screen's first
// picture is drawn. --slow serves the files over a slow mobile line (150 ms a request, 1.6
// Mbit/s shared), as a phone may have it; otherwise over the machine's own loopback. Not a test:
// compare two builds in one sitting, runs interleaved.
//   node bench/page_first_frame.mjs [WEB_BUILD [RUNS]] [--slow]   (WEB_BUILD defaults to build-web)
// Needs the web build and the browser tests' npm packages (./web.sh installs both).
import path from 'node:path';

const slow = process.argv.includes('--slow');
const [webBuild = 'build-web', runs = '5'] = process.argv.slice(2).filter((a) => a !== '--slow');
process.env.ZW_WEB_BUILD = path.resolve(webBuild);
const { openBrowser, openPage, sleep, waitFor, waitForPhase } =
  await import('../tests/web/browser.mjs');

// When the first picture is drawn, by the page's clock.
const firstDraw = () => {
  const draw = WebGLRenderingContext.prototype.drawArrays;
  WebGLRenderingContext.prototype.drawArrays = function (...args) {
    window.firstDrawAt ??= performance.now();
    return draw.apply(this, args);
  };
};

async function visit(session) {
  const page = await openPage(session, '', 'zwackel.html', false,
                              { serviceWorker: true, beforeLoad: (p) => p.evaluateOnNewDocument(firstDraw) });
  await waitForPhase(page, 'running', 60000);
  const drawnAt = await waitFor(page, () => window.firstDrawAt, 'the first frame', 60000);
  // Lets a service worker keep its files before the next visit.
  const kept = await page.evaluate(() => 'serviceWorker' in navigator &&
    navigator.serviceWorker.getRegistration().then((r) => r !== undefined));
  if (kept) await page.evaluate(() => navigator.serviceWorker.ready);
  await sleep(slow ? 12000 : 1000);
  await page.close();
  return drawnAt;
}

const first = [], second = [];
for (let run = 0; run < Number(runs); ++run) {
  const session = await openBrowser(process.env.ZW_WEB_BUILD,
                                    slow ? { latencyMs: 150, bytesPerSecond: 200000 } : {});
  try {
    first.push(await visit(session));
    second.push(await visit(session));
  } finally {
    await session.close();
  }
}
const median = (list) => {
  const sorted = [...list].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
const shown = (list) => `median ${median(list).toFixed(0)} ms (fastest ${Math.min(...list).toFixed(0)})`;
console.log(`page_first_frame: ${process.env.ZW_WEB_BUILD}, ${runs} runs` +
            (slow ? ', slow line' : ', loopback'));
console.log(`first visit             ${shown(first)}`);
console.log(`second visit            ${shown(second)}`);

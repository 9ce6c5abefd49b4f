// Runs a tick benchmark of a web build in headless chromium and prints what it printed: the
// time of a tick in the browser.
//   node bench/web_tick.mjs [WEB_BUILD [SCRIPT [TICKS [PERSONS]]]]
// WEB_BUILD defaults to build-web and SCRIPT to web_tick.js (bench/web_tick.cpp; build it with
// cmake --build --preset web --target web_tick). Needs what the browser tests need
// (tools/setup.sh web).
import fs from 'node:fs';
import path from 'node:path';
import { openBrowser } from '../tests/web/browser.mjs';

const [build = 'build-web', script = 'web_tick.js', ticks = '1000', persons = '100'] =
    process.argv.slice(2);
const folder = path.resolve(build);
const page = path.join(folder, 'tick_benchmark.html');
fs.writeFileSync(page, `<!doctype html><script>
  var Module = { arguments: [${JSON.stringify(ticks)}, ${JSON.stringify(persons)}],
                 print: (text) => { window.result = text; } };
</script><script src="${script}"></script>`);
const session = await openBrowser(folder);
try {
  const tab = await session.browser.newPage();
  await tab.goto(`${session.server.url}tick_benchmark.html`);
  await tab.waitForFunction(() => window.result, { timeout: 300000 });
  console.log(`${script}: ${await tab.evaluate(() => window.result)}`);
} finally {
  await session.close();
  fs.rmSync(page);
}

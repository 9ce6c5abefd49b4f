// What every browser test needs: the web build served on 127.0.0.1, Debian's chromium driven by
// puppeteer-core (never a downloaded browser), waiting for the page, and its pixels.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { startStaticServer } from '../../tools/web/serve.mjs';
import { decodePng } from './png.mjs';

const here = path.dirname(new URL(import.meta.url).pathname);
export const sourceDir = path.resolve(here, '../..');
export const webBuild = path.resolve(process.env.ZW_WEB_BUILD ?? path.join(sourceDir, 'build-web'));
export const nativeBuild = path.resolve(process.env.ZW_NATIVE_BUILD ?? path.join(sourceDir, 'build'));
export const artefacts = path.join(webBuild, 'test-artefacts');

const chromiumFlags = [
  '--no-sandbox',                     // tests run as root
  '--disable-gpu',                    // no graphics card: WebGL runs on SwiftShader
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',  // chromium would call out, and this machine refuses that
  '--disable-component-update',
  '--disable-sync',
];

// The page at a scale of exactly 1: 600 pixels wide, with room below for the controls.
export const viewport = { width: 600, height: 800, deviceScaleFactor: 1 };

// Serves `folder` (the web build unless told) to a new headless chromium; `pace` may slow the
// network down (tools/web/serve.mjs).
export async function openBrowser(folder = webBuild, pace = {}) {
  const server = await startStaticServer(folder, 0, pace);
  const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'zwackel-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.ZW_CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    userDataDir,
    args: chromiumFlags,
    protocolTimeout: 60000,
  });
  return {
    browser,
    server,
    // The server it holds then: a test may have started another in its place.
    async close() {
      await browser.close();
      this.server.close();
      fs.rmSync(userDataDir, { recursive: true, force: true });
    },
  };
}

// Phone-size viewports, upright and sideways, that report touch as a phone does.
export const phonePortrait = { width: 390, height: 844, deviceScaleFactor: 1, hasTouch: true,
                               isMobile: true };
export const phoneLandscape = { width: 844, height: 390, deviceScaleFactor: 1, hasTouch: true,
                                isMobile: true };

// Opens a page of the web build (the shipped zwackel.html unless told; the tests' own build with
// the test hooks is zwackel-test.html) with `query`, and collects its errors in page.problems. A
// page is opened as by a player who has seen the help card before, unless `firstVisit`: then in
// a browser context of its own, with nothing stored. The page's service worker answers nothing
// unless `options.serviceWorker` (the offline test's): a page of one test must not be served
// what another test's visit kept. `options.viewport` stands in for the desktop-size one,
// `options.beforeLoad(page)` runs before the page loads.
export async function openPage(session, query = '', file = 'zwackel.html', firstVisit = false,
                               options = {}) {
  const context = firstVisit ? await session.browser.createBrowserContext() : session.browser;
  const page = await context.newPage();
  if (!firstVisit) {
    await page.evaluateOnNewDocument(() => localStorage.setItem('zwackel.helpSeen', 'on'));
  }
  await page.setBypassServiceWorker(!options.serviceWorker);
  await page.setViewport(options.viewport ?? viewport);
  if (options.beforeLoad) await options.beforeLoad(page);
  page.problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error') page.problems.push(message.text());
  });
  page.on('pageerror', (error) => page.problems.push(error.message));
  await page.goto(`${session.server.url}${file}${query}`, { waitUntil: 'load' });
  return page;
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Polls `probe` in the page until it returns something truthy; throws after `timeoutMs`.
export async function waitFor(page, probe, what, timeoutMs = 20000, ...args) {
  const start = Date.now();
  for (;;) {
    const value = await page.evaluate(probe, ...args);
    if (value) return value;
    if (Date.now() - start > timeoutMs) {
      throw new Error(`timed out waiting for ${what}; page said: ${page.problems.join(' | ')}`);
    }
    await sleep(25);
  }
}

export function phase(page) {
  return page.evaluate(() => document.body.dataset.phase);
}

export async function waitForPhase(page, wanted, timeoutMs = 20000) {
  return waitFor(page, (w) => document.body.dataset.phase === w, `phase ${wanted}`, timeoutMs,
                 wanted);
}

// The game's 600 x 600 picture as the player sees it; saved under test-artefacts/NAME.png.
export async function picture(page, name) {
  const box = await page.$eval('#canvas', (c) => {
    const r = c.getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height };
  });
  const png = Buffer.from(await page.screenshot({ type: 'png', clip: box }));
  if (name) {
    fs.mkdirSync(artefacts, { recursive: true });
    fs.writeFileSync(path.join(artefacts, `${name}.png`), png);
  }
  const image = decodePng(png);
  return {
    width: image.width,
    height: image.height,
    at(x, y) {
      const i = (y * image.width + x) * 4;
      return [image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]];
    },
  };
}

// Waits until the picture shows `colour` at (x, y), as a player waits for a screen to appear.
export async function waitForPixel(page, x, y, colour, what, timeoutMs = 20000) {
  const start = Date.now();
  for (;;) {
    const shown = (await picture(page)).at(x, y);
    if (shown.every((v, k) => v === colour[k])) return;
    if (Date.now() - start > timeoutMs) {
      throw new Error(`timed out waiting for ${what}: (${x}, ${y}) shows ${shown}, not ${colour}`);
    }
    await sleep(50);
  }
}

// The whole page as the player sees it, saved under test-artefacts/NAME.png.
export async function screenshot(page, name) {
  fs.mkdirSync(artefacts, { recursive: true });
  await page.screenshot({ type: 'png', path: path.join(artefacts, `${name}.png`) });
}

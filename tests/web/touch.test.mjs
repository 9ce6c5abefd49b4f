// The touch overlay: hidden from keyboard and mouse players, there from the first touch on; its
// walking pad and buttons, with one finger or two, give the game exactly the keys the same key
// script gives zwackel-sim, tick for tick; on upright and sideways phones and tablets the picture
// is as large as fits, the controls beside or below it inside the screen's safe areas, every
// button at least 44 x 44, and nothing on them scrolls, zooms, selects or opens a menu.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { openBrowser, openPage, phoneLandscape, phonePortrait, screenshot, sleep, waitFor,
         waitForPhase } from './browser.mjs';
import { buttonFor, Fingers, kWays, middleOf, overlayShown } from './fingers.mjs';
import { scratchFile, simulate, stateText, SteppedGame, tickRecords,
         waitForScene } from './simulator.mjs';

let session;

before(async () => { session = await openBrowser(); });
after(async () => session?.close());

test('the overlay stays hidden for keyboard and mouse and appears with the first touch',
     async () => {
  const page = await openPage(session, '', 'zwackel.html', false,
                              { viewport: { ...phonePortrait, isMobile: false } });
  await waitForPhase(page, 'running');
  await page.keyboard.press('KeyD');
  await page.mouse.click(100, 100);
  await sleep(200);
  assert.equal(await overlayShown(page), false, 'keys and clicks leave it hidden');
  await screenshot(page, 'touch-before-first-touch');
  await new Fingers(page).tap({ x: 100, y: 100 });
  await waitFor(page, () => document.getElementById('pad').getClientRects().length > 0,
                'the overlay');
  assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('controls'))
                                            .display), 'none', 'the keys\' text gives way');
  assert.deepEqual(page.problems, []);
  await page.close();
});

// Each part of the plan holds the pad one way (or lifts the finger) for its ticks; a tap of the
// drop button counts before its first tick, a held one is held through its ticks: with a second
// finger while the first walks.
const kPlan = [
  { way: 'E', ticks: 5 }, { way: 'SE', ticks: 5 }, { way: 'S', ticks: 5 },
  { way: 'SW', ticks: 5 }, { way: 'W', ticks: 5 }, { way: 'NW', ticks: 5 },
  { way: 'N', ticks: 5 }, { way: 'NE', ticks: 5 },
  { ticks: 3 },
  { tap: 'Space', ticks: 2 },
  { way: 'S', tap: 'Space', ticks: 4 },
  { way: 'E', hold: 'Space', ticks: 3 },
  { way: 'E', tap: 'Space', ticks: 1 },
  { ticks: 2 },
];

function planLines(plan) {
  const lines = [];
  for (const part of plan) {
    for (let tick = 0; tick < part.ticks; ++tick) {
      const keys = part.way ? [...kWays[part.way]] : [];
      if (tick === 0 && (part.tap || part.hold)) keys.push('SPACE');
      lines.push(keys.join(' '));
    }
  }
  return lines;
}

// Plays the plan on the overlay of a stepped game: finger 1 walks, finger 2 drops.
async function playPlan(page, game, fingers, plan) {
  for (const part of plan) {
    await fingers.walk(1, part.way);
    if (part.tap) await fingers.tap(await buttonFor(page, part.tap), 2);
    if (part.hold) await fingers.put(2, await buttonFor(page, part.hold));
    await game.play({ steps: part.ticks });
    if (part.hold) await fingers.lift(2);
  }
  if (fingers.down.has(1)) await fingers.lift(1);
}

test('touches on the overlay give the states of the same keys in zwackel-sim, tick for tick',
     async () => {
  const lines = planLines(kPlan);
  const trace = simulate(['--seed', '7', '--ticks', String(lines.length), '--keys',
                          scratchFile('touch.keys', lines.join('\n') + '\n'), '--trace', '-']);
  const page = await openPage(session, '?seed=7', 'zwackel-test.html', false,
                              { viewport: phonePortrait });
  await waitForPhase(page, 'running');
  const fingers = new Fingers(page);
  await fingers.tap({ x: 195, y: 200 });  // the first touch brings the overlay
  await waitFor(page, () => document.getElementById('pad').getClientRects().length > 0,
                'the overlay');
  await fingers.tap(await buttonFor(page, 'Enter'));
  await waitForScene(page, 'game');
  const reset = trace.find((line) => line.startsWith('{"type":"reset","game":1,'));
  assert.equal(await page.evaluate(() => zwackelStateText()), stateText(reset));

  const game = new SteppedGame(page);
  await playPlan(page, game, fingers, kPlan);
  const states = await game.states();
  const ticks = tickRecords(trace);
  assert.equal(states.length, lines.length);
  for (let tick = 1; tick <= lines.length; ++tick) {
    if (states[tick - 1] === stateText(ticks[tick - 1])) continue;
    assert.fail(`the state after tick ${tick} (keys "${lines[tick - 1]}") differs from the ` +
                `simulator's:\n${states[tick - 1]}\n${stateText(ticks[tick - 1])}`);
  }
  assert.deepEqual(page.problems, []);
  await page.close();
});

// What a player sees of the page and its controls; every box in CSS pixels.
function layout(page) {
  return page.evaluate(() => {
    const box = (element) => {
      const r = element.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width,
               height: r.height };
    };
    const shown = (element) => element.getClientRects().length > 0;
    return {
      canvas: box(document.getElementById('canvas')),
      pad: box(document.getElementById('pad')),
      buttons: Array.from(document.querySelectorAll('#buttons button')).filter(shown)
        .map((b) => ({ ...box(b), label: b.textContent })),
      scrollable: document.scrollingElement.scrollHeight > innerHeight ||
                  document.scrollingElement.scrollWidth > innerWidth,
      touchAction: getComputedStyle(document.getElementById('play')).touchAction,
      userSelect: getComputedStyle(document.getElementById('play')).userSelect,
    };
  });
}

const overlaps = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom &&
                           b.top < a.bottom;

// Phones and tablets, upright and sideways, some with a notch and a home bar: the safe areas.
const kScreens = [
  { name: 'phone-portrait', viewport: phonePortrait, safe: { top: 47, bottom: 34, left: 0, right: 0 },
    below: true },
  { name: 'phone-landscape', viewport: phoneLandscape,
    safe: { top: 0, bottom: 21, left: 47, right: 47 }, below: false },
  { name: 'tablet-portrait', viewport: { ...phonePortrait, width: 768, height: 1024 },
    safe: { top: 24, bottom: 20, left: 0, right: 0 }, below: true },
  { name: 'tablet-landscape', viewport: { ...phoneLandscape, width: 1024, height: 768 },
    safe: { top: 24, bottom: 20, left: 0, right: 0 }, below: false },
];

for (const screen of kScreens) {
  test(`${screen.name}: the picture as large as fits, the controls ${screen.below ? 'below' :
        'beside'} it inside the safe area, every button at least 44 x 44`, async () => {
    const page = await openPage(session, '', 'zwackel.html', false, { viewport: screen.viewport });
    const devtools = await page.createCDPSession();
    await devtools.send('Emulation.setSafeAreaInsetsOverride', { insets: screen.safe });
    await waitForPhase(page, 'running');
    const fingers = new Fingers(page);
    await fingers.tap({ x: screen.viewport.width / 2, y: 100 });
    await waitFor(page, () => document.getElementById('pad').getClientRects().length > 0,
                  'the overlay');
    const safe = { left: screen.safe.left, top: screen.safe.top,
                   right: screen.viewport.width - screen.safe.right,
                   bottom: screen.viewport.height - screen.safe.bottom };
    let titleSide;
    for (const scene of ['title', 'game']) {
      if (scene === 'game') {
        await fingers.tap(await buttonFor(page, 'Enter'));
        await waitForScene(page, 'game');
        await sleep(300);
      }
      await screenshot(page, `touch-${screen.name}-${scene}`);
      const shown = await layout(page);
      const what = `${screen.name}, ${scene}`;
      assert.equal(shown.canvas.width, shown.canvas.height, what);
      const controls = [{ ...shown.pad, label: 'pad' }, ...shown.buttons];
      assert.ok(shown.buttons.length >= (scene === 'title' ? 9 : 4), what);
      for (const control of [shown.canvas, ...controls]) {
        assert.ok(control.left >= safe.left && control.right <= safe.right &&
                  control.top >= safe.top && control.bottom <= safe.bottom,
                  `${what}: ${control.label ?? 'the picture'} inside the safe area`);
      }
      for (const control of controls) {
        assert.ok(control.width >= 44 && control.height >= 44,
                  `${what}: ${control.label} is ${control.width} x ${control.height}`);
        assert.ok(!overlaps(control, shown.canvas), `${what}: ${control.label} off the picture`);
        if (screen.below) assert.ok(control.top >= shown.canvas.bottom, `${what}: ${control.label}`);
        else {
          assert.ok(control.right <= shown.canvas.left || control.left >= shown.canvas.right,
                    `${what}: ${control.label} beside the picture`);
        }
      }
      for (const [i, a] of controls.entries()) {
        for (const b of controls.slice(i + 1)) {
          assert.ok(!overlaps(a, b), `${what}: ${a.label} and ${b.label} apart`);
        }
      }
      // As large as fits: on the title screen, whose buttons fill their room, the picture fills
      // what the controls leave in one direction; a game keeps it at that size.
      if (scene === 'title') {
        const room = screen.below
          ? Math.min(safe.right - safe.left, Math.min(...controls.map((c) => c.top)) - safe.top)
          : Math.min(safe.bottom - safe.top,
                     Math.min(...shown.buttons.map((c) => c.left)) - shown.pad.right);
        assert.ok(shown.canvas.width >= room - 24,
                  `${what}: a ${shown.canvas.width} pixel picture in ${room} pixels of room`);
        titleSide = shown.canvas.width;
      } else {
        assert.equal(shown.canvas.width, titleSide, `${what}: the picture keeps its size`);
      }
      assert.equal(shown.scrollable, false, what);
      assert.equal(shown.touchAction, 'none', what);
      assert.equal(shown.userSelect, 'none', what);
    }
    // The help card, from the overlay's ?, with the touch column and a button that closes it.
    await fingers.tap(await middleOf(page, '#touch-help'));
    await waitFor(page, () => !document.getElementById('help').hidden, 'the help card');
    await screenshot(page, `touch-${screen.name}-help`);
    const card = await page.evaluate(() => {
      const close = document.getElementById('help-close').getBoundingClientRect();
      return { touchColumn: document.querySelector('#help th.touch').getClientRects().length > 0,
               close: { width: close.width, height: close.height } };
    });
    assert.equal(card.touchColumn, true);
    assert.ok(card.close.width >= 44 && card.close.height >= 44, JSON.stringify(card.close));
    await fingers.tap(await middleOf(page, '#help-close'));
    await waitFor(page, () => document.getElementById('help').hidden, 'the card to close');
    assert.deepEqual(page.problems, []);
    await page.close();
  });
}

test('dragging, pinching, double taps and long presses move, zoom and open nothing',
     async () => {
  const page = await openPage(session, '', 'zwackel.html', false, { viewport: phonePortrait });
  await waitForPhase(page, 'running');
  const fingers = new Fingers(page);
  await fingers.tap({ x: 195, y: 200 });
  await waitFor(page, () => document.getElementById('pad').getClientRects().length > 0,
                'the overlay');
  await page.evaluate(() => {
    window.menus = [];
    window.addEventListener('contextmenu', (e) => window.menus.push(e.defaultPrevented));
  });
  const canvas = await middleOf(page, '#canvas');
  const pad = await middleOf(page, '#pad');
  for (const start of [canvas, pad]) {
    // A drag upwards, then a pinch apart.
    await fingers.put(1, start);
    for (let step = 1; step <= 5; ++step) await fingers.slide(1, { x: start.x, y: start.y - 30 * step });
    await fingers.lift(1);
    await fingers.put(1, { x: start.x - 10, y: start.y });
    await fingers.put(2, { x: start.x + 10, y: start.y });
    for (let step = 1; step <= 5; ++step) {
      await fingers.slide(1, { x: start.x - 10 - 15 * step, y: start.y });
      await fingers.slide(2, { x: start.x + 10 + 15 * step, y: start.y });
    }
    await fingers.lift(2);
    await fingers.lift(1);
    await fingers.tap(start, 3);
    await fingers.tap(start, 3);
    // A long press.
    await fingers.put(4, start);
    await sleep(1200);
    await fingers.lift(4);
  }
  await sleep(300);
  const view = await page.evaluate(() => ({ scrollX, scrollY, scale: visualViewport.scale,
                                            selected: String(getSelection()), menus }));
  assert.deepEqual(view, { scrollX: 0, scrollY: 0, scale: 1, selected: '',
                           menus: view.menus.map(() => true) });
  await page.close();
});

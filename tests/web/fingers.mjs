// Fingers on a page's touch screen, through chromium's own touch input (several at once, each
// with its id), and the places on the page's touch overlay to put them: its buttons by the key
// they stand for, and the walking pad's eight ways.
export class Fingers {
  constructor(page) {
    this.page = page;
    this.down = new Map();  // id -> {x, y}
    this.devtools = null;
  }

  // A start or a move names every finger down (chromium compares them with the last event's: a
  // new one goes down, a moved one moves); an end names the fingers that lift.
  async send(type, touchPoints = Array.from(this.down, ([id, at]) => ({ id, x: at.x, y: at.y }))) {
    this.devtools ??= await this.page.createCDPSession();
    await this.devtools.send('Input.dispatchTouchEvent', { type, touchPoints });
  }

  async put(id, at) {
    this.down.set(id, at);
    await this.send('touchStart');
  }

  async slide(id, at) {
    this.down.set(id, at);
    await this.send('touchMove');
  }

  async lift(id) {
    const at = this.down.get(id);
    this.down.delete(id);
    await this.send('touchEnd', [{ id, x: at.x, y: at.y }]);
  }

  // Finger `id` on the walking pad's way `way` (put down, or slid there if it is down already),
  // or lifted for no way.
  async walk(id, way) {
    if (way) {
      const at = await padWay(this.page, way);
      if (this.down.has(id)) await this.slide(id, at);
      else await this.put(id, at);
    } else if (this.down.has(id)) {
      await this.lift(id);
    }
  }

  // A quick tap with a finger of its own.
  async tap(at, id = 99) {
    await this.put(id, at);
    await this.lift(id);
  }
}

// The middle of the first element `selector` finds.
export function middleOf(page, selector) {
  return page.$eval(selector, (element) => {
    const box = element.getBoundingClientRect();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  });
}

// The touch overlay's button for a browser key (Space, Enter, Escape, Digit1, KeyM, ...).
export const buttonFor = (page, code) => middleOf(page, `#buttons [data-code="${code}"]`);

// The pad's eight ways, clockwise from north, with the keys each holds.
export const kWays = {
  N: ['W'], NE: ['W', 'D'], E: ['D'], SE: ['S', 'D'], S: ['S'], SW: ['A', 'S'], W: ['A'],
  NW: ['W', 'A'],
};
const kAngles = { E: 0, SE: 45, S: 90, SW: 135, W: 180, NW: 225, N: 270, NE: 315 };

// A point of the walking pad, two thirds of the way out from its middle in direction `way`.
export async function padWay(page, way) {
  const box = await page.$eval('#pad', (pad) => {
    const r = pad.getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height };
  });
  const angle = (kAngles[way] * Math.PI) / 180;
  const reach = (box.width / 2) * (2 / 3);
  return { x: box.x + box.width / 2 + reach * Math.cos(angle),
           y: box.y + box.height / 2 + reach * Math.sin(angle) };
}

// Whether the overlay is on the page.
export const overlayShown = (page) =>
  page.evaluate(() => document.getElementById('pad').getClientRects().length > 0);

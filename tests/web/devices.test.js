// The page on the devices visitors have, emulated by chromium (each one's
// viewport, pixel ratio and touch): the robot as large as the screen
// allows with nothing scrolled, the picture and the controls in view at
// once, the full-screen button; the canvas fits the view, a long press
// and the Menu button open the menu, taps start the walk and a tap on the
// picture is the left button, each of the on-screen keys changes the
// picture exactly as its key does and repeats while held, and the backing
// store follows the pixel ratio.
'use strict';
const assert = require('assert');
const {devices} = require('playwright-core');
const lib = require('./web_test_lib.js');

const opts = lib.options(['page']);

function device(name) {
  const {defaultBrowserType, ...d} = devices[name];  // eslint-disable-line no-unused-vars
  return d;
}

// The side of one view in CSS pixels, from the viewport: in portrait the
// views one above the other, each as wide as the screen where its height
// has room for two; in landscape the screen's height; on a desktop the
// program's own 600.
const stacked = (w, h) => Math.min(w, h / 2);
const fullHeight = (w, h) => Math.min(h, w / 2);
const ownSize = () => 600;

// name, the context's options, the page's settings, the view's side. The
// desktops have a mouse and no touch: their "long press" is the right
// button, and they show the on-screen keys by config.js.
const desktop = {viewport: {width: 1400, height: 900}};
const table = [
  ['Pixel 7 portrait', device('Pixel 7'), {}, stacked],
  ['Pixel 7 landscape', device('Pixel 7 landscape'), {}, fullHeight],
  ['iPhone 14', device('iPhone 14'), {}, stacked],
  ['iPhone 14 landscape', device('iPhone 14 landscape'), {}, fullHeight],
  ['iPad', device('iPad (gen 7)'), {}, stacked],
  ['desktop 1400 x 900', desktop, {onScreenControls: true}, ownSize],
  ['desktop at pixel ratio 2', {...desktop, deviceScaleFactor: 2}, {onScreenControls: true}, ownSize],
  ['desktop at pixel ratio 3', {...desktop, deviceScaleFactor: 3}, {onScreenControls: true}, ownSize],
];

// Each on-screen key, how many presses are compared (a finger's one degree
// may change no pixel of a small canvas), the key that undoes them and how
// many of it bring the picture back to rest (the finger gesture repeats
// every 49 presses).
const controls = [
  ['a', 1, 'd', 1], ['d', 1, 'a', 1], ['w', 1, 's', 1], ['s', 1, 'w', 1],
  ['ArrowLeft', 1, 'ArrowRight', 1], ['ArrowRight', 1, 'ArrowLeft', 1],
  ['ArrowUp', 1, 'ArrowDown', 1], ['ArrowDown', 1, 'ArrowUp', 1],
  ['p', 5, 'p', 44], ['o', 5, 'o', 44],
];

const frames = (page) => page.evaluate(() => window.mekaviewPage.mekaview.module.frames);
const canvas = (page) => lib.readCanvas(page, '#mekaview');
const same = (a, b) => lib.differingPixels(a, b, 0).count === 0;

// Once the program has drawn what came before.
async function settled(page, from) {
  await lib.waitFor(page, 'a frame after the input', (f) => window.mekaviewPage.mekaview.module.frames > f, from);
  await lib.browserFrames(page, 3);
  return canvas(page);
}

async function keys(page, key, count) {
  const f = await frames(page);
  for (let i = 0; i < count; i++)
    await page.keyboard.press(key);
  return settled(page, f);
}

async function press(page, touch, key, count = 1) {
  const f = await frames(page);
  const button = page.locator(`#mekaview-controls button[data-key="${key}"]`);
  for (let i = 0; i < count; i++)
    await (touch ? button.tap() : button.click());
  return settled(page, f);
}

// Opens the menu with a finger held on the canvas until it shows (or the
// right button, with no touch), lets go, and sees that it stays.
async function longPress(page, touch) {
  const c = await page.locator('#mekaview').boundingBox();
  const x = Math.round(c.x + c.width / 3), y = Math.round(c.y + c.height / 2);
  const menu = page.locator('.mekaview-menu').first();
  if (!touch) {
    await page.mouse.click(x, y, {button: 'right'});
    await menu.waitFor({state: 'visible', timeout: 10000});
    return;
  }
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x, y}]});
  await menu.waitFor({state: 'visible', timeout: 10000});
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await lib.browserFrames(page, 5);
  assert.strictEqual(await page.locator('.mekaview-menu').count(), 1, 'the menu closed as the finger let go');
  const r = await menu.boundingBox();
  assert.ok(Math.abs(r.x - x) <= 2 || r.x + r.width >= page.viewportSize().width - 1,
            `the menu at ${r.x}, the finger at ${x}`);
}

// Escape: one level, the last the whole menu.
async function closeMenu(page) {
  const open = await page.locator('.mekaview-menu').count();
  await page.keyboard.press('Escape');
  await page.locator('.mekaview-menu').nth(open - 1).waitFor({state: 'detached', timeout: 10000});
}

const tap = (page, touch, locator) => (touch ? locator.tap() : locator.click());

// The middle of an on-screen key, and a wait for the frames to come to n.
async function centre(page, key) {
  const r = await page.locator(`#mekaview-controls button[data-key="${key}"]`).boundingBox();
  return [r.x + r.width / 2, r.y + r.height / 2];
}
const waitFrames = (page, n, what) =>
  lib.waitFor(page, what, (g) => window.mekaviewPage.mekaview.module.frames >= g, n);

// The robot's height in CSS pixels, from the rows of the front view that
// differ from the sky (its top left pixel): the front view is the left
// of the picture, or its top half where the views are stacked.
async function robotHeight(page) {
  const image = await canvas(page);
  const css = await page.evaluate(() => document.getElementById('mekaview').clientHeight);
  const onTop = image.height > image.width;
  const rows = onTop ? image.height / 2 : image.height, columns = onTop ? image.width : image.width * 5 / 12;
  const sky = image.rgb.subarray(0, 3);
  let top = -1, bottom = -1;
  for (let y = 0; y < rows; y++) {
    for (let x = 0; x < columns; x++) {
      const i = (y * image.width + x) * 3;
      if (Math.max(...[0, 1, 2].map((k) => Math.abs(image.rgb[i + k] - sky[k]))) > 24) {
        top = top < 0 ? y : top;
        bottom = y;
        break;
      }
    }
  }
  return top < 0 ? 0 : (bottom - top + 1) * css / image.height;
}

// What of the page is out of view: the canvas and every control shown
// (the page's buttons, Menu, the on-screen keys) are in it at once.
const outOfView = (page) => page.evaluate(() => {
  const shown = [...document.querySelectorAll('#mekaview, header button, header select, .bar button, #mekaview-controls button')]
    .filter((e) => e.getClientRects().length > 0);
  return shown.filter((e) => {
    const r = e.getBoundingClientRect();
    return r.left < 0 || r.top < 0 || r.right > innerWidth + 0.5 || r.bottom > innerHeight + 0.5;
  }).map((e) => e.id || e.dataset.key || e.textContent.trim());
});

async function onDevice(options, config, fn) {
  const settings = Object.assign({preserveDrawingBuffer: true}, config);
  const s = await lib.openPage(opts.page, {'/config.js': `var mekaviewConfig = ${JSON.stringify(settings)};\n`},
                               options);
  try {
    await s.page.goto(s.url);
    await lib.waitFor(s.page, 'the first frames of both programs', () => {
      const p = window.mekaviewPage;
      return p && p.mekaview.module && p.mekaview.module.frames > 0 &&
             p.armview.module && p.armview.module.frames > 0;
    });
    await fn(s.page, !!options.hasTouch);
    assert.deepStrictEqual(s.problems.filter((p) => p.startsWith('page error')), []);
  } finally {
    await s.close();
  }
}

lib.runCases(table.flatMap(([name, options, config, side]) => [
  [`${name}: the robot as large as the screen allows, nothing scrolled, the picture and the ` +
   'controls in view at once; the full-screen button', () => onDevice(options, config, async (page, touch) => {
    await lib.browserFrames(page, 5);
    const view = await page.evaluate(() => ({w: innerWidth, h: innerHeight, x: scrollX, y: scrollY}));
    const height = await robotHeight(page), want = side(view.w, view.h);
    console.log(`       ${name}: the robot ${height.toFixed(0)} CSS px tall, views of ${want} ` +
                `in ${view.w} x ${view.h}`);
    assert.deepStrictEqual([view.x, view.y], [0, 0], 'the page scrolled at load');
    assert.ok(height >= 0.9 * want, `the robot ${height} px tall, its view should be ${want}`);
    assert.deepStrictEqual(await outOfView(page), [], 'out of view at load');
    if (touch)
      assert.ok(await page.locator('#mekaview-controls').isVisible(), 'no on-screen keys');

    // Full screen, or where the browser gives none the page's own full
    // page: the picture alone, at least as large; the button again ends it.
    const full = page.locator('#fullscreen-button');
    await tap(page, touch, full);
    await lib.waitFor(page, 'the full page', () => document.documentElement.classList.contains('full-page'));
    await lib.browserFrames(page, 5);
    assert.strictEqual(await full.getAttribute('aria-pressed'), 'true');
    assert.ok(await page.locator('#armview').isHidden(), 'armview still shown in the full page');
    assert.ok(await robotHeight(page) >= height - 1, 'the robot smaller in the full page');
    assert.deepStrictEqual(await outOfView(page), [], 'out of view in the full page');
    await tap(page, touch, full);
    await lib.waitFor(page, 'the page back', () => !document.documentElement.classList.contains('full-page'));
    assert.strictEqual(await full.getAttribute('aria-pressed'), 'false');
    assert.ok(await page.locator('#armview').isVisible(), 'armview not back after the full page');
  })],

  [`${name}: the canvas fits the view, the menu opens from a long press and the Menu button, ` +
   'taps start the walk', () => onDevice(options, config, async (page, touch) => {
    const fit = await page.evaluate(() => {
      const c = document.getElementById('mekaview');
      c.scrollIntoView({block: 'nearest'});
      const r = c.getBoundingClientRect();
      return {r: [r.left, r.top, r.right, r.bottom], w: innerWidth, h: innerHeight,
              scroll: document.documentElement.scrollWidth};
    });
    const [left, top, right, bottom] = fit.r;
    assert.ok(left >= 0 && top >= 0 && right <= fit.w && bottom <= fit.h,
              `the canvas at ${fit.r.join(', ')} in a view of ${fit.w} x ${fit.h}`);
    assert.ok(fit.scroll <= fit.w, `the page is ${fit.scroll} wide in a view of ${fit.w}`);

    await tap(page, touch, page.locator('#mekaview-menu-button'));
    await page.locator('.mekaview-menu').first().waitFor({state: 'visible', timeout: 10000});
    assert.strictEqual(await page.locator('#mekaview-menu-button').getAttribute('aria-expanded'), 'true');
    if (touch) {
      const heights = await page.locator('.mekaview-menu-item').evaluateAll((items) =>
        items.map((i) => i.getBoundingClientRect().height));
      assert.ok(Math.min(...heights) >= 44, `menu items ${Math.min(...heights)} px tall for a finger`);
    }
    await closeMenu(page);

    const rest = await canvas(page);
    await longPress(page, touch);
    const item = (label) => page.locator('.mekaview-menu-item', {hasText: label});
    await tap(page, touch, item('五花八門'));
    await page.locator('.mekaview-menu').nth(1).waitFor({state: 'visible', timeout: 10000});
    const f = await frames(page);
    await tap(page, touch, item('走路模式'));
    await page.locator('.mekaview-menu').first().waitFor({state: 'detached', timeout: 10000});
    await lib.waitFor(page, 'the walk to draw 20 frames', (g) => window.mekaviewPage.mekaview.module.frames >= g,
                      f + 20);
    assert.ok(lib.differingPixels(rest, await canvas(page), 0.05).count > 100, 'the robot does not walk');
    assert.strictEqual(await page.locator('dialog').count(), 0, 'a tap in the menu opened the help box');
    // A tap on the picture stays the left button: the help box.
    await tap(page, touch, page.locator('#mekaview'));
    const box = page.locator('dialog.mekaview-box');
    await box.waitFor({state: 'visible', timeout: 10000});
    await tap(page, touch, box.locator('button'));
    await box.waitFor({state: 'detached', timeout: 10000});
  })],

  [`${name}: each on-screen key does what its key does`, () => onDevice(options, config, async (page, touch) => {
    assert.ok(await page.locator('#mekaview-controls').isVisible(), 'no on-screen keys');
    const rest = await canvas(page);
    for (const [key, presses, undo, count] of controls) {
      const byButton = await press(page, touch, key, presses);
      assert.ok(!same(rest, byButton), `${key}: the button changes nothing`);
      assert.ok(same(rest, await keys(page, undo, count)), `${key}: the button did more than ${presses} ${key}`);
      assert.ok(same(byButton, await keys(page, key, presses)), `${key}: the button and the key differ`);
      assert.ok(same(rest, await keys(page, undo, count)), `${key}: not back at rest`);
    }
    // f: fire on, then off, from the button and the key in turn; off is
    // the rest picture again.
    for (const [on, off] of [['button', 'key'], ['key', 'button']]) {
      const f = await frames(page);
      await (on === 'button' ? press(page, touch, 'f') : keys(page, 'f', 1));
      await lib.waitFor(page, `the guns to fire from the ${on}`,
                        (g) => window.mekaviewPage.mekaview.module.frames >= g, f + 10);
      const stopped = await (off === 'button' ? press(page, touch, 'f') : keys(page, 'f', 1));
      assert.ok(same(rest, stopped), `f from the ${off} does not stop the fire`);
    }
    // Held, a button repeats its key as a held key does; let go, it stops.
    const button = await page.locator('#mekaview-controls button[data-key="ArrowDown"]').boundingBox();
    const x = button.x + button.width / 2, y = button.y + button.height / 2;
    const cdp = touch && await page.context().newCDPSession(page);
    const f = await frames(page);
    if (touch)
      await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x, y}]});
    else
      await page.mouse.move(x, y).then(() => page.mouse.down());
    await lib.waitFor(page, 'the held button to repeat', (g) => window.mekaviewPage.mekaview.module.frames >= g, f + 5);
    if (touch)
      await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    else
      await page.mouse.up();
    const after = await settled(page, f);
    await lib.browserFrames(page, 20);
    assert.ok(same(after, await canvas(page)), 'the button repeats after it is let go');
  })],

  [`${name}: the backing store follows the pixel ratio`, () => onDevice(options, config, async (page) => {
    const size = await page.evaluate(() => {
      const c = document.getElementById('mekaview');
      return {width: c.width, client: c.clientWidth, ratio: devicePixelRatio};
    });
    assert.ok(Math.abs(size.width - size.client * size.ratio) <= 1,
              `canvas.width ${size.width}, clientWidth ${size.client} at ratio ${size.ratio}`);
  })],
]).concat([
  ['at 320 x 480 each submenu opens where it hides nothing of its opener',
   () => onDevice({viewport: {width: 320, height: 480}, hasTouch: true, isMobile: true}, {}, async (page) => {
     for (const opener of ['五花八門', '機械人結構', '繪圖設定', '光線設定', '貼圖設定']) {
       await page.locator('#mekaview-menu-button').tap();
       const item = page.locator('.mekaview-menu-item', {hasText: opener});
       await item.tap();
       const sub = page.locator('.mekaview-menu').nth(1);
       await sub.waitFor({state: 'visible', timeout: 10000});
       const [o, m] = [await item.boundingBox(), await sub.boundingBox()];
       const overlap = Math.max(0, Math.min(o.x + o.width, m.x + m.width) - Math.max(o.x, m.x)) *
                       Math.max(0, Math.min(o.y + o.height, m.y + m.height) - Math.max(o.y, m.y));
       assert.ok(overlap <= o.height, `${opener}: its submenu covers ${overlap} px² of it`);
       assert.ok(m.y >= 0 && m.y + m.height <= 480.5 && m.x >= 0 && m.x + m.width <= 320.5,
                 `${opener}: its submenu at ${m.x}, ${m.y}, ${m.width} x ${m.height}`);
       await closeMenu(page);
       await closeMenu(page);
     }
   })],

  ['two fingers: each held key repeats on its own; lifting one leaves the other\'s',
   () => onDevice(device('Pixel 7'), {}, async (page) => {
     const cdp = await page.context().newCDPSession(page);
     const near = await centre(page, 'ArrowDown'), turn = await centre(page, 'a');
     const touches = (...points) => points.map(([x, y], id) => ({x, y, id}));
     let f = await frames(page);
     await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: touches(near)});
     await waitFrames(page, f + 5, 'the held ↓ to repeat');
     await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: touches(near, turn)});
     await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: touches(near)});
     f = await frames(page);
     await waitFrames(page, f + 10, 'the held ↓ to go on repeating once the other finger is lifted');
     await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
     const after = await settled(page, f);
     await lib.browserFrames(page, 20);
     assert.ok(same(after, await canvas(page)), 'a key repeats with no finger on it');
   })],

  ['a held key stops as the menu opens: nothing of it reaches the menu, nor the robot after',
   () => onDevice(device('Pixel 7'), {}, async (page) => {
     const cdp = await page.context().newCDPSession(page);
     const near = await centre(page, 'ArrowDown');
     const c = await page.locator('#mekaview').boundingBox();
     const robot = [c.x + c.width / 3, c.y + c.height / 2];
     const touches = (...points) => points.map(([x, y], id) => ({x, y, id}));
     const f = await frames(page);
     await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: touches(near)});
     await waitFrames(page, f + 5, 'the held ↓ to repeat');
     // A second finger's long press on the robot while the first holds ↓.
     await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: touches(near, robot)});
     await page.locator('.mekaview-menu').first().waitFor({state: 'visible', timeout: 10000});
     await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: touches(near)});
     await lib.browserFrames(page, 40);
     const active = () => page.locator('.mekaview-menu-item.active').allInnerTexts();
     assert.deepStrictEqual(await active(), [], 'the held key moved in the menu');
     assert.strictEqual(await page.locator('.mekaview-menu').count(), 1, 'the held key opened a submenu');
     await closeMenu(page);
     const stopped = await canvas(page);
     await lib.browserFrames(page, 40);
     assert.ok(same(stopped, await canvas(page)), 'the held key went on after the menu');
     await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
   })],

  ['armview\'s Gun button on a phone: a tap draws armview again, held it swings the gun on down, let go it stops',
   () => onDevice(device('Pixel 7'), {}, async (page) => {
     const armFrames = () => page.evaluate(() => window.mekaviewPage.armview.module.frames);
     const arm = () => lib.readCanvas(page, '#armview');
     const gun = page.locator('#armview-controls button[data-key="r"]');
     await gun.scrollIntoViewIfNeeded();
     const start = await arm();
     let f = await armFrames();
     await gun.tap();
     await lib.waitFor(page, 'armview to draw after the tap',
                       (g) => window.mekaviewPage.armview.module.frames > g, f);
     await lib.browserFrames(page, 3);
     const tapped = await arm();
     const r = await gun.boundingBox();
     const cdp = await page.context().newCDPSession(page);
     f = await armFrames();
     await cdp.send('Input.dispatchTouchEvent',
                    {type: 'touchStart', touchPoints: [{x: r.x + r.width / 2, y: r.y + r.height / 2}]});
     await lib.waitFor(page, 'the held Gun to repeat',
                       (g) => window.mekaviewPage.armview.module.frames >= g, f + 30);
     await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
     await lib.browserFrames(page, 5);
     const held = await arm();
     assert.ok(lib.differingPixels(tapped, held, 0.05).count > 50, 'held, the gun does not swing on');
     assert.ok(lib.differingPixels(start, held, 0.05).count > 50, 'the gun did not move');
     await lib.browserFrames(page, 20);
     assert.ok(lib.differingPixels(held, await arm(), 0).count === 0, 'the gun swings on after it is let go');
   })],
]));

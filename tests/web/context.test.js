// The GPU letting go of the page's picture (WEBGL_lose_context, as a phone
// does to a page in the background): once the context is given back the
// GL layer makes its programs, buffers and textures again and the robot is
// drawn again, in the modes it was in, the same picture as before the
// loss, at rest and after a walk; a context that stays lost gets a
// sentence and a button that reloads the page.
'use strict';
const assert = require('assert');
const lib = require('./web_test_lib.js');

const opts = lib.options(['page']);

async function start() {
  const s = await lib.openPage(opts.page,
    {'/config.js': 'var mekaviewConfig = {preserveDrawingBuffer: true};\n'}, {serviceWorkers: 'block'});
  await s.page.goto(s.url);
  await drawn(s.page);
  return s;
}

const frames = (page) => page.evaluate(() => window.mekaviewPage.mekaview.module.frames);
const drawn = (page) => lib.waitFor(page, 'mekaview\'s first frame', () => {
  const p = window.mekaviewPage;
  return p && p.mekaview.module && p.mekaview.module.frames > 0;
});
// Waits for `more` frames beyond `from` (those shown so far if not
// given), then lets the browser show them.
async function moreFrames(page, more, what, from) {
  from = from === undefined ? await frames(page) : from;
  await lib.waitFor(page, what, (f) => window.mekaviewPage.mekaview.module.frames >= f, from + more);
  await lib.browserFrames(page, 2);
}
const picture = (page) => lib.readCanvas(page, '#mekaview');

// An entry of one of the menu's submenus, as a visitor picks it.
async function choose(page, submenu, label) {
  const c = await page.locator('#mekaview').boundingBox();
  const from = await frames(page);
  await page.mouse.click(c.x + 300, c.y + 200, {button: 'right'});
  await page.locator('.mekaview-menu-item', {hasText: submenu}).hover();
  await page.locator('.mekaview-menu-item', {hasText: label}).click();
  await page.locator('.mekaview-menu').first().waitFor({state: 'detached', timeout: 10000});
  await moreFrames(page, 1, `a frame after ${label}`, from);
}

// The context lost through WEBGL_lose_context, and whether it is.
const lose = (page) => page.evaluate(() => {
  const gl = document.getElementById('mekaview').getContext('webgl2');
  window.loseContext = gl.getExtension('WEBGL_lose_context');
  window.loseContext.loseContext();
  return gl.isContextLost();
});
const restore = (page) => page.evaluate(() => window.loseContext.restoreContext());

async function lostAndBack(page) {
  assert.ok(await lose(page), 'the context was not lost');
  await lib.browserFrames(page, 5);
  const from = await frames(page);
  await restore(page);
  await lib.waitFor(page, 'the context to come back',
    () => !document.getElementById('mekaview').getContext('webgl2').isContextLost());
  await moreFrames(page, 1, 'a frame after the context came back', from);
}

const same = (a, b, what) => {
  const off = lib.differingPixels(a, b, 0.02).count;
  assert.strictEqual(off, 0, `${what}: ${off} pixels differ`);
};

async function withPage(fn) {
  const s = await start();
  try {
    await fn(s.page);
    assert.deepStrictEqual(s.problems, []);
  } finally {
    await s.close();
  }
}

lib.runCases([
  ['at rest, in modes of its own: lost and given back, the same picture', () => withPage(async (page) => {
    await choose(page, '貼圖設定', 'DECAL模式');
    await choose(page, '繪圖設定', 'FLAT模式');
    await choose(page, '機械人結構', '框線模式');
    await choose(page, '機械人結構', '實體模式');
    const before = await picture(page);
    await lostAndBack(page);
    same(await picture(page), before, 'after the context came back');
    // and twice
    await lostAndBack(page);
    same(await picture(page), before, 'after it came back a second time');
  })],

  ['walking: lost and given back, the walk goes on and comes to the same rest', () => withPage(async (page) => {
    await choose(page, '貼圖設定', 'BLEND模式');
    const rest = await picture(page);
    await choose(page, '五花八門', '走路模式');
    await moreFrames(page, 10, 'the walk');
    await lostAndBack(page);
    await moreFrames(page, 10, 'the walk after the context came back');
    const walking = await picture(page);
    assert.ok(lib.differingPixels(walking, rest, 0.05).count > 1000, 'no walk on the picture');
    await choose(page, '五花八門', '展示模式');
    same(await picture(page), rest, 'at rest after the walk');
  })],

  ['not given back: a sentence, and a button that reloads the page', () => withPage(async (page) => {
    assert.ok(await lose(page), 'the context was not lost');
    const note = page.locator('#mekaview-status .context-lost');
    await note.waitFor({state: 'visible', timeout: 15000});
    assert.match(await note.innerText(), /graphics processor has let go of mekaview's picture/);
    await note.locator('button', {hasText: 'Reload the page'}).click();
    await page.waitForLoadState('load');
    await drawn(page);
    assert.strictEqual(await page.locator('.context-lost').count(), 0);
  })],
]);

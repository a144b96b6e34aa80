// The page as a person uses it, through real mouse and keyboard events in
// headless chromium: the keys with no click, Tab, the menu from the
// keyboard, the canvas's name, the menu at the pointer, the keyboard in
// it, the walk under the open menu, the help box, the password, 離開程式
// and the start again, armview's r and its reshape. Whether mekaview
// animates is told by the frames it shows (it draws only on demand) and by
// the canvas's pixels.
'use strict';
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const lib = require('./web_test_lib.js');

const opts = lib.options(['page']);
const modeLabels = ['展示模式', '走路模式', '爽啦模式', '踢球模式', '武裝模式', '飛行模式', '變身模式'];
const rootLabels = ['五花八門', '機械人結構', '繪圖設定', '光線設定', '貼圖設定', '相關資訊', '離開程式'];

// The page served with a config.js of the test's, its canvases readable
// at any time.
async function start(config = {}) {
  const settings = Object.assign({preserveDrawingBuffer: true}, config);
  const s = await lib.openPage(opts.page,
    {'/config.js': `var mekaviewConfig = ${JSON.stringify(settings)};\n`});
  await s.page.goto(s.url);
  // (or mekaview's end, where it refuses its setting)
  await lib.waitFor(s.page, 'the first frames of both programs', () => {
    const p = window.mekaviewPage;
    return p && (p.mekaview.ended || (p.mekaview.module && p.mekaview.module.frames > 0)) &&
           p.armview.module && p.armview.module.frames > 0;
  });
  return s;
}

const frames = (page, name = 'mekaview') =>
  page.evaluate((n) => window.mekaviewPage[n].module.frames, name);


// Waits until mekaview has shown `more` frames beyond `from`.
const moreFrames = (page, from, more, what, name = 'mekaview') => lib.waitFor(page, what,
  ([n, f]) => window.mekaviewPage[n].module.frames >= f, [name, from + more]);

const canvas = (page, name = 'mekaview') => lib.readCanvas(page, `#${name}`);
const changed = (a, b) => lib.differingPixels(a, b, 0.05).count;

async function box(page) {
  const d = page.locator('dialog.mekaview-box');
  await d.waitFor({state: 'visible', timeout: 10000});
  return d;
}

async function rightClick(page, x, y) {
  const c = await page.locator('#mekaview').boundingBox();
  await page.mouse.click(c.x + x, c.y + y, {button: 'right'});
  const menu = page.locator('.mekaview-menu').first();
  await menu.waitFor({state: 'visible', timeout: 10000});
  return {menu, at: {x: c.x + x, y: c.y + y}};
}

const item = (page, label) => page.locator('.mekaview-menu-item', {hasText: label});

async function chooseMode(page, label) {
  await rightClick(page, 300, 200);
  await item(page, '五花八門').hover();
  await item(page, label).click();
  await page.locator('.mekaview-menu').first().waitFor({state: 'detached', timeout: 10000});
}

// Each case on a fresh page.
async function withPage(config, fn) {
  return lib.withSession(await start(config), fn);
}

// The password: the setting in config.js, the lines typed at the prompt
// (null: Escape) and what comes of it, from the table the Linux program
// is tested with (tests/support/squat_passwords.txt).
const passwords = fs.readFileSync(path.join(__dirname, '../support/squat_passwords.txt'), 'utf8')
  .split('\n').filter((row) => row && !row.startsWith('#')).map((row) => {
    const [setting, typed, result] = row.split('\t');
    return [setting === '-' ? {} : {squatPassword: setting}, typed === '-' ? null : typed.split('|'), result];
  });

// The keys that open the menu from the keyboard, at the canvas's centre.
const menuKeys = ['ContextMenu', 'Shift+F10'];
const focusedLabel = (page) => page.evaluate(() => document.activeElement.textContent.trim());

// Type-ahead: the submenu (none: the root, whose labels have no Latin
// letter), the letters typed in it, and the item each goes to (the next
// whose label's Latin letters begin with it).
const typeAhead = [
  [null, ['z', 'a'], ['五花八門▸', '五花八門▸']],
  ['繪圖設定', ['f', 's', 'F', 'f'], ['FLAT模式', 'SMOOTH模式', 'FLAT模式', 'FLAT模式']],
  ['貼圖設定', ['b', 'd', 'm', 'r', 'x'], ['BLEND模式', 'DECAL模式', 'MODULATE模式', 'REPLACE模式', 'REPLACE模式']],
];

// The menu from the keys with the keys that follow at once, pressed
// before it has come: Shift+F10 then the rest, sent together.
async function keysAtOnce(page, keys) {
  await page.keyboard.down('Shift');
  await page.keyboard.press('F10');
  await page.keyboard.up('Shift');
  await Promise.all(keys.map((k) => page.keyboard.press(k)));
}

lib.runCases([
  ['a key right after load, with no click, turns the robot; the canvas shows its focus', () => withPage({}, async (page) => {
    assert.ok(await page.evaluate(() => document.activeElement.id === 'mekaview' &&
                                        document.activeElement.matches(':focus-visible')),
              'the canvas has no visible focus after load');
    const before = await canvas(page);
    const f = await frames(page);
    await page.keyboard.press('a');
    await moreFrames(page, f, 1, 'the frame after a');
    assert.ok(changed(before, await canvas(page)) > 1000, 'a did not turn the robot');
  })],

  ['Tab and Shift+Tab leave the canvas, and are not the program\'s', () => withPage({}, async (page) => {
    const focused = () => page.evaluate(() => document.activeElement.id);
    const before = await canvas(page);
    await page.keyboard.press('Tab');
    assert.strictEqual(await focused(), 'armview');
    await page.keyboard.press('Shift+Tab');
    assert.strictEqual(await focused(), 'mekaview');
    await page.keyboard.press('Shift+Tab');
    assert.strictEqual(await focused(), 'mekaview-menu-button');
    await lib.browserFrames(page, 5);
    assert.strictEqual(changed(before, await canvas(page)), 0);
  })],

  ...menuKeys.map((key) => [`${key} opens the menu at the canvas's centre, its first item with the ` +
    'focus; Escape closes one level', () => withPage({}, async (page) => {
      await page.keyboard.press(key);
      const menu = page.locator('.mekaview-menu').first();
      await menu.waitFor({state: 'visible', timeout: 10000});
      const r = await menu.boundingBox(), c = await page.locator('#mekaview').boundingBox();
      assert.ok(Math.abs(r.x - (c.x + c.width / 2)) <= 2 && Math.abs(r.y - (c.y + c.height / 2)) <= 2,
                `menu at ${r.x},${r.y}`);
      assert.strictEqual(await focusedLabel(page), '五花八門▸');
      assert.strictEqual(await page.locator('.mekaview-menu-item').first().getAttribute('aria-haspopup'), 'menu');
      await page.keyboard.press('ArrowRight');
      assert.strictEqual(await page.locator('.mekaview-menu-item').first().getAttribute('aria-expanded'), 'true');
      assert.strictEqual(await focusedLabel(page), '展示模式');
      await page.keyboard.press('Escape');
      await page.locator('.mekaview-menu').nth(1).waitFor({state: 'detached', timeout: 10000});
      assert.strictEqual(await page.locator('.mekaview-menu').count(), 1, 'Escape closed more than the submenu');
      assert.strictEqual(await focusedLabel(page), '五花八門▸', 'the focus is not back on the opener');
      await page.keyboard.press('Escape');
      await menu.waitFor({state: 'detached', timeout: 10000});
      assert.strictEqual(await page.evaluate(() => document.activeElement.id), 'mekaview', 'the focus is not given back');
    })]),

  ['keys typed as the menu opens go to it, none to the robot', () => withPage({}, async (page) => {
    const rest = await canvas(page);
    let f = await frames(page);
    // 繪圖設定, its submenu, FLAT模式 by its F, chosen.
    await keysAtOnce(page, ['ArrowDown', 'ArrowDown', 'ArrowRight', 'f', 'Enter']);
    await page.locator('.mekaview-menu').first().waitFor({state: 'detached', timeout: 10000});
    await moreFrames(page, f, 1, 'the frame after FLAT模式');
    await lib.browserFrames(page, 3);
    assert.ok(changed(rest, await canvas(page)) > 1000, 'FLAT模式 was not chosen');
    // SMOOTH模式 again: the picture at rest, so the robot had no key.
    f = await frames(page);
    await keysAtOnce(page, ['ArrowDown', 'ArrowDown', 'ArrowRight', 's', 'Enter']);
    await page.locator('.mekaview-menu').first().waitFor({state: 'detached', timeout: 10000});
    await moreFrames(page, f, 1, 'the frame after SMOOTH模式');
    await lib.browserFrames(page, 3);
    assert.strictEqual(changed(rest, await canvas(page)), 0, 'a key reached the robot');
    assert.strictEqual(await page.evaluate(() => document.activeElement.id), 'mekaview');
  })],

  ...typeAhead.map(([sub, letters, goes]) => [`type-ahead in ${sub || 'the menu'}: ${letters.join(' ')}`,
    () => withPage({}, async (page) => {
      await rightClick(page, 300, 200);
      if (sub) {
        await item(page, sub).hover();
        await page.locator('.mekaview-menu').nth(1).waitFor({state: 'visible', timeout: 10000});
      }
      await page.keyboard.press('ArrowDown');
      for (let i = 0; i < letters.length; i++) {
        await page.keyboard.press(letters[i]);
        assert.strictEqual(await focusedLabel(page), goes[i], `after ${letters.slice(0, i + 1).join(' ')}`);
      }
      await page.keyboard.press('Escape');
    })]),

  ['the canvas is named after what the robot does', () => withPage({}, async (page) => {
    const label = () => page.locator('#mekaview').getAttribute('aria-label');
    await lib.waitFor(page, 'the name at rest',
                      () => document.getElementById('mekaview').getAttribute('aria-label').endsWith('standing still'));
    await chooseMode(page, '走路模式');
    await lib.waitFor(page, 'the name of the walk',
                      () => document.getElementById('mekaview').getAttribute('aria-label') === 'mekaview: the robot walking');
    assert.strictEqual(await label(), 'mekaview: the robot walking');
  })],

  ['the menu opens at the pointer with every label, and nothing moves', () => withPage({}, async (page) => {
    const before = await frames(page);
    const {menu, at} = await rightClick(page, 420, 260);
    const r = await menu.boundingBox();
    assert.ok(Math.abs(r.x - at.x) <= 2 && Math.abs(r.y - at.y) <= 2,
              `menu at ${r.x},${r.y}, pointer at ${at.x},${at.y}`);
    assert.deepStrictEqual(await menu.locator('.mekaview-menu-item').allInnerTexts()
      .then((t) => t.map((s) => s.replace('\u25b8', '').trim())), rootLabels);
    await item(page, '五花八門').hover();
    const sub = page.locator('.mekaview-menu').nth(1);
    await sub.waitFor({state: 'visible', timeout: 10000});
    assert.deepStrictEqual(await sub.locator('.mekaview-menu-item').allInnerTexts(), modeLabels);
    await page.keyboard.press('Escape');  // the submenu, then the menu
    await page.keyboard.press('Escape');
    await page.locator('.mekaview-menu').first().waitFor({state: 'detached', timeout: 10000});
    await lib.browserFrames(page, 20);
    assert.ok(await frames(page) - before <= 2, 'the robot at rest is drawn again and again');
  })],

  ['the arrows and Return start the walk, which goes on under the open menu', () => withPage({}, async (page) => {
    await rightClick(page, 300, 200);
    for (const key of ['ArrowDown', 'ArrowRight', 'ArrowDown', 'Enter'])
      await page.keyboard.press(key);
    await page.locator('.mekaview-menu').first().waitFor({state: 'detached', timeout: 10000});
    let f = await frames(page);
    await moreFrames(page, f, 20, 'the walk to draw 20 frames');
    const walking = await canvas(page);
    await rightClick(page, 700, 300);
    f = await frames(page);
    const a = await canvas(page);
    await moreFrames(page, f, 20, 'the walk to go on under the menu');
    assert.strictEqual(await page.locator('.mekaview-menu').count(), 1, 'the menu is still up');
    assert.ok(changed(a, await canvas(page)) > 1000, 'the robot walks on under the menu');
    assert.ok(changed(walking, a) > 1000, 'the robot walked before the menu');
    await page.keyboard.press('Escape');
  })],

  ['keys and clicks while the help box is up are dropped', () => withPage({}, async (page) => {
    const c = await page.locator('#mekaview').boundingBox();
    await page.mouse.click(c.x + 300, c.y + 300);
    const d = await box(page);
    assert.strictEqual(await d.locator('h1').innerText(), '使用說明');
    assert.strictEqual(await d.locator('button').count(), 1);
    const before = await canvas(page);
    await page.mouse.click(c.x + 900, c.y + 300);  // on the window behind the box
    for (const key of ['a', 'a', 'w', 'ArrowUp', 'p'])
      await page.keyboard.press(key);
    await d.locator('button').click();
    await d.waitFor({state: 'detached', timeout: 10000});
    await lib.browserFrames(page, 10);
    assert.strictEqual(await page.locator('dialog').count(), 0, 'no second box');
    assert.strictEqual(changed(before, await canvas(page)), 0, 'a key or click was carried out');
    const f = await frames(page);
    await page.keyboard.press('a');
    await moreFrames(page, f, 1, 'the frame after a key');
    assert.ok(changed(before, await canvas(page)) > 1000, 'a turns the robot once the box is gone');
  })],

  ...passwords.map(([config, typed, result]) => [
    `password ${JSON.stringify(config.squatPassword || null)}, typed ${JSON.stringify(typed)}: ` +
    {dance: 'the dance', wrong: '錯誤密碼', refused: 'refused at start'}[result],
    () => withPage(config, async (page) => {
      if (result === 'refused') {
        // As on Linux: one line saying why, and the program ends with 2.
        await lib.waitFor(page, 'the program to end', () => window.mekaviewPage.mekaview.ended);
        assert.strictEqual(await page.evaluate(() => window.mekaviewPage.mekaview.status), 2);
        assert.match(await page.locator('#mekaview-status').innerText(),
          /MEKAVIEW_SQUAT_PASSWORD can never be typed at the prompt: it is longer than 11 bytes/);
        return;
      }
      await chooseMode(page, '爽啦模式');
      let d = await box(page);
      assert.strictEqual(await d.locator('p').innerText(), '請輸入密碼');
      await d.locator('button').click();
      const prompt = page.locator('dialog.mekaview-box input[type=password]');
      const f = await frames(page);
      for (const line of typed || [null]) {
        // An empty Return: the prompt's dialog comes again for the next line.
        await prompt.waitFor({state: 'visible', timeout: 10000});
        assert.match(await page.locator('dialog.mekaview-box label').innerText(), /PASSWORD:/);
        assert.strictEqual(await page.locator('dialog.mekaview-box').getAttribute('aria-labelledby'),
                           await page.locator('dialog.mekaview-box h1').getAttribute('id'));
        assert.strictEqual(await page.locator('dialog.mekaview-box h1').innerText(), '請輸入密碼',
                           'the password dialog has no title');
        const asked = await prompt.elementHandle();
        if (line === null) {
          await page.keyboard.press('Escape');
        } else {
          await page.keyboard.type(line);
          await page.keyboard.press('Enter');
        }
        await asked.waitForElementState('hidden', {timeout: 10000});
      }
      if (result === 'dance') {
        await moreFrames(page, f, 20, 'the squat dance to draw 20 frames');
        assert.strictEqual(await page.locator('dialog').count(), 0);
      } else {
        d = await box(page);
        assert.strictEqual(await d.locator('p').innerText(), '錯誤密碼');
        await page.keyboard.press('Enter');
        await d.waitFor({state: 'detached', timeout: 10000});
        const g = await frames(page);
        await lib.browserFrames(page, 20);
        assert.ok(await frames(page) - g <= 2, 'something animates after a wrong word');
      }
    })]),

  ['離開程式 ends the program with status 1 and no frame after', () => withPage({}, async (page) => {
    await chooseMode(page, '走路模式');
    await moreFrames(page, await frames(page), 10, 'the walk');
    await rightClick(page, 300, 200);
    await item(page, '離開程式').click();
    await lib.waitFor(page, 'the program to end', () => window.mekaviewPage.mekaview.ended);
    assert.strictEqual(await page.evaluate(() => window.mekaviewPage.mekaview.status), 1);
    assert.match(await page.locator('#mekaview-status').innerText(), /ended \(exit status 1\)/);
    assert.strictEqual(await page.locator('#mekaview-status').evaluate((e) => getComputedStyle(e).color),
                       'rgb(34, 34, 34)', 'the end is not shown in the neutral colour');
    const f = await frames(page);
    const c = await page.locator('#mekaview').boundingBox();
    await page.mouse.click(c.x + 300, c.y + 300, {button: 'right'});
    await page.keyboard.press('a');
    await lib.browserFrames(page, 30);
    assert.strictEqual(await frames(page), f, 'frames after the end');
    assert.strictEqual(await page.locator('.mekaview-menu, dialog').count(), 0);
    assert.ok((await frames(page, 'armview')) > 0, 'armview is not stopped with it');
  })],

  ['after 離開程式, the button starts mekaview again', () => withPage({}, async (page) => {
    await rightClick(page, 300, 200);
    await item(page, '離開程式').click();
    await lib.waitFor(page, 'the program to end', () => window.mekaviewPage.mekaview.ended);
    assert.strictEqual(await page.evaluate(() => document.activeElement.textContent), 'Start mekaview again',
                       'the focus is not on the button');
    await page.locator('#mekaview-status button').click();
    await lib.waitFor(page, 'the first frame again', () => {
      const m = window.mekaviewPage.mekaview;
      return !m.ended && m.module && m.module.frames > 0;
    });
    assert.strictEqual(await page.locator('#mekaview-status').innerText(), '');
    await chooseMode(page, '走路模式');
    await moreFrames(page, await frames(page), 20, 'the walk after the start again');
  })],

  ['armview: r swings the gun down, 180 times at most; the canvas reshapes', () => withPage({}, async (page) => {
    const start = await canvas(page, 'armview');
    await page.locator('#armview').click();
    const press = async (n) => {
      const f = await frames(page, 'armview');
      for (let i = 0; i < n; i++)
        await page.keyboard.press('r');
      await moreFrames(page, f, 1, 'armview to draw after r', 'armview');
      await lib.browserFrames(page, 3);
      return canvas(page, 'armview');
    };
    const half = await press(90);
    assert.ok(changed(start, half) > 50, 'r does not move the gun');
    const down = await press(90);
    assert.ok(changed(half, down) > 50, 'the gun stops half way');
    assert.strictEqual(changed(down, await press(20)), 0, 'the gun swings on past straight down');

    // Dragging the frame's corner: the canvas gets the new size, and the
    // arm stays in the middle of it.
    const r = await page.locator('#armview-frame').boundingBox();
    const f = await frames(page, 'armview');
    await page.mouse.move(r.x + r.width - 3, r.y + r.height - 3);
    await page.mouse.down();
    await page.mouse.move(r.x + r.width - 203, r.y + r.height - 103, {steps: 5});
    await page.mouse.up();
    await lib.waitFor(page, 'the canvas to reshape', () => document.getElementById('armview').width < 500);
    await moreFrames(page, f, 1, 'armview to draw after the reshape', 'armview');
    await lib.browserFrames(page, 3);
    const shaped = await canvas(page, 'armview');
    let left = shaped.width, right = -1;
    for (let y = 0; y < shaped.height; y++)
      for (let x = 0; x < shaped.width; x++)
        if (shaped.rgb[(y * shaped.width + x) * 3] > 128) {
          left = Math.min(left, x);
          right = Math.max(right, x);
        }
    const middle = (left + right) / 2;
    assert.ok(Math.abs(middle - shaped.width / 2) < shaped.width * 0.1,
              `the arm at x ${middle} of ${shaped.width}`);
  })],
]);

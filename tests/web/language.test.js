// The page in the visitor's language: the Language control in the header,
// remembered in the browser, config.js's default, and what the program then
// shows: the menu's items, the boxes and the word dialog, each with its
// lang; a language with no catalogue gives the program's own texts and the
// program's one line on the page.
'use strict';
const assert = require('assert');
const lib = require('./web_test_lib.js');

const opts = lib.options(['page']);

const own = {
  tag: 'zh-Hant',
  root: ['五花八門', '機械人結構', '繪圖設定', '光線設定', '貼圖設定', '相關資訊', '離開程式'],
  title: '使用說明',
  help: '按滑鼠右鍵啟動功能方塊\n按↑↓←→wsad可移動機械人\n按\'p\'鍵可移動左手手指\n' +
        '按\'o\'鍵可移動右手手指\n按\'f\'鍵可開火',
  squat: ['五花八門', '爽啦模式'],
  ask: '請輸入密碼',
  wrong: '錯誤密碼',
};
const english = {
  tag: 'en',
  root: ['Modes', 'Robot structure', 'Drawing settings', 'Light settings', 'Texture settings',
         'About', 'Quit'],
  title: 'Instructions',
  help: 'Press the right mouse button for the menu\n' +
        'Press the arrow keys or w, s, a, d to move the robot\n' +
        'Press \'p\' to move the left hand\'s fingers\n' +
        'Press \'o\' to move the right hand\'s fingers\n' +
        'Press \'f\' to fire',
  squat: ['Modes', 'Squat dance'],
  ask: 'Please enter the password',
  wrong: 'Wrong password',
};

const firstFrames = (page) => lib.waitFor(page, 'the first frames of mekaview', () => {
  const p = window.mekaviewPage;
  return p && p.mekaview && p.mekaview.module && p.mekaview.module.frames > 0;
});

async function start(config) {
  const s = await lib.openPage(opts.page,
    {'/config.js': `var mekaviewConfig = ${JSON.stringify(config)};\n`});
  await s.page.goto(s.url);
  await firstFrames(s.page);
  return s;
}

const control = (page) => page.getByRole('combobox', {name: 'Language'});

// Chosen with the control: the page starts again in it.
async function choose(page, value) {
  await Promise.all([page.waitForNavigation(), control(page).selectOption(value)]);
  await firstFrames(page);
}

async function box(page) {
  const d = page.locator('dialog.mekaview-box');
  await d.waitFor({state: 'visible', timeout: 10000});
  return d;
}

// The menu's root items and its lang, then the help box's title, text and
// lang; then 爽啦模式's box, the word dialog's lang, and after Escape the
// wrong word's box.
async function expectTexts(page, want) {
  const c = await page.locator('#mekaview').boundingBox();
  await page.mouse.click(c.x + 300, c.y + 200, {button: 'right'});
  const menu = page.locator('.mekaview-menu').first();
  await menu.waitFor({state: 'visible', timeout: 10000});
  const items = await menu.locator('.mekaview-menu-item').evaluateAll(
    (all) => all.map((e) => e.firstChild.textContent));
  assert.deepStrictEqual(items, want.root);
  assert.strictEqual(await menu.getAttribute('lang'), want.tag);
  await page.keyboard.press('Escape');
  await menu.waitFor({state: 'detached', timeout: 10000});

  await page.mouse.click(c.x + 300, c.y + 200);
  let d = await box(page);
  assert.strictEqual(await d.locator('h1').textContent(), want.title);
  assert.strictEqual(await d.locator('p').textContent(), want.help);
  assert.strictEqual(await d.getAttribute('lang'), want.tag);
  await d.locator('button').click();
  await d.waitFor({state: 'detached', timeout: 10000});

  await page.mouse.click(c.x + 300, c.y + 200, {button: 'right'});
  await page.locator('.mekaview-menu-item', {hasText: want.squat[0]}).hover();
  await page.locator('.mekaview-menu-item', {hasText: want.squat[1]}).click();
  d = await box(page);
  assert.strictEqual(await d.locator('p').textContent(), want.ask);
  await d.locator('button').click();
  const word = page.locator('dialog.mekaview-box input[type=password]');
  await word.waitFor({state: 'visible', timeout: 10000});
  assert.strictEqual(await page.locator('dialog.mekaview-box').getAttribute('lang'), 'en');
  await page.keyboard.press('Escape');
  await lib.waitFor(page, 'the wrong word\'s box', (text) => {
    const p = document.querySelector('dialog.mekaview-box p');
    return p && p.textContent === text;
  }, want.wrong);
}

async function withPage(config, fn) {
  return lib.withSession(await start(config), fn);
}

const status = (page) => page.locator('#mekaview-status').textContent();

lib.runCases([
  ['no language set: the program\'s own texts, lang zh-Hant', () => withPage({}, async (page) => {
    assert.strictEqual(await control(page).inputValue(), '');
    await expectTexts(page, own);
  })],
  ['English chosen with the Language control: English, lang en, and so again after a reload', () =>
    withPage({}, async (page) => {
      await choose(page, 'en');
      assert.strictEqual(await page.evaluate(() => localStorage.getItem('mekaview-language')), 'en');
      await expectTexts(page, english);
      await page.reload();
      await firstFrames(page);
      assert.strictEqual(await control(page).inputValue(), 'en');
      await expectTexts(page, english);
    })],
  ['config.js\'s language is the default; the visitor\'s choice goes before it', () =>
    withPage({language: 'en'}, async (page) => {
      assert.strictEqual(await control(page).inputValue(), 'en');
      await expectTexts(page, english);
      await choose(page, '');
      await expectTexts(page, own);
    })],
  ['a language with no catalogue: the program\'s own texts and its one line', () =>
    withPage({language: 'xx'}, async (page) => {
      await lib.waitFor(page, 'the line for the language', () =>
        document.getElementById('mekaview-status').textContent.includes('no catalogue'));
      assert.strictEqual(await status(page), 'mekaview: no catalogue for the language "xx" ' +
                         '(MEKAVIEW_LANGUAGE); the menus and boxes stay in Traditional Chinese ' +
                         '(catalogues: en)');
      await expectTexts(page, own);
    })],
]);

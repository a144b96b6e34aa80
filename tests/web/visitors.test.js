// The page for those who cannot see it, cannot load all of it, or come
// back with no network: axe-core finds no violation at rest, with the menu
// open, with a box up and at the prompt, on a desktop and on a phone; the
// help opens at its top and gives the password as the page is set up;
// each file that fails to load,
// and a browser without WebGL 2, gives a sentence and no uncaught error;
// the page installs, and a second visit works offline.
'use strict';
const assert = require('assert');
const axe = require('axe-core');
const {devices} = require('playwright-core');
const lib = require('./web_test_lib.js');

const opts = lib.options(['page']);

const bothDrew = () => {
  const p = window.mekaviewPage;
  return p && p.mekaview.module && p.mekaview.module.frames > 0 && p.armview.module && p.armview.module.frames > 0;
};

// The page with the tests' config.js; `prepare(s)` runs before it loads.
async function withPage(fn, {options = {}, prepare = null, wait = true, config = {}} = {}) {
  const s = await lib.openPage(opts.page, {'/config.js': `var mekaviewConfig = ${JSON.stringify(config)};\n`},
                               options);
  try {
    if (prepare)
      await prepare(s);
    await s.page.goto(s.url);
    if (wait)
      await lib.waitFor(s.page, 'the first frames of both programs', bothDrew);
    await fn(s);
    assert.deepStrictEqual(s.problems.filter((p) => p.startsWith('page error')), []);
  } finally {
    await s.close();
  }
}

async function violations(page) {
  if (!(await page.evaluate(() => typeof window.axe !== 'undefined')))
    await page.addScriptTag({content: axe.source});
  return page.evaluate(() => window.axe.run(document, {resultTypes: ['violations']}).then((r) =>
    r.violations.map((v) => `${v.id} (${v.impact}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')})`)));
}

async function rightClick(page) {
  const c = await page.locator('#mekaview').boundingBox();
  await page.mouse.click(c.x + 300, c.y + 200, {button: 'right'});
  await page.locator('.mekaview-menu').first().waitFor({state: 'visible', timeout: 10000});
}

const item = (page, label) => page.locator('.mekaview-menu-item', {hasText: label});

// What each state is brought about by.
const states = [
  ['at rest', async () => {}],
  ['with the menu open', async (page) => {
    await rightClick(page);
    await item(page, '五花八門').hover();
    await page.locator('.mekaview-menu').nth(1).waitFor({state: 'visible', timeout: 10000});
  }],
  ['with the help box up', async (page) => {
    const c = await page.locator('#mekaview').boundingBox();
    await page.mouse.click(c.x + 300, c.y + 300);
    await page.locator('dialog.mekaview-box').waitFor({state: 'visible', timeout: 10000});
  }],
  ['at the prompt', async (page) => {
    await rightClick(page);
    await item(page, '五花八門').hover();
    await item(page, '爽啦模式').click();
    await page.locator('dialog.mekaview-box button').click();
    await page.locator('dialog.mekaview-box input[type=password]').waitFor({state: 'visible', timeout: 10000});
  }],
  ['in English (the Language control), with the menu open', async (page) => {
    await Promise.all([page.waitForNavigation(),
                       page.getByRole('combobox', {name: 'Language'}).selectOption('en')]);
    await lib.waitFor(page, 'the first frames of both programs', bothDrew);
    await rightClick(page);
    await item(page, 'Modes').hover();
    await page.locator('.mekaview-menu').nth(1).waitFor({state: 'visible', timeout: 10000});
  }],
  ['with the English help open', async (page) => {
    await page.locator('#help-button').click();
    await page.locator('#help-dialog').waitFor({state: 'visible', timeout: 10000});
  }],
];

// The same on a phone, with a finger: at rest (with the first visit's
// hint), the menu from its button, the help box from a tap.
const {defaultBrowserType, ...phone} = devices['Pixel 7'];  // eslint-disable-line no-unused-vars
const phoneStates = [
  ['at rest', async (page) => {
    await page.locator('#mekaview-hint').waitFor({state: 'visible', timeout: 10000});
  }],
  ['with the menu open', async (page) => {
    await page.locator('#mekaview-menu-button').tap();
    await item(page, '五花八門').tap();
    await page.locator('.mekaview-menu').nth(1).waitFor({state: 'visible', timeout: 10000});
  }],
  ['with the help box up', async (page) => {
    await page.locator('#mekaview').tap();
    await page.locator('dialog.mekaview-box').waitFor({state: 'visible', timeout: 10000});
  }],
];

// What config.js says of the password, and what the help says of it. The
// page's own copy of the program's default must be the program's.
const programDefault = require('fs')
  .readFileSync(require('path').join(__dirname, '../../mekaview/app/settings.h'), 'utf8')
  .match(/defaultSquatPassword = "([^"]*)"/)[1];
const saysDefault = new RegExp(`The password is “${programDefault}”\\.`);
const passwordHelp = [
  [{}, saysDefault],
  [{squatPassword: programDefault}, saysDefault],
  [{squatPassword: 'robot7'}, /the owner of this site has set another/],
];

// What fails, how, and the sentence the page gives for it.
const failures = [
  ['mekaview.wasm cut off', (route) => route.abort(), /Could not load mekaview\.wasm: check the connection, then reload\./],
  ['mekaview.wasm not found', (route) => route.fulfill({status: 404, body: ''}),
   /Could not load mekaview\.wasm: the server answered 404/],
];

lib.runCases([
  ...states.map(([name, bring]) => [`axe-core: no violation ${name}`, () => withPage(async ({page}) => {
    await bring(page);
    assert.deepStrictEqual(await violations(page), []);
  })]),

  ...phoneStates.map(([name, bring]) => [`axe-core: no violation on a phone ${name}`, () => withPage(async ({page}) => {
    await bring(page);
    assert.deepStrictEqual(await violations(page), []);
  }, {options: phone})]),

  ...passwordHelp.map(([config, sentence]) => [`the help, on a phone, opens at its top with 44 px buttons ` +
    `and says of the password ${sentence}`, () => withPage(async ({page}) => {
    await page.locator('#help-button').tap();
    const help = page.locator('#help-dialog');
    await help.waitFor({state: 'visible', timeout: 10000});
    await lib.browserFrames(page, 3);
    assert.strictEqual(await help.evaluate((d) => d.scrollTop), 0, 'the help opens scrolled down');
    assert.strictEqual(await page.evaluate(() => document.activeElement.id), 'help-title');
    assert.ok(await page.locator('#help-title').isVisible(), 'the help\'s title is not in view');
    const sizes = await help.locator('button').evaluateAll((b) => b.map((e) => e.getBoundingClientRect())
      .map((r) => Math.min(r.width, r.height)));
    assert.ok(Math.min(...sizes) >= 44, `a button ${Math.min(...sizes)} px`);
    assert.match(await help.innerText(), sentence);
  }, {options: phone, config})]),

  ['zoomed in on a phone, the help box opens in the part in view', () => withPage(async ({page, context}) => {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setPageScaleFactor', {pageScaleFactor: 2});
    await page.locator('#mekaview').tap({position: {x: 60, y: 200}});
    const box = page.locator('dialog.mekaview-box');
    await box.waitFor({state: 'visible', timeout: 10000});
    const [r, v] = await box.evaluate((d) => {
      const b = d.getBoundingClientRect(), vv = visualViewport;
      return [[b.left, b.top, b.width, b.height], [vv.offsetLeft, vv.offsetTop, vv.width, vv.height, vv.scale]];
    });
    assert.ok(v[4] > 1.5, `not zoomed in: scale ${v[4]}`);
    assert.ok(r[0] >= v[0] - 0.5 && r[0] + Math.min(r[2], v[2]) <= v[0] + v[2] + 0.5 &&
              r[1] >= v[1] - 0.5 && r[1] + Math.min(r[3], v[3]) <= v[1] + v[3] + 0.5,
              `the box at ${r.join(', ')}, the part in view ${v.slice(0, 4).join(', ')}`);
  }, {options: phone})],

  ['the English help opens from "?", tells each mode, and closes with Escape', () => withPage(async ({page}) => {
    await page.locator('#help-button').click();
    const help = page.locator('#help-dialog');
    await help.waitFor({state: 'visible', timeout: 10000});
    const text = await help.innerText();
    for (const mode of ['展示模式', '走路模式', '爽啦模式', '踢球模式', '武裝模式', '飛行模式', '變身模式'])
      assert.match(text, new RegExp(`${mode}\\s*\\S`), `no word on ${mode}`);
    assert.match(text, /password/);
    await page.keyboard.press('Escape');
    await help.waitFor({state: 'detached', timeout: 10000});
    assert.strictEqual(await page.evaluate(() => document.activeElement.id), 'help-button');
  })],

  ...failures.map(([name, answer, sentence]) => [`${name}: a sentence, and no uncaught error`,
    () => withPage(async ({page}) => {
      await lib.waitFor(page, 'the sentence', () => document.getElementById('mekaview-status').textContent !== '');
      assert.match(await page.locator('#mekaview-status').innerText(), sentence);
      assert.ok(await page.locator('#mekaview-loading').isHidden(), 'still loading');
      await lib.waitFor(page, 'armview to draw', () => {
        const a = window.mekaviewPage.armview;
        return a.module && a.module.frames > 0;
      });
    }, {wait: false, options: {serviceWorkers: 'block'},
        prepare: (s) => s.context.route(`**/${name.split(' ')[0]}`, answer)})]),

  ['no WebGL 2: the program\'s own sentence, with what to try, stays, and no uncaught error', () => withPage(async ({page}) => {
    await lib.waitFor(page, 'mekaview to end', () => window.mekaviewPage.mekaview &&
                      (window.mekaviewPage.mekaview.ended || window.mekaviewPage.mekaview.failed));
    await lib.browserFrames(page, 10);
    assert.strictEqual(await page.locator('#mekaview-status').innerText(),
                       'This browser has no WebGL 2, which the page draws with. Try another browser ' +
                       '(a recent Firefox, Chrome, Edge or Safari), or turn on hardware acceleration ' +
                       "in this browser's settings, then reload the page.");
    assert.ok(await page.locator('#mekaview-loading').isHidden(), 'still loading');
  }, {wait: false, options: {args: ['--disable-webgl2']}})],

  ['installable, and a second visit with no network draws both programs', () => withPage(async ({page, context}) => {
    const cdp = await context.newCDPSession(page);
    await lib.waitFor(page, 'the offline copy', () => navigator.serviceWorker.controller !== null, null, 30);
    const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
    assert.deepStrictEqual(installabilityErrors, []);
    await context.setOffline(true);
    assert.strictEqual(await page.evaluate(() => fetch('not-kept.txt').then(() => 'online', () => 'offline')),
                       'offline');
    await page.reload();
    await lib.waitFor(page, 'the first frames of both programs, offline', bothDrew);
  })],
]);

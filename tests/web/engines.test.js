// The page in the other engines its visitors have, each on the private
// Xvfb this script runs on (tools/with-xvfb.sh), which they need for
// WebGL: Gecko (Debian's firefox-esr through puppeteer-core over WebDriver
// BiDi) and WebKit (WebKitWebDriver with MiniBrowser through
// selenium-webdriver). In each: the frame probe's rest frame against the
// Linux one, the menu at a right click, a key, and the password.
//   engines.test.js --engine gecko|webkit --native FRAME_PROBE --probe DIR
//                   --page DIR --xvfb tools/with-xvfb.sh
'use strict';
const assert = require('assert');
const {execFile, spawn} = require('child_process');
const fs = require('fs');
const net = require('net');
const path = require('path');
const lib = require('./web_test_lib.js');
const {serve} = require('../../tools/web/serve.js');

const opts = lib.options(['engine', 'native', 'probe', 'page', 'xvfb']);
for (const name of ['native', 'probe', 'page', 'xvfb'])
  opts[name] = path.resolve(opts[name]);
const scratch = lib.scratch(`web-${opts.engine}`);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The first of files that exists, or a failure naming the package.
function installed(files, what) {
  const found = files.find((f) => fs.existsSync(f));
  if (!found)
    throw new Error(`no ${files[0]}: install Debian's ${what} (tools/install-deps.sh)`);
  return found;
}
const libDirs = () => fs.readdirSync('/usr/lib').map((d) => path.join('/usr/lib', d));

// Gecko: a window on the Xvfb (headless Firefox has no WebGL here), a
// fresh profile. Firefox runs as root as it is.
async function gecko() {
  const puppeteer = require('puppeteer-core');
  const profile = path.join(scratch, 'profile');
  fs.mkdirSync(profile);
  const browser = await puppeteer.launch({
    browser: 'firefox', headless: false,
    executablePath: installed(['/usr/bin/firefox-esr'], 'firefox-esr'),
    userDataDir: profile, defaultViewport: {width: 1280, height: 1000}, protocolTimeout: 60000,
    extraPrefsFirefox: {'app.update.disabledForTesting': true, 'browser.shell.checkDefaultBrowser': false},
  });
  const page = (await browser.pages())[0] || (await browser.newPage());
  const problems = [];
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  return {
    problems,
    goto: (url) => page.goto(url),
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    waitFor: (fn, arg, seconds) => page.waitForFunction(fn, {timeout: seconds * 1000, polling: 50}, arg),
    click: (x, y, button = 'left') => page.mouse.click(x, y, {button}),
    move: (x, y) => page.mouse.move(x, y),
    press: (key) => page.keyboard.press(key),
    type: (text) => page.keyboard.type(text),
    picture: (selector) => lib.readCanvas(page, selector),
    close: () => browser.close(),
  };
}

// A free port on 127.0.0.1.
function freePort() {
  return new Promise((resolve, reject) => {
    const s = net.createServer().once('error', reject).listen(0, '127.0.0.1', () => {
      const port = s.address().port;
      s.close(() => resolve(port));
    });
  });
}

// An X client under a time limit.
function x11(command, args) {
  return new Promise((resolve, reject) => {
    execFile(command, args, {timeout: 10000}, (err, stdout, stderr) =>
      (err ? reject(new Error(`${command} ${args.join(' ')}: ${err.message} ${stderr}`)) : resolve(stdout)));
  });
}

// WebKit: MiniBrowser in automation mode under WebKitWebDriver. Its
// element screenshots leave WebGL out, so pictures are cut from the
// viewport's; its right click releases button 0, so right clicks go
// through the X server (xdotool), at the viewport's place on the screen.
async function webkit() {
  const {Builder, Key, Origin} = require('selenium-webdriver');
  const port = await freePort();
  // As root (a CI container) WebKit's sandbox, bubblewrap, may find no
  // namespaces to make: it is left out there, as chromium's is
  // (browser.js), for the test's own page on 127.0.0.1.
  const env = Object.assign({}, process.env);
  if (process.getuid && process.getuid() === 0)
    env.WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS = '1';
  const miniBrowser = installed(libDirs().map((d) => path.join(d, 'webkit2gtk-4.1/MiniBrowser')),
                                'webkit2gtk-driver');
  const driverProcess = spawn(installed(['/usr/bin/WebKitWebDriver'], 'webkit2gtk-driver'),
                              [`--port=${port}`, '--host=127.0.0.1'],
                              {env, stdio: ['ignore', 'ignore', 'inherit']});
  let driver;
  for (let i = 0; !driver; i++) {
    try {
      driver = await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
        browserName: 'MiniBrowser',
        'webkitgtk:browserOptions': {
          binary: miniBrowser, args: ['--automation'],
        },
      }).build();
    } catch (e) {
      if (i >= 100 || driverProcess.exitCode !== null)
        throw new Error(`no WebKit session: ${e.message}`);
      await sleep(100);
    }
  }
  await driver.manage().window().setRect({x: 0, y: 0, width: 1300, height: 1000});
  const evaluate = (fn, arg) => driver.executeScript(`return (${fn})(arguments[0]);`, arg);
  const keys = {Enter: Key.ENTER, Escape: Key.ESCAPE};
  const actions = () => driver.actions({async: true});
  const to = (x, y) => ({x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT});
  const move = (x, y) => actions().move(to(x, y)).perform();

  // Where the viewport's 0, 0 is on the screen: the pointer moved there
  // through the X server, as the page saw it.
  async function viewportOnScreen() {
    await evaluate(() => {
      window.lastPointer = null;
      addEventListener('mousemove', (e) => { window.lastPointer = [e.clientX, e.clientY]; }, true);
    });
    const at = [400, 400];
    for (const d of [0, 1]) {
      await x11('xdotool', ['mousemove', String(at[0] + d), String(at[1] + d)]);
      await sleep(100);
    }
    const seen = await evaluate(() => window.lastPointer);
    assert.ok(seen, 'the page saw no pointer move from the X server');
    return {x: at[0] + 1 - seen[0], y: at[1] + 1 - seen[1]};
  }

  return {
    problems: [],
    goto: (url) => driver.get(url),
    evaluate,
    waitFor: async (fn, arg, seconds) => {
      const end = Date.now() + seconds * 1000;
      for (;;) {
        const v = await evaluate(fn, arg);
        if (v)
          return v;
        if (Date.now() > end)
          throw new Error('timed out');
        await sleep(50);
      }
    },
    click: async (x, y, button = 'left') => {
      if (button === 'left')
        return actions().move(to(x, y)).click().perform();
      const origin = await viewportOnScreen();
      await x11('xdotool', ['mousemove', String(Math.round(origin.x + x)), String(Math.round(origin.y + y)),
                            'click', '3']);
    },
    move,
    press: (key) => actions().sendKeys(keys[key] || key).perform(),
    type: (text) => actions().sendKeys(text).perform(),
    // The viewport's screenshot shows what was composited, which can lag
    // behind the canvas: taken after two animation frames, again until two
    // in a row agree and show more than one colour (a page not yet painted).
    picture: async (selector) => {
      const r = await evaluate((sel) => {
        const b = document.querySelector(sel).getBoundingClientRect();
        return [b.x, b.y, b.width, b.height, devicePixelRatio];
      }, selector);
      assert.strictEqual(r[4], 1, 'the pictures are compared at a pixel ratio of 1');
      let last = null;
      for (let i = 0; i < 50; i++) {
        await evaluate(() => new Promise((resolve) =>
          requestAnimationFrame(() => requestAnimationFrame(resolve))));
        const shot = lib.readPng(Buffer.from(await driver.takeScreenshot(), 'base64'));
        const [x, y, width, height] = r.map(Math.round);
        const part = lib.crop(shot, x, y, width, height);
        const painted = part.rgb.some((v, k) => v !== part.rgb[k % 3]);
        if (painted && last && last.rgb.equals(part.rgb))
          return part;
        last = part;
      }
      return last;
    },
    close: async () => {
      try {
        await driver.quit();
      } finally {
        driverProcess.kill();
      }
    },
  };
}

// Waits for what fn tells in the page, naming it if it does not come.
async function waitFor(b, what, fn, arg, seconds = 30) {
  try {
    return await b.waitFor(fn, arg, seconds);
  } catch (e) {
    throw new Error(`waited ${seconds} s for ${what}: ${e.message.split('\n')[0]}`);
  }
}

const frames = (b) => b.evaluate(() => window.mekaviewPage.mekaview.module.frames);
const moreFrames = (b, from, more, what) =>
  waitFor(b, what, (f) => window.mekaviewPage.mekaview.module.frames >= f, from + more);

// The middle of the first element of selector holding text, in the viewport.
const middleOf = (b, selector, text = '') => b.evaluate(([sel, t]) => {
  const e = [...document.querySelectorAll(sel)].find((el) => el.textContent.includes(t));
  if (!e)
    return null;
  const r = e.getBoundingClientRect();
  return [r.x + r.width / 2, r.y + r.height / 2];
}, [selector, text]);

async function clickOn(b, selector, text) {
  const at = await waitFor(b, `${selector} ${text || ''}`, ([sel, t]) =>
    [...document.querySelectorAll(sel)].some((el) => el.textContent.includes(t) && el.offsetWidth > 0),
  [selector, text || '']).then(() => middleOf(b, selector, text));
  await b.move(at[0], at[1]);
  await b.click(at[0], at[1]);
}

async function openMenu(b) {
  const c = await middleOf(b, '#mekaview');
  await b.click(c[0] - 300, c[1] - 100, 'right');
  await waitFor(b, 'the menu', () => !!document.querySelector('.mekaview-menu'), undefined, 10);
}

// The page (its config.js the test's, the canvas readable) on a fresh
// load, its first frames drawn.
async function loadPage(b, url) {
  await b.goto(url);
  await waitFor(b, 'the first frames of both programs', () => {
    const p = window.mekaviewPage;
    return p && p.mekaview.module && p.mekaview.module.frames > 0 && p.armview.module &&
           p.armview.module.frames > 0;
  });
}

(async () => {
  const native = lib.nativeFrame(opts.xvfb, opts.native, 'rest', scratch);
  native.catch(() => {});
  const probe = await serve(opts.probe, 0, lib.programPage);
  const site = await serve(opts.page, 0,
    {'/config.js': 'var mekaviewConfig = {preserveDrawingBuffer: true};\n'});
  let b;
  try {
    b = await {gecko, webkit}[opts.engine]();
    await lib.runCases([
      [`${opts.engine}: the rest frame within 0.1 % of the Linux one`, async () => {
        await b.goto(`${probe.url}program.html?name=frame_probe&factory=createFrameProbe&preserve=1` +
                     '&arg=rest');
        await waitFor(b, 'the probe\'s frame', () => window.run && window.run.done);
        const run = await b.evaluate(() => window.run);
        assert.strictEqual(run.status, 0, `the probe ended with ${run.status}: ${run.err.join(' ')}`);
        const linux = await native;
        assert.strictEqual(run.out.join('\n') + '\n', linux.pose, 'the poses differ');
        const web = await b.picture('#canvas');
        const diff = lib.differingPixels(web, linux.image, 0.05);
        const allowed = Math.floor(0.001 * web.width * web.height);
        console.log(`       ${diff.count} of ${web.width * web.height} pixels differ`);
        if (diff.count > allowed) {
          lib.writePpm(path.join(scratch, 'rest-page.ppm'), web);
          lib.writePpm(path.join(scratch, 'rest-linux.ppm'), linux.image);
          lib.writePpm(path.join(scratch, 'rest-where.ppm'), diff.where);
          assert.fail(`${diff.count} pixels differ by more than 5 % (at most ${allowed}); ` +
                      `pictures in ${scratch}`);
        }
      }],

      [`${opts.engine}: a right click opens the menu, Escape closes it`, async () => {
        await loadPage(b, site.url);
        await openMenu(b);
        const labels = await b.evaluate(() => [...document.querySelector('.mekaview-menu')
          .querySelectorAll('.mekaview-menu-item')].map((e) => e.textContent.replace('\u25b8', '').trim()));
        assert.deepStrictEqual(labels,
          ['五花八門', '機械人結構', '繪圖設定', '光線設定', '貼圖設定', '相關資訊', '離開程式']);
        await b.press('Escape');
        await waitFor(b, 'the menu to close', () => !document.querySelector('.mekaview-menu'), undefined, 10);
      }],

      [`${opts.engine}: a turns the robot`, async () => {
        await loadPage(b, site.url);
        // A click gives the canvas the keys (and shows the help box).
        const c = await middleOf(b, '#mekaview');
        await b.click(c[0], c[1]);
        await clickOn(b, 'dialog.mekaview-box button');
        await waitFor(b, 'the box to close', () => !document.querySelector('dialog'), undefined, 10);
        const before = await b.picture('#mekaview');
        const f = await frames(b);
        await b.press('a');
        await moreFrames(b, f, 1, 'the frame after a');
        await sleep(200);
        const after = await b.picture('#mekaview');
        const changed = lib.differingPixels(before, after, 0.05).count;
        assert.ok(changed > 1000, `a changed ${changed} pixels`);
      }],

      [`${opts.engine}: the password dialog takes the word and the dance starts`, async () => {
        await loadPage(b, site.url);
        await openMenu(b);
        const sub = await middleOf(b, '.mekaview-menu-item', '五花八門');
        await b.move(sub[0], sub[1]);
        await clickOn(b, '.mekaview-menu-item', '爽啦模式');
        await waitFor(b, 'the box', () => {
          const p = document.querySelector('dialog.mekaview-box p');
          return p && p.textContent === '請輸入密碼';
        }, undefined, 10);
        await clickOn(b, 'dialog.mekaview-box button');
        await waitFor(b, 'the prompt', () => {
          const i = document.querySelector('dialog.mekaview-box input[type=password]');
          return i && document.activeElement === i;
        }, undefined, 10);
        const f = await frames(b);
        await b.type('vimpo');
        await b.press('Enter');
        await moreFrames(b, f, 20, 'the squat dance to draw 20 frames');
        assert.strictEqual(await b.evaluate(() => document.querySelectorAll('dialog').length), 0);
      }],
    ]);
    assert.deepStrictEqual(b.problems, []);
  } finally {
    if (b)
      await b.close();
    probe.close();
    site.close();
    if (process.exitCode === 0)
      fs.rmSync(scratch, {recursive: true, force: true});
  }
})().catch((e) => {
  console.error(`web_${opts.engine}: ${e.stack || e}`);
  process.exitCode = 1;
});

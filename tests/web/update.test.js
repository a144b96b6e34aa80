// A new build is seen at the next reload, and the open page offers it:
// the page (a copy of the build's folder) is loaded and its offline copy
// made; then a change is built into the folder (index.html changed, sw.js
// written again by web/page/offline.cmake, as the build writes it); the
// open page, coming back into view, says "a new version: reload", and the
// next reload is the new page. On a phone, where the picture takes the
// screen, the offer comes over it: the picture does not move, and the
// offer covers neither the title nor a button.
'use strict';
const assert = require('assert');
const {execFileSync} = require('child_process');
const fs = require('fs');
const path = require('path');
const {devices} = require('playwright-core');
const lib = require('./web_test_lib.js');

const opts = lib.options(['page']);
const pageSource = path.join(__dirname, '..', '..', 'web', 'page');

const drawn = (page) => lib.waitFor(page, 'the first frames of both programs', () => {
  const p = window.mekaviewPage;
  return p && p.mekaview.module && p.mekaview.module.frames > 0 && p.armview.module &&
         p.armview.module.frames > 0;
});

// Where the picture and the buttons over it are, in CSS px.
const layout = (page) => page.evaluate(() => {
  const box = (e) => {
    const r = e.getBoundingClientRect();
    return {left: r.left, top: r.top, right: r.right, bottom: r.bottom};
  };
  const note = document.querySelector('p.update');
  return {picture: box(document.getElementById('mekaview')), note: note && box(note),
          buttons: [...document.querySelectorAll('header h1, header button, header select, .bar button')].map(box)};
});
const overlaps = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

const {defaultBrowserType, ...phone} = devices['Pixel 7'];  // eslint-disable-line no-unused-vars
const screens = [
  ['a desktop', {}, false],
  ['a phone', phone, true],
];

lib.runCases(screens.map(([screen, options, over]) => [
  `build, load, build a change, reload: the new page, on ${screen}`, async () => {
    const folder = lib.scratch('update');
    fs.cpSync(path.resolve(opts.page), folder, {recursive: true});
    const s = await lib.openPage(folder, {}, options);
    try {
      const {page} = s;
      await page.goto(s.url);
      await drawn(page);
      await lib.waitFor(page, 'the offline copy', () => navigator.serviceWorker.controller !== null,
                        null, 30);
      assert.strictEqual(await page.evaluate(() => window.mekaviewBuild), undefined);
      const before = await layout(page);

      const html = path.join(folder, 'index.html');
      fs.writeFileSync(html, fs.readFileSync(html, 'utf8').replace(
        '</body>', "<script>window.mekaviewBuild = 'next';</script>\n</body>"));
      execFileSync('cmake', [`-DDIST=${folder}`, '-DVERSION=0', `-DSOURCE=${pageSource}/sw.js.in`,
                             '-P', `${pageSource}/offline.cmake`]);

      // The page comes back into view (as after another tab): it looks.
      await page.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
      const note = page.locator('p.update');
      await note.waitFor({state: 'visible', timeout: 15000});
      assert.strictEqual(await note.innerText(), 'a new version: reload');
      if (over) {
        const after = await layout(page);
        assert.deepStrictEqual(after.picture, before.picture, 'the picture moved');
        assert.ok(overlaps(after.note, after.picture), 'the offer is not over the picture');
        for (const b of after.buttons)
          assert.ok(!overlaps(after.note, b), `the offer covers the title or a button at ${JSON.stringify(b)}`);
      }

      await page.reload();
      await drawn(page);
      assert.strictEqual(await page.evaluate(() => window.mekaviewBuild), 'next', 'the old page');
      assert.strictEqual(await page.locator('p.update').count(), 0);
      assert.deepStrictEqual(s.problems, []);
    } finally {
      await s.close();
      fs.rmSync(folder, {recursive: true, force: true});
    }
  }]));

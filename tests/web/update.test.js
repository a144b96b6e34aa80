// A new build is seen at the next reload, and the open page offers it:
// the page (a copy of the build's folder) is loaded and its offline copy
// made; then a change is built into the folder (index.html changed, sw.js
// written again by web/page/offline.cmake, as the build writes it); the
// open page, coming back into view, says "a new version: reload", and the
// next reload is the new page.
'use strict';
const assert = require('assert');
const {execFileSync} = require('child_process');
const fs = require('fs');
const path = require('path');
const lib = require('./web_test_lib.js');

const opts = lib.options(['page']);
const pageSource = path.join(__dirname, '..', '..', 'web', 'page');

const drawn = (page) => lib.waitFor(page, 'the first frames of both programs', () => {
  const p = window.mekaviewPage;
  return p && p.mekaview.module && p.mekaview.module.frames > 0 && p.armview.module &&
         p.armview.module.frames > 0;
});

lib.runCases([
  ['build, load, build a change, reload: the new page', async () => {
    const folder = lib.scratch('update');
    fs.cpSync(path.resolve(opts.page), folder, {recursive: true});
    const s = await lib.openPage(folder);
    try {
      const {page} = s;
      await page.goto(s.url);
      await drawn(page);
      await lib.waitFor(page, 'the offline copy', () => navigator.serviceWorker.controller !== null,
                        null, 30);
      assert.strictEqual(await page.evaluate(() => window.mekaviewBuild), undefined);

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

      await page.reload();
      await drawn(page);
      assert.strictEqual(await page.evaluate(() => window.mekaviewBuild), 'next', 'the old page');
      assert.strictEqual(await page.locator('p.update').count(), 0);
      assert.deepStrictEqual(s.problems, []);
    } finally {
      await s.close();
      fs.rmSync(folder, {recursive: true, force: true});
    }
  }],
]);

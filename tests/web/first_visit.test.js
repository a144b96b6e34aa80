// A first visit on a slow network (DevTools' network emulation): the
// loading indicator counts the kilobytes of mekaview's files as they come,
// mekaview's script comes inside the HTML and its .wasm is asked for as
// the head is read (preloaded), before the first script of the body, and
// nothing of armview, nor the offline copy, is asked for until mekaview's
// files are in. Order, not time, decides.
'use strict';
const assert = require('assert');
const lib = require('./web_test_lib.js');

const opts = lib.options(['page']);

lib.runCases([
  ['mekaview first, counted as it comes; armview after its first frame', async () => {
    const s = await lib.openPage(opts.page, {}, {serviceWorkers: 'block'});
    try {
      const {page} = s;
      const cdp = await page.context().newCDPSession(page);
      await cdp.send('Network.enable');
      await cdp.send('Network.setCacheDisabled', {cacheDisabled: true});
      await cdp.send('Network.emulateNetworkConditions',
                     {offline: false, latency: 200, downloadThroughput: 100000, uploadThroughput: 100000});
      const asked = [];
      page.on('request', (r) => asked.push(r.url().replace(/.*\//, '')));
      await page.goto(s.url, {waitUntil: 'commit'});
      const counted = await lib.waitFor(page, 'the indicator to count kilobytes', () => {
        const m = document.getElementById('mekaview-loading').textContent.match(/(\d+) kB/);
        return m && Number(m[1]) > 0 && m[0];
      }, null, 60);
      assert.ok(await counted.jsonValue());
      await lib.waitFor(page, 'mekaview\'s first frame', () => {
        const m = window.mekaviewPage && window.mekaviewPage.mekaview.module;
        return m && m.frames > 0;
      }, null, 60);
      await lib.waitFor(page, 'armview\'s first frame', () => {
        const a = window.mekaviewPage.armview.module;
        return a && a.frames > 0;
      }, null, 60);
      // When each file was asked for and when it was in, as the page saw it.
      const files = await page.evaluate(() => Object.fromEntries(performance.getEntriesByType('resource')
        .map((r) => [r.name.replace(/.*\//, ''), [r.startTime, r.responseEnd]])));
      assert.ok(files['mekaview.wasm'], 'mekaview.wasm never asked for');
      const mekaviewIn = files['mekaview.wasm'][1];
      // Asked for as the head was read, not once the body's scripts had
      // run; the scripts themselves came with the HTML.
      assert.ok(asked.includes('config.js') && asked.indexOf('mekaview.wasm') < asked.indexOf('config.js'),
                `mekaview.wasm found only after the body's first script: ${asked.join(' ')}`);
      for (const f of ['mekaview.js', 'page.js', 'languages.js'])
        assert.ok(!asked.includes(f), `${f} asked for, not in the HTML`);
      // The texture images are drawn in the page, not fetched.
      assert.ok(!files['mekaview.data'], 'mekaview.data asked for');
      for (const f of ['armview.js', 'armview.wasm', 'sw.js'])
        assert.ok(!files[f] || files[f][0] >= mekaviewIn, `${f} asked for before mekaview's files were in`);
      assert.ok(files['armview.wasm'], 'armview.wasm never asked for');
      assert.deepStrictEqual(s.problems, []);
    } finally {
      await s.close();
    }
  }],
]);

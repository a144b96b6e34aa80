// A first visit of the page on a slow network, as DevTools emulates it:
// a Pixel 7 (its screen, ratio and touch), "Fast 3G" (562.5 ms round
// trip, 1.6 Mbit/s down, 750 kbit/s up, less 10 %: Network.emulate-
// NetworkConditions) and CPU x4 (Emulation.setCPUThrottlingRate), no
// cache, no service worker. The figure is the time from the navigation to
// mekaview's first frame on the canvas (its frames count, seen at the
// next animation frame), the median of --rounds visits (default 3), with
// what was fetched before it; and armview's first frame. The page is
// served by tools/web/serve.js compressed and, as the baseline measured in
// the same run, served as a plain static server sends it; with --baseline,
// another build's page too (today's, say) served compressed. Visits of the
// sites are taken in turns.
//
//   node bench/first_visit_bench.js --site FOLDER [--baseline FOLDER] [--rounds N]
'use strict';
const path = require('path');
const {devices} = require('playwright-core');
const lib = require('../tests/web/web_test_lib.js');
const browsers = require('../tests/web/browser.js');
const {serve} = require('../tools/web/serve.js');

const opts = lib.options(['site']);
const rounds = Number(opts.rounds || 3);
const fast3g = {offline: false, latency: 562.5, downloadThroughput: 1.6e6 / 8 * 0.9,
                uploadThroughput: 750e3 / 8 * 0.9};

// Records, in the page, when each program first shows a frame, and what
// had been fetched by mekaview's.
function watchFirstFrames() {
  window.firstFrames = {};
  const look = () => {
    const p = window.mekaviewPage || {};
    for (const name of ['mekaview', 'armview']) {
      const m = p[name] && p[name].module;
      if (m && m.frames > 0 && !window.firstFrames[name]) {
        window.firstFrames[name] = performance.now();
        if (name === 'mekaview')
          window.fetchedBefore = performance.getEntriesByType('resource')
            .filter((r) => r.responseEnd <= window.firstFrames.mekaview)
            .map((r) => ({name: r.name.replace(/.*\//, ''), bytes: r.transferSize,
                          start: r.startTime, end: r.responseEnd}));
      }
    }
    if (!window.firstFrames.armview || !window.firstFrames.mekaview)
      requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
}

// The server's compressed copies made before the visit, as a server that
// has been up a while has them: the visit times the network, not brotli.
async function warm(url, folder) {
  const http = require('http');
  for (const name of require('fs').readdirSync(folder))
    await new Promise((resolve, reject) => {
      http.get(url + name, {headers: {'Accept-Encoding': 'br, gzip'}}, (r) => r.resume().on('end', resolve))
        .on('error', reject);
    });
}

async function visit(folder, plain) {
  const server = await serve(folder, 0, {}, {plain});
  await warm(server.url, folder);
  const {userAgent, viewport, deviceScaleFactor, isMobile, hasTouch} = devices['Pixel 7'];
  let browser;
  try {
    browser = await browsers.launch({userAgent, viewport, deviceScaleFactor, isMobile, hasTouch,
                                     serviceWorkers: 'block'});
    const page = browser.context.pages()[0] || (await browser.context.newPage());
    const cdp = await browser.context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.setCacheDisabled', {cacheDisabled: true});
    await cdp.send('Network.emulateNetworkConditions', fast3g);
    await cdp.send('Emulation.setCPUThrottlingRate', {rate: 4});
    await page.addInitScript(watchFirstFrames);
    await page.goto(server.url, {waitUntil: 'commit', timeout: 60000});
    await lib.waitFor(page, 'both programs\' first frames', () => window.firstFrames &&
                      window.firstFrames.armview && window.firstFrames.mekaview, null, 90);
    const html = await page.evaluate(() => {
      const n = performance.getEntriesByType('navigation')[0];
      return {bytes: n.transferSize, end: n.responseEnd};
    });
    const r = await page.evaluate(() => ({first: window.firstFrames, fetched: window.fetchedBefore}));
    r.fetched.unshift({name: 'index.html', bytes: html.bytes, start: 0, end: html.end});
    return r;
  } finally {
    if (browser)
      await browser.close();
    server.close();
  }
}

const median = (list) => list.slice().sort((a, b) => a - b)[list.length >> 1];

(async () => {
  const sites = [['this build, compressed', path.resolve(opts.site), false],
                 ['this build, plain', path.resolve(opts.site), true]];
  if (opts.baseline)
    sites.push(['baseline, compressed', path.resolve(opts.baseline), false]);
  const runs = sites.map(() => []);
  for (let k = 0; k < rounds; k++)
    for (let i = 0; i < sites.length; i++)
      runs[i].push(await visit(sites[i][1], sites[i][2]));
  console.log(`first visit, Pixel 7, Fast 3G, CPU x4: ms to the first frame (median of ${rounds})`);
  console.log('site                      mekaview  armview  ratio  files in  fetched before mekaview\'s ' +
              'first frame, kB (ms from the start to the end)');
  const base = median(runs[0].map((r) => r.first.mekaview));
  sites.forEach(([label], i) => {
    const m = median(runs[i].map((r) => r.first.mekaview));
    const a = median(runs[i].map((r) => r.first.armview));
    const fetched = runs[i][0].fetched;
    const files = median(runs[i].map((r) => Math.max(...r.fetched.map((f) => f.end))));
    const kb = fetched.reduce((sum, f) => sum + f.bytes, 0) / 1000;
    console.log(`${label.padEnd(24)} ${m.toFixed(0).padStart(9)} ${a.toFixed(0).padStart(8)}` +
                ` ${(m / base).toFixed(2).padStart(6)} ${files.toFixed(0).padStart(9)}  ${kb.toFixed(1)}: ` +
                fetched.map((f) => `${f.name} ${(f.bytes / 1000).toFixed(1)} ` +
                                   `(${f.start.toFixed(0)}-${f.end.toFixed(0)})`).join(', '));
  });
})().catch((e) => {
  console.error(`first_visit_bench: ${e.stack || e}`);
  process.exitCode = 1;
});

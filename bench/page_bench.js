// The page's frame against the Linux frame, in one run: page_frame_bench
// built for Linux on a private Xvfb server with llvmpipe on LP_NUM_THREADS
// threads (default 2), and built for the page in headless chromium with
// SwiftShader, taken in turns (Linux, page, Linux, page) so both see the
// same machine; the figure is the page's median frame over the Linux one.
// Then the page itself (--site, default dist/web beside this folder) with
// mekaview walking, as a visitor sees it: the frames a second it shows
// with chromium's CPU as it is and throttled 4 times (DevTools protocol
// Emulation.setCPUThrottlingRate, as for a mid-range phone), the main
// thread's busy time a frame (Performance.getMetrics' TaskDuration), and
// where that time goes, from the sampling profiler (Profiler.start):
// the programs' wasm (armview's, at rest, next to nothing), the JavaScript
// bridge (mekaview.js), the WebGL calls it makes, and the rest of the
// browser's work on that thread.
//
//   node bench/page_bench.js --native BIN --page FOLDER --xvfb tools/with-xvfb.sh [--site FOLDER]
'use strict';
const {execFileSync} = require('child_process');
const path = require('path');
const lib = require('../tests/web/web_test_lib.js');

const opts = lib.options(['native', 'page', 'xvfb']);
opts.site = opts.site || path.join(__dirname, '..', 'dist', 'web');
for (const name of ['native', 'page', 'xvfb', 'site'])
  opts[name] = path.resolve(opts[name]);
const turns = 2;
const throttles = [1, 4];
const walkSeconds = 5;

function parse(lines) {
  const out = {};
  for (const line of lines) {
    const m = line.match(/^frame\/(\w+) median ([\d.]+) ms fastest ([\d.]+) ms/);
    if (m)
      out[m[1]] = {median: Number(m[2]), fastest: Number(m[3])};
  }
  if (!out.rest || !out.walk)
    throw new Error(`no figures in: ${lines.join(' | ')}`);
  return out;
}

function linux() {
  const env = Object.assign({}, process.env, {LP_NUM_THREADS: process.env.LP_NUM_THREADS || '2'});
  const stdout = execFileSync(opts.xvfb, [opts.native], {cwd: path.dirname(opts.native), env,
                                                          timeout: 120000});
  return parse(stdout.toString().split('\n'));
}

async function page(browser) {
  await browser.page.goto(`${browser.url}program.html?name=page_frame_bench&factory=createFrameBench`);
  await lib.waitFor(browser.page, 'the page\'s benchmark to finish', () => window.run.done, null, 120);
  const b = await browser.page.evaluate(() => window.run);
  return parse(b.out.concat(b.err));
}

// The page with mekaview walking (chosen in its menu, as a visitor does),
// and a DevTools session on it.
async function walkingPage() {
  const site = await lib.openPage(opts.site);
  const {page} = site;
  await page.goto(site.url);
  await lib.waitFor(page, 'mekaview\'s first frame', () => {
    const p = window.mekaviewPage;
    return p && p.mekaview.module && p.mekaview.module.frames > 0;
  });
  const c = await page.locator('#mekaview').boundingBox();
  await page.mouse.click(c.x + 300, c.y + 200, {button: 'right'});
  await page.locator('.mekaview-menu-item', {hasText: '五花八門'}).hover();
  await page.locator('.mekaview-menu-item', {hasText: '走路模式'}).click();
  await page.mouse.move(c.x + c.width / 2, c.y + c.height + 300);
  site.cdp = await page.context().newCDPSession(page);
  await site.cdp.send('Performance.enable');
  return site;
}

const shown = (page) => page.evaluate(() => [window.mekaviewPage.mekaview.module.frames,
                                              performance.now()]);

async function taskSeconds(cdp) {
  const {metrics} = await cdp.send('Performance.getMetrics');
  return metrics.find((m) => m.name === 'TaskDuration').value;
}

// Frames a second and main-thread milliseconds a frame over walkSeconds.
async function walkingRate(site) {
  const [f0, t0] = await shown(site.page);
  const busy0 = await taskSeconds(site.cdp);
  await site.page.waitForTimeout(walkSeconds * 1000);
  const busy1 = await taskSeconds(site.cdp);
  const [f1, t1] = await shown(site.page);
  const frames = f1 - f0;
  return {fps: frames / ((t1 - t0) / 1000), busy: frames ? (busy1 - busy0) * 1000 / frames : NaN};
}

// Where the main thread's time goes, in milliseconds a frame, by the
// profiler's samples: each sample is counted where it was taken, as
// the programs' wasm, the bridge's JavaScript, a WebGL call, idle, or the rest.
async function profileWalking(site, webglNames) {
  const {cdp, page} = site;
  // Each script's name: mekaview's comes inside the HTML, so the profile
  // gives the page's address for it; the debugger gives its sourceURL.
  const scriptNames = new Map();
  const named = (e) => scriptNames.set(e.scriptId, e.url);
  cdp.on('Debugger.scriptParsed', named);
  await cdp.send('Debugger.enable');
  await cdp.send('Debugger.disable');
  cdp.off('Debugger.scriptParsed', named);
  await cdp.send('Profiler.enable');
  await cdp.send('Profiler.setSamplingInterval', {interval: 200});
  const [f0] = await shown(page);
  await cdp.send('Profiler.start');
  await page.waitForTimeout(walkSeconds * 1000);
  const {profile} = await cdp.send('Profiler.stop');
  const [f1] = await shown(page);
  const nodes = new Map(profile.nodes.map((n) => [n.id, n]));
  const share = {wasm: 0, bridge: 0, webgl: 0, rest: 0, idle: 0};
  profile.samples.forEach((id, i) => {
    const {functionName, url, scriptId} = nodes.get(id).callFrame;
    let kind = 'rest';
    if (functionName === '(idle)')
      kind = 'idle';
    else if (url.startsWith('wasm://'))  // the profiler names a module by its hash
      kind = 'wasm';
    else if ((scriptNames.get(scriptId) || url).endsWith('mekaview.js'))
      kind = 'bridge';
    else if (!url && webglNames.has(functionName))
      kind = 'webgl';
    share[kind] += profile.timeDeltas[i] / 1000;
  });
  for (const kind in share)
    share[kind] /= Math.max(f1 - f0, 1);
  return share;
}

async function walking() {
  const site = await walkingPage();
  try {
    const webglNames = new Set(await site.page.evaluate(() =>
      Object.getOwnPropertyNames(WebGL2RenderingContext.prototype).concat(
        Object.getOwnPropertyNames(WebGLRenderingContext.prototype))));
    const out = {rates: {}};
    for (const rate of throttles) {
      await site.cdp.send('Emulation.setCPUThrottlingRate', {rate});
      await site.page.waitForTimeout(1000);
      out.rates[rate] = await walkingRate(site);
      out.rates[rate].profile = await profileWalking(site, webglNames);
    }
    await site.cdp.send('Emulation.setCPUThrottlingRate', {rate: 1});
    return out;
  } finally {
    await site.close();
  }
}

(async () => {
  const walk = await walking();
  const browser = await lib.openPage(opts.page, lib.programPage);
  const runs = {linux: [], page: []};
  try {
    for (let t = 0; t < turns; t++) {
      runs.linux.push(linux());
      runs.page.push(await page(browser));
    }
  } finally {
    await browser.close();
  }
  const threads = process.env.LP_NUM_THREADS || '2';
  console.log(`one mekaview frame, ms (median of rounds; the better of ${turns} turns each)`);
  console.log(`pose  page (chromium, SwiftShader)  Linux (llvmpipe, ${threads} threads)  page/Linux`);
  for (const pose of ['rest', 'walk']) {
    const best = (list) => Math.min(...list.map((r) => r[pose].median));
    const p = best(runs.page), l = best(runs.linux);
    console.log(`${pose.padEnd(5)} ${p.toFixed(2).padStart(12)} ${l.toFixed(2).padStart(30)}` +
                ` ${(p / l).toFixed(2).padStart(22)}`);
  }
  console.log(`\nthe page walking (chromium, SwiftShader; ${walkSeconds} s each): frames a second, ` +
              'and the main thread\'s milliseconds a frame:');
  console.log('CPU     fps   busy   wasm  bridge  WebGL   rest   idle (profiled)');
  for (const rate of throttles) {
    const r = walk.rates[rate], p = r.profile;
    const ms = (v) => v.toFixed(2).padStart(6);
    console.log(`x${String(rate).padEnd(3)} ${r.fps.toFixed(1).padStart(6)} ${ms(r.busy)} ${ms(p.wasm)}` +
                ` ${ms(p.bridge)} ${ms(p.webgl)} ${ms(p.rest)} ${ms(p.idle)}`);
  }
})().catch((e) => {
  console.error(`page_bench: ${e.stack || e}`);
  process.exitCode = 1;
});

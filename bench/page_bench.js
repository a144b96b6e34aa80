// The page's frame against the Linux frame, in one run: page_frame_bench
// built for Linux on a private Xvfb server with llvmpipe on LP_NUM_THREADS
// threads (default 2), and built for the page in headless chromium with
// SwiftShader, taken in turns (Linux, page, Linux, page) so both see the
// same machine; the figure is the page's median frame over the Linux one.
//
//   node bench/page_bench.js --native BIN --page FOLDER --xvfb tools/with-xvfb.sh
'use strict';
const {execFileSync} = require('child_process');
const path = require('path');
const lib = require('../tests/web/web_test_lib.js');

const opts = lib.options(['native', 'page', 'xvfb']);
for (const name of ['native', 'page', 'xvfb'])
  opts[name] = path.resolve(opts[name]);
const turns = 2;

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

(async () => {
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
})().catch((e) => {
  console.error(`page_bench: ${e.stack || e}`);
  process.exitCode = 1;
});

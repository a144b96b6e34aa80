// The page draws what Linux draws: for each state, the frame probe's
// canvas in headless chromium (SwiftShader) against the frame of the same
// probe built for Linux (llvmpipe under Xvfb), and the pose, which must be
// the same to the bit; and armview's canvas, after some presses of r,
// against its window on Linux. A pixel counts as different when a channel
// is more than 5 % of the range off; at most 0.1 % of the pixels may be
// (1-pixel lines are rasterised a little differently: 0.6 % for the
// wireframe, whose lines are many and short). The probe draws frames
// before the one compared, as a running program does; and two states
// again with the GL taken to have only 46 vertex uniforms.
'use strict';
const assert = require('assert');
const {execFile} = require('child_process');
const path = require('path');
const lib = require('./web_test_lib.js');
const fs = require('fs');

const opts = lib.options(['native', 'probe', 'page', 'xvfb']);
for (const name of ['native', 'probe', 'page', 'xvfb'])
  opts[name] = path.resolve(opts[name]);
const states = [
  ['rest', 0.001], ['walk', 0.001], ['walk200', 0.001], ['kick', 0.001], ['armed', 0.001],
  ['flight', 0.001], ['transform', 0.001], ['wireframe', 0.006], ['flat', 0.001],
  ['depth-off', 0.001], ['lighting-off', 0.001], ['modulate', 0.001], ['replace', 0.001],
  ['decal', 0.001], ['blend', 0.001], ['no-texture', 0.001], ['culling', 0.001], ['changing', 0.001],
];
// armview after this many presses of r: folded up, half way, straight down.
const armviewPresses = [0, 90, 180];
const scratch = lib.scratch('web-frames');

const nativeFrame = (state) => lib.nativeFrame(opts.xvfb, opts.native, state, scratch);

// armview on Linux, on its own Xvfb, beside the probe in the Linux build.
function nativeArmview(presses) {
  const ppm = path.join(scratch, `armview-${presses}-linux.ppm`);
  const armview = path.join(path.dirname(opts.native), 'armview');
  return new Promise((resolve, reject) => {
    execFile(opts.xvfb, [path.join(__dirname, 'armview_frame.sh'), armview, String(presses), ppm],
      {timeout: 90000}, (err, stdout, stderr) => {
        if (err)
          return reject(new Error(`Linux armview after ${presses} r: ${err.message} ${stderr}`));
        resolve(lib.readPpm(ppm));
      });
  });
}

// Fails when more than `share` of the pixels differ, keeping both
// pictures and where they differ.
function comparePictures(name, web, linux, share) {
  const diff = lib.differingPixels(web, linux, 0.05);
  const allowed = Math.floor(share * web.width * web.height);
  if (diff.count > allowed) {
    lib.writePpm(path.join(scratch, `${name}-page.ppm`), web);
    lib.writePpm(path.join(scratch, `${name}-linux.ppm`), linux);
    lib.writePpm(path.join(scratch, `${name}-where.ppm`), diff.where);
    assert.fail(`${diff.count} pixels differ by more than 5 % (at most ${allowed}); ` +
                `pictures in ${scratch}`);
  }
  console.log(`       ${name}: ${diff.count} of ${web.width * web.height} pixels differ`);
}

// armview in the page after `presses` presses of r, each drawn.
async function pageArmview(browser, presses) {
  const {page, problems, url} = browser;
  problems.length = 0;
  await page.goto(`${url}program.html?name=armview&factory=createArmview&preserve=1&size=600x600`);
  await lib.waitFor(page, 'armview\'s first frame', () => window.program.frames > 0);
  await page.locator('#canvas').click();
  const before = await page.evaluate(() => window.program.frames);
  for (let i = 0; i < presses; i++)
    await page.keyboard.press('r');
  if (presses > 0) {
    // The loop takes the keys that came at its next turn, one a browser
    // frame: after three more the last press has been taken and drawn.
    await lib.waitFor(page, 'armview to draw after r', (f) => window.program.frames > f, before);
    await lib.browserFrames(page, 3);
  }
  assert.deepStrictEqual(problems, []);
  return lib.readCanvas(page, '#canvas');
}

(async () => {
  // The Linux frames all at once, each on its own Xvfb, while the page loads.
  const native = new Map(states.map(([s]) => [s, nativeFrame(s)]));
  const arms = new Map(armviewPresses.map((n) => [n, nativeArmview(n)]));
  native.forEach((p) => p.catch(() => {}));
  arms.forEach((p) => p.catch(() => {}));
  const files = Object.assign({}, lib.programPage);
  for (const name of ['armview.js', 'armview.wasm'])
    files[`/${name}`] = fs.readFileSync(path.join(opts.page, name));
  const browser = await lib.openPage(opts.probe, files);
  try {
    const armviewCases = armviewPresses.map((presses) => [`armview, ${presses} r`, async () => {
      const web = await pageArmview(browser, presses);
      comparePictures(`armview-${presses}`, web, await arms.get(presses), 0.001);
    }]);
    // On a GL of fewer vertex uniforms, each batch takes at most two
    // model-view matrices a draw, and is drawn in more pieces.
    const fewUniforms = ['walk', 'wireframe'].map((name) => [name, states.find(([s]) => s === name)[1], 46]);
    const probeCases = states.concat(fewUniforms).map(([state, share, vectors]) => [
      vectors ? `${state}, ${vectors} vertex uniforms` : state, async () => {
      const {page, problems, url} = browser;
      problems.length = 0;
      await page.goto(`${url}program.html?name=frame_probe&factory=createFrameProbe&preserve=1&arg=${state}` +
                      (vectors ? `&vectors=${vectors}` : ''));
      await lib.waitFor(page, `the probe's frame of ${state}`, () => window.run.done);
      const probe = await page.evaluate(() => window.run);
      assert.strictEqual(probe.status, 0, `the page's probe ended with ${probe.status}: ${probe.err.join(' ')}`);
      assert.deepStrictEqual(problems, []);
      const web = await lib.readCanvas(page, '#canvas');
      const linux = await native.get(state);
      assert.strictEqual(probe.out.join('\n') + '\n', linux.pose, 'the poses differ');
      comparePictures(vectors ? `${state}-${vectors}` : state, web, linux.image, share);
    }]);
    await lib.runCases(probeCases.concat(armviewCases));
  } finally {
    await browser.close();
    if (process.exitCode === 0)
      fs.rmSync(scratch, {recursive: true, force: true});
  }
})().catch((e) => {
  console.error(`web_frames: ${e.stack || e}`);
  process.exitCode = 1;
});

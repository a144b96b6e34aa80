// The page at devicePixelRatio 2: the canvas's backing store is its CSS
// box in device pixels, and the program still draws its own window, only
// sharper. For some states, the frame probe on a 1200 x 600 CSS px canvas
// at ratio 2 gives a 2400 x 1200 picture whose 2 x 2 averages agree with
// the probe's picture at ratio 1: each average within the range of the
// ratio-1 pixel and its eight neighbours (an edge may fall a device pixel
// either way), give or take 5 % of the range, and at most 0.1 % of the
// pixels off. (Not the wireframe, whose lines fall on other pixels.) The
// wireframe's lines are GL's width in the window's pixels at any ratio:
// at 1, 2 and 3 they cover the same share of the picture, give or take
// 15 % (WebGL's own lines, a device pixel wide, covered 68 % at 2, less
// at 3). With a fixed window (the program's 1200 x 600 shown in a
// 600 x 300 CSS px box), the ratio-2 picture is the ratio-1 one exactly.
'use strict';
const assert = require('assert');
const path = require('path');
const lib = require('./web_test_lib.js');

const opts = lib.options(['probe']);
const states = ['rest', 'walk', 'armed', 'lighting-off'];

async function probeFrame(browser, state, query = '') {
  const {page, problems, url} = browser;
  problems.length = 0;
  await page.goto(`${url}program.html?name=frame_probe&factory=createFrameProbe&preserve=1` +
                  `&arg=${state}${query}`);
  await lib.waitFor(page, `the probe's frame of ${state}`, () => window.run.done);
  const run = await page.evaluate(() => window.run);
  assert.strictEqual(run.status, 0, `the probe ended with ${run.status}: ${run.err.join(' ')}`);
  // A last look at the box, after any change of the backing store.
  await lib.browserFrames(page, 2);
  assert.deepStrictEqual(problems, []);
  const box = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return {width: c.width, height: c.height, clientWidth: c.clientWidth,
            clientHeight: c.clientHeight, ratio: window.devicePixelRatio};
  });
  return {box, image: await lib.readCanvas(page, '#canvas')};
}

// The 2 x 2 averages of a picture twice the size.
function halve(image) {
  const width = image.width / 2, height = image.height / 2;
  const rgb = Buffer.alloc(width * height * 3);
  for (let y = 0; y < height; y++)
    for (let x = 0; x < width; x++)
      for (let c = 0; c < 3; c++) {
        const at = (yy, xx) => image.rgb[((2 * y + yy) * image.width + 2 * x + xx) * 3 + c];
        rgb[(y * width + x) * 3 + c] = Math.round((at(0, 0) + at(0, 1) + at(1, 0) + at(1, 1)) / 4);
      }
  return {width, height, rgb};
}

// Pixels of `scaled` outside the range of the same pixel of `image` and
// its neighbours by more than `tolerance` of the range in some channel.
function outsideNeighbours(scaled, image, tolerance) {
  assert.deepStrictEqual([scaled.width, scaled.height], [image.width, image.height]);
  const limit = tolerance * 255;
  let count = 0;
  for (let y = 0; y < image.height; y++)
    for (let x = 0; x < image.width; x++) {
      let off = false;
      for (let c = 0; c < 3 && !off; c++) {
        let low = 255, high = 0;
        for (let dy = -1; dy <= 1; dy++)
          for (let dx = -1; dx <= 1; dx++) {
            const yy = Math.min(Math.max(y + dy, 0), image.height - 1);
            const xx = Math.min(Math.max(x + dx, 0), image.width - 1);
            const v = image.rgb[(yy * image.width + xx) * 3 + c];
            low = Math.min(low, v);
            high = Math.max(high, v);
          }
        const v = scaled.rgb[(y * image.width + x) * 3 + c];
        off = v < low - limit || v > high + limit;
      }
      if (off)
        count++;
    }
  return count;
}

// The share of the picture's pixels that are not the background (its top
// right corner, which no view draws into).
function lineShare(image) {
  const at = (image.width - 1) * 3;
  const bg = image.rgb.subarray(at, at + 3);
  let count = 0;
  for (let i = 0; i < image.rgb.length; i += 3)
    if (Math.max(Math.abs(image.rgb[i] - bg[0]), Math.abs(image.rgb[i + 1] - bg[1]),
                 Math.abs(image.rgb[i + 2] - bg[2])) > 0.05 * 255)
      count++;
  return count / (image.width * image.height);
}

(async () => {
  const files = lib.programPage;
  const one = await lib.openPage(path.resolve(opts.probe), files);
  let two, three;
  try {
    two = await lib.openPage(path.resolve(opts.probe), files, {deviceScaleFactor: 2});
    three = await lib.openPage(path.resolve(opts.probe), files, {deviceScaleFactor: 3});
    const cases = states.map((state) => [`${state}: at ratio 2, the ratio-1 frame, sharper`, async () => {
      const base = await probeFrame(one, state);
      assert.deepStrictEqual([base.box.width, base.box.height], [1200, 600]);
      const sharp = await probeFrame(two, state);
      const b = sharp.box;
      assert.strictEqual(b.ratio, 2);
      assert.deepStrictEqual([b.width, b.height], [b.clientWidth * 2, b.clientHeight * 2],
                             'the backing store is not the CSS box times the ratio');
      const off = outsideNeighbours(halve(sharp.image), base.image, 0.05);
      const allowed = Math.floor(0.001 * base.image.width * base.image.height);
      assert.ok(off <= allowed, `${off} pixels off (at most ${allowed})`);
      console.log(`       ${state}: ${off} of ${base.image.width * base.image.height} pixels off`);
    }]);
    cases.push(['the wireframe at ratio 1, 2 and 3: lines as wide in CSS pixels', async () => {
      const base = lineShare((await probeFrame(one, 'wireframe')).image);
      assert.ok(base > 0.01, `ratio 1: lines on ${base} of the picture`);
      for (const [ratio, browser] of [[2, two], [3, three]]) {
        const share = lineShare((await probeFrame(browser, 'wireframe')).image);
        console.log(`       ratio ${ratio}: lines on ${(share / base).toFixed(3)} of ratio 1's share`);
        assert.ok(Math.abs(share / base - 1) <= 0.15,
                  `ratio ${ratio}: lines on ${share.toFixed(4)} of the picture, ${base.toFixed(4)} at 1`);
      }
    }]);
    cases.push(['a fixed window in a box half its size, at ratio 2: the ratio-1 frame exactly', async () => {
      const base = await probeFrame(one, 'rest');
      const fixed = await probeFrame(two, 'rest', '&size=600x300&fixed=1');
      assert.deepStrictEqual([fixed.box.width, fixed.box.height], [1200, 600]);
      assert.strictEqual(lib.differingPixels(fixed.image, base.image, 0).count, 0);
    }]);
    await lib.runCases(cases);
  } finally {
    await one.close();
    for (const browser of [two, three])
      if (browser)
        await browser.close();
  }
})().catch((e) => {
  console.error(`web_pixel_ratio: ${e.stack || e}`);
  process.exitCode = 1;
});

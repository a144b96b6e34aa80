// What the page's tests share: the command line, the browser with a page
// served from a folder, bounded waits that say what they waited for, the
// browser's frames, and pictures read from a canvas.
'use strict';
const assert = require('assert');
const {execFile} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const {serve} = require('../../tools/web/serve.js');

// --name value pairs.
function options(required) {
  const out = {};
  const argv = process.argv.slice(2);
  for (let i = 0; i + 1 < argv.length; i += 2)
    out[argv[i].replace(/^--/, '')] = argv[i + 1];
  for (const name of required)
    if (!out[name])
      throw new Error(`give --${name}`);
  return out;
}

function scratch(label) {
  return fs.mkdtempSync(path.join(os.tmpdir(), `mekaview-${label}-`));
}

// A browser (with the context's `options`, browser.js), a server of
// folder (with `files` in place of some names), and the page; console
// errors and page errors are collected in `problems`.
async function openPage(folder, files = {}, options = {}) {
  const server = await serve(folder, 0, files);
  let browser;
  try {
    browser = await require('./browser.js').launch(options);
  } catch (e) {
    server.close();
    throw e;
  }
  const page = browser.context.pages()[0] || (await browser.context.newPage());
  const problems = [];
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('console', (m) => {
    if (m.type() === 'error')
      problems.push(`console: ${m.text()}`);
  });
  return {
    page, problems, url: server.url, context: browser.context,
    close: async () => {
      await browser.close();
      server.close();
    },
  };
}

// Waits until fn() (run in the page, with arg) is truthy; fails after
// `seconds` naming what it waited for.
async function waitFor(page, what, fn, arg, seconds = 20) {
  try {
    return await page.waitForFunction(fn, arg, {timeout: seconds * 1000, polling: 20});
  } catch (e) {
    throw new Error(`waited ${seconds} s for ${what}: ${e.message.split('\n')[0]}`);
  }
}

// Lets the browser show `count` animation frames.
const browserFrames = (page, count) => page.evaluate((n) => new Promise((resolve) => {
  let k = 0;
  const tick = () => (++k >= n ? resolve() : requestAnimationFrame(tick));
  requestAnimationFrame(tick);
}), count);

// The canvas's pixels as the page shows them, RGB, top row first.
async function readCanvas(page, selector) {
  const data = await page.evaluate((sel) => {
    const c = document.querySelector(sel);
    const t = document.createElement('canvas');
    t.width = c.width;
    t.height = c.height;
    const x = t.getContext('2d');
    x.drawImage(c, 0, 0);
    const rgba = x.getImageData(0, 0, c.width, c.height).data;
    const rgb = new Uint8Array(c.width * c.height * 3);
    for (let i = 0, j = 0; i < rgba.length; i += 4) {
      rgb[j++] = rgba[i];
      rgb[j++] = rgba[i + 1];
      rgb[j++] = rgba[i + 2];
    }
    let s = '';
    for (let i = 0; i < rgb.length; i += 0x8000)
      s += String.fromCharCode.apply(null, rgb.subarray(i, i + 0x8000));
    return {width: c.width, height: c.height, rgb: btoa(s)};
  }, selector);
  return {width: data.width, height: data.height, rgb: Buffer.from(data.rgb, 'base64')};
}

function readPpm(file) {
  const bytes = fs.readFileSync(file);
  const header = bytes.toString('latin1', 0, 64).match(/^P6\s+(\d+)\s+(\d+)\s+255\s/);
  if (!header)
    throw new Error(`${file} is not a binary PPM`);
  const width = Number(header[1]), height = Number(header[2]);
  return {width, height, rgb: bytes.subarray(header[0].length, header[0].length + width * height * 3)};
}

function writePpm(file, image) {
  fs.writeFileSync(file, Buffer.concat([Buffer.from(`P6\n${image.width} ${image.height}\n255\n`),
                                        Buffer.from(image.rgb)]));
}

// A PNG's pixels (8 bits, RGB or RGBA, not interlaced: what the browsers'
// screenshots are), RGB, top row first.
function readPng(bytes) {
  let at = 8, width = 0, height = 0, channels = 0;
  const data = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at), type = bytes.toString('latin1', at + 4, at + 8);
    const chunk = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = chunk.readUInt32BE(0);
      height = chunk.readUInt32BE(4);
      channels = {2: 3, 6: 4}[chunk[9]];
      if (chunk[8] !== 8 || !channels || chunk[12] !== 0)
        throw new Error(`a PNG of depth ${chunk[8]}, colour type ${chunk[9]}, interlace ${chunk[12]}`);
    } else if (type === 'IDAT') {
      data.push(chunk);
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? rows[y * stride + i - channels] : 0;
      const b = y > 0 ? rows[(y - 1) * stride + i] : 0;
      const c = y > 0 && i >= channels ? rows[(y - 1) * stride + i - channels] : 0;
      let v = line[i];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      rows[y * stride + i] = v & 255;
    }
  }
  const rgb = Buffer.alloc(width * height * 3);
  for (let i = 0, j = 0; i < rows.length; i += channels, j += 3)
    rows.copy(rgb, j, i, i + 3);
  return {width, height, rgb};
}

// The part of image at x, y, width by height.
function crop(image, x, y, width, height) {
  const rgb = Buffer.alloc(width * height * 3);
  for (let row = 0; row < height; row++) {
    const from = ((y + row) * image.width + x) * 3;
    image.rgb.copy(rgb, row * width * 3, from, from + width * 3);
  }
  return {width, height, rgb};
}

// The Linux frame probe's frame of `state` and its pose, on a private Xvfb
// (xvfb, tools/with-xvfb.sh), run in its build's bin/ where the textures are.
function nativeFrame(xvfb, native, state, folder) {
  const ppm = path.join(folder, `${state}-linux.ppm`);
  return new Promise((resolve, reject) => {
    execFile(xvfb, [native, state, ppm], {cwd: path.dirname(native), timeout: 60000},
      (err, stdout, stderr) => {
        if (err)
          return reject(new Error(`Linux frame_probe ${state}: ${err.message} ${stderr}`));
        resolve({pose: stdout, image: readPpm(ppm)});
      });
  });
}

// Pixels of a and b (same size) with some channel more than `tolerance`
// (a fraction of the range) apart, and a picture of where.
function differingPixels(a, b, tolerance) {
  if (a.width !== b.width || a.height !== b.height)
    throw new Error(`sizes differ: ${a.width}x${a.height} and ${b.width}x${b.height}`);
  const limit = tolerance * 255;
  const where = Buffer.alloc(a.rgb.length);
  let count = 0;
  for (let i = 0; i < a.rgb.length; i += 3) {
    const d = Math.max(Math.abs(a.rgb[i] - b.rgb[i]), Math.abs(a.rgb[i + 1] - b.rgb[i + 1]),
                       Math.abs(a.rgb[i + 2] - b.rgb[i + 2]));
    if (d > limit) {
      count++;
      where[i] = 255;
    }
  }
  return {count, where: {width: a.width, height: a.height, rgb: where}};
}

// Runs the cases (name, async fn) one after another, reports each, and
// ends the process with 1 if any failed. --only TEXT: only the cases whose
// name holds TEXT.
async function runCases(cases) {
  const only = options([]).only;
  if (only)
    cases = cases.filter(([name]) => name.includes(only));
  let failed = 0;
  for (const [name, fn] of cases) {
    try {
      await fn();
      console.log(`ok     ${name}`);
    } catch (e) {
      failed++;
      console.log(`FAILED ${name}: ${e.message}`);
    }
  }
  console.log(`${cases.length - failed} of ${cases.length} passed`);
  process.exitCode = failed ? 1 : 0;
}

// Runs fn(page) on the opened session s (openPage's), then wants nothing
// to have gone wrong in the page, and closes it whatever happened; what the
// page reported is added to a failure's message.
async function withSession(s, fn) {
  try {
    await fn(s.page);
    assert.deepStrictEqual(s.problems, []);
  } catch (e) {
    if (s.problems.length)
      e.message += ` (and in the page: ${s.problems.join('; ')})`;
    throw e;
  } finally {
    await s.close();
  }
}

// program.html, which runs one of the test and benchmark programs, to
// serve beside them: openPage(folder, programPage).
const programPage = {'/program.html': fs.readFileSync(path.join(__dirname, 'program.html'))};

module.exports = {options, scratch, programPage, openPage, waitFor, browserFrames, readCanvas,
                  readPpm, writePpm, readPng, crop, nativeFrame, differingPixels, runCases,
                  withSession};

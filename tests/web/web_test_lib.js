// What the page's tests share: the command line, the browser with a page
// served from a folder, bounded waits that say what they waited for, the
// browser's frames, and pictures read from a canvas.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {launch} = require('./browser.js');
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

// A browser, a server of folder (with `files` in place of some names), and
// the page; console errors and page errors are collected in `problems`.
// `browserOptions` go to launch() (browser.js).
async function openPage(folder, files = {}, browserOptions = {}) {
  const server = await serve(folder, 0, files);
  let browser;
  try {
    browser = await launch(browserOptions);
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
    page, problems, url: server.url,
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

// program.html, which runs one of the test and benchmark programs, to
// serve beside them: openPage(folder, programPage).
const programPage = {'/program.html': fs.readFileSync(path.join(__dirname, 'program.html'))};

module.exports = {options, scratch, programPage, openPage, waitFor, browserFrames, readCanvas,
                  readPpm, writePpm, differingPixels, runCases};

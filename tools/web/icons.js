#!/usr/bin/env node
// The page's icons, made at build time from the project's largest icon (an
// 8-bit RGBA PNG), scaled to each size asked for:
//   node tools/web/icons.js SOURCE.png OUT_FOLDER SIZE...   (icon-SIZE.png)
// A size may be touch-N: the icon on an opaque square of the page's theme
// colour (iOS shows a transparent corner black), icon-touch-N.png; or
// maskable-N: the icon in the middle 70 % of such a square, inside the
// circle a launcher may cut it to, icon-maskable-N.png. Rows are filtered
// as PNG allows, each by the filter that leaves it smallest.
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const crcTable = Array.from({length: 256}, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++)
    c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes)
    c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function decode(file) {
  const png = fs.readFileSync(file);
  if (png.toString('latin1', 1, 4) !== 'PNG')
    throw new Error(`${file} is not a PNG`);
  let width = 0, height = 0;
  const idat = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at), type = png.toString('latin1', at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[9] !== 6 || body[12] !== 0)
        throw new Error(`${file}: only 8-bit RGBA without interlace is read`);
    } else if (type === 'IDAT') {
      idat.push(body);
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * 4, out = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)], line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const a = x >= 4 ? out[y * stride + x - 4] : 0;
      const b = y ? out[(y - 1) * stride + x] : 0;
      const c = x >= 4 && y ? out[(y - 1) * stride + x - 4] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const predictor = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      out[y * stride + x] = (line[x] + predictor) & 0xff;
    }
  }
  return {width, height, rgba: out};
}

// Each output pixel the mean of the source area it covers (weighted by
// how much of each source pixel lies in it), colour weighted by alpha.
function scale(src, size) {
  const out = Buffer.alloc(size * size * 4), f = src.width / size;
  const spans = (i) => {
    const from = i * f, to = from + f, list = [];
    for (let s = Math.floor(from); s < Math.min(Math.ceil(to), src.width); s++)
      list.push([s, Math.min(to, s + 1) - Math.max(from, s)]);
    return list;
  };
  for (let y = 0; y < size; y++)
    for (let x = 0; x < size; x++) {
      const sum = [0, 0, 0, 0];
      let weight = 0;
      for (const [sy, wy] of spans(y))
        for (const [sx, wx] of spans(x)) {
          const i = (sy * src.width + sx) * 4, w = wx * wy, a = src.rgba[i + 3] * w;
          sum[0] += src.rgba[i] * a;
          sum[1] += src.rgba[i + 1] * a;
          sum[2] += src.rgba[i + 2] * a;
          sum[3] += a;
          weight += w;
        }
      const o = (y * size + x) * 4;
      for (let c = 0; c < 3; c++)
        out[o + c] = sum[3] ? Math.round(sum[c] / sum[3]) : 0;
      out[o + 3] = Math.round(sum[3] / weight);
    }
  return out;
}

// Rows unfiltered or each by its best filter, whichever is the smaller PNG.
function encode(size, rgba) {
  const plain = encodeFiltered(size, rgba, false), filtered = encodeFiltered(size, rgba, true);
  return plain.length <= filtered.length ? plain : filtered;
}

function encodeFiltered(size, rgba, filtering) {
  const chunk = (type, body) => {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(body.length, 0);
    head.write(type, 4, 'latin1');
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), body])), 0);
    return Buffer.concat([head, body, crc]);
  };
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(size, 0);
  ihdr.writeUInt32BE(size, 4);
  ihdr.set([8, 6, 0, 0, 0], 8);
  const stride = size * 4, raw = Buffer.alloc(size * (stride + 1));
  for (let y = 0; y < size; y++) {
    let best = null, bestSum = Infinity;
    for (let filter = 0; filter < (filtering ? 5 : 1); filter++) {
      const line = Buffer.alloc(stride);
      let sum = 0;
      for (let x = 0; x < stride; x++) {
        const at = (yy, xx) => (yy >= 0 && xx >= 0 ? rgba[yy * stride + xx] : 0);
        const a = at(y, x - 4), b = at(y - 1, x), c = at(y - 1, x - 4);
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        const predictor = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
        line[x] = (rgba[y * stride + x] - predictor) & 0xff;
        sum += line[x] < 128 ? line[x] : 256 - line[x];
      }
      if (sum < bestSum) {
        best = [filter, line];
        bestSum = sum;
      }
    }
    raw[y * (stride + 1)] = best[0];
    best[1].copy(raw, y * (stride + 1) + 1);
  }
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', ihdr),
                        chunk('IDAT', zlib.deflateSync(raw, {level: 9})), chunk('IEND', Buffer.alloc(0))]);
}

// The icon, `inner` pixels wide, in the middle of an opaque square of
// `size` in the theme colour.
const theme = [0x2b, 0x3a, 0x4a];
function onSquare(src, size, inner) {
  const icon = scale(src, inner), out = Buffer.alloc(size * size * 4), at = (size - inner) >> 1;
  for (let i = 0; i < size * size; i++)
    out.set([...theme, 255], i * 4);
  for (let y = 0; y < inner; y++)
    for (let x = 0; x < inner; x++) {
      const i = (y * inner + x) * 4, o = ((y + at) * size + x + at) * 4, a = icon[i + 3] / 255;
      for (let c = 0; c < 3; c++)
        out[o + c] = Math.round(icon[i + c] * a + theme[c] * (1 - a));
    }
  return out;
}

const [source, folder, ...sizes] = process.argv.slice(2);
const src = decode(source);
fs.mkdirSync(folder, {recursive: true});
for (const name of sizes) {
  const [, kind, digits] = name.match(/^(?:(touch|maskable)-)?(\d+)$/) || [];
  if (!digits)
    throw new Error(`icons.js: not a size: ${name}`);
  const size = Number(digits);
  const rgba = kind === 'touch' ? onSquare(src, size, size)
             : kind === 'maskable' ? onSquare(src, size, Math.round(size * 0.7)) : scale(src, size);
  fs.writeFileSync(path.join(folder, `icon-${name}.png`), encode(size, rgba));
}

#!/usr/bin/env node
// The page's icons, made at build time from the project's largest icon (an
// 8-bit RGBA PNG), scaled to each size asked for:
//   node tools/web/icons.js SOURCE.png OUT_FOLDER SIZE...   (icon-SIZE.png)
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

function encode(size, rgba) {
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
  const raw = Buffer.alloc(size * (size * 4 + 1));
  for (let y = 0; y < size; y++)
    rgba.copy(raw, y * (size * 4 + 1) + 1, y * size * 4, (y + 1) * size * 4);
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', ihdr),
                        chunk('IDAT', zlib.deflateSync(raw, {level: 9})), chunk('IEND', Buffer.alloc(0))]);
}

const [source, folder, ...sizes] = process.argv.slice(2);
const src = decode(source);
fs.mkdirSync(folder, {recursive: true});
for (const size of sizes.map(Number))
  fs.writeFileSync(path.join(folder, `icon-${size}.png`), encode(size, scale(src, size)));

#!/usr/bin/env node
// Serves a folder (default dist/web) on 127.0.0.1 and prints the address:
//   node tools/web/serve.js [FOLDER] [PORT]      (PORT 0: any free one)
// The tests start it in their own process (serve(folder, port, files,
// options)), where `files` puts other contents under some names (a
// config.js) and `options.plain` sends every body as it is, as a plain
// static server does (the first-visit benchmark's baseline).
//
// Any web page the user visits can send requests here, so no request may
// end the server or reach outside the folder: a name that is not plain
// (a NUL, bad or encoded separators, `..`, too long) gets 400, one that is
// not a regular file inside the folder (a symlink out included) 404.
// Every answer is `Cache-Control: no-cache` with an ETag: the browser asks
// again each time and gets 304 while the file is the same, so a new build
// is seen at the next load; the page's service worker keeps its own copies
// under the build's version. Bodies are sent with brotli or gzip when the
// browser takes them (Accept-Encoding as RFC 9110 reads it; 406 when it
// takes none of them and refuses the body as it is).
'use strict';
const crypto = require('crypto');
const http = require('http');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.css': 'text/css; charset=utf-8',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.png': 'image/png', '.svg': 'image/svg+xml', '.ico': 'image/x-icon',
};
// Already compressed: sent as they are.
const packed = new Set(['.png', '.ico']);
const longestName = 1024;

// The file name a request path stands for, or null if it is not a plain
// one: encoded separators (%2F, %5C) are refused, and the segments are
// judged once decoded, so %2E%2E is refused as .. is.
function requestName(url) {
  const raw = url.split('?')[0].split('#')[0];
  if (raw.length > longestName || !raw.startsWith('/') || raw.includes('\\'))
    return null;
  let name;
  try {
    name = decodeURIComponent(raw);
  } catch (e) {
    return null;  // bad percent-encoding
  }
  if (/[\0-\x1f\\]/.test(name) || /%2f|%5c/i.test(raw))
    return null;
  const parts = name.split('/').slice(1);
  if (parts.some((p, i) => p === '.' || p === '..' || (p === '' && i < parts.length - 1)))
    return null;
  return name.endsWith('/') ? name + 'index.html' : name;
}

// The coding to send a body in, of `offered` (ties go to the first one), as
// Accept-Encoding asks, read as RFC 9110 (12.5.3) says: codings with
// weights, white space around ';', q from 0 to 1, q=0 refusing one, '*'
// for any coding not named; the body as it is ('identity') acceptable
// unless refused by name or by '*', after any coding asked for. A
// malformed weight leaves its coding out. No header: the body as it is.
// Null when nothing offered is acceptable.
const weight = /^q=(0(\.\d{0,3})?|1(\.0{0,3})?)$/i;
const token = /^[!#$%&'*+.^_`|~0-9a-z-]+$/;
function chooseCoding(header, offered) {
  if (header === undefined)
    return offered.includes('identity') ? 'identity' : null;
  const q = new Map();
  for (const item of String(header).split(',')) {
    const [coding, ...params] = item.split(';').map((p) => p.trim());
    const name = coding.toLowerCase();
    if (!token.test(name) || q.has(name))
      continue;
    let value = 1;
    for (const p of params) {
      if (/^q=/i.test(p))
        value = weight.test(p) ? Number(p.slice(2)) : NaN;
    }
    if (!Number.isNaN(value))
      q.set(name, value);
  }
  // Not named, the body as it is comes after any coding asked for.
  const unnamed = (c) => (q.has('*') ? q.get('*') : c === 'identity' ? 0.0001 : 0);
  const quality = (c) => (q.has(c) ? q.get(c) : unnamed(c));
  let best = null;
  for (const c of offered)
    if (quality(c) > 0 && (best === null || quality(c) > quality(best)))
      best = c;
  return best;
}

// One body in each encoding it was asked in, with its ETag, made once per
// version of the file: brotli at its best, as the time is spent once and
// the page's first visit is its bytes.
const bodies = new Map();
function representation(key, body, coding) {
  let entry = bodies.get(key);
  if (!entry || !entry.body.equals(body)) {
    const hash = crypto.createHash('sha256').update(body).digest('base64url').slice(0, 27);
    entry = {body, hash, coded: {}};
    bodies.set(key, entry);
  }
  if (!coding)
    return {body, etag: `"${entry.hash}"`};
  if (!entry.coded[coding])
    entry.coded[coding] = coding === 'br'
      ? zlib.brotliCompressSync(body, {params: {[zlib.constants.BROTLI_PARAM_QUALITY]: 11,
                                                [zlib.constants.BROTLI_PARAM_SIZE_HINT]: body.length}})
      : zlib.gzipSync(body, {level: 9});
  return {body: entry.coded[coding], etag: `"${entry.hash}-${coding}"`};
}

// Whether If-None-Match names this ETag (weakly, as for a GET).
function unchanged(header, etag) {
  if (!header)
    return false;
  const plain = (t) => t.trim().replace(/^W\//, '');
  return header.split(',').some((t) => t.trim() === '*' || plain(t) === etag);
}

function serve(folder, port, files = {}, options = {}) {
  const root = fs.realpathSync(path.resolve(folder));
  let hosts = [];

  function answer(req, res) {
    const refuse = (status) => {
      res.writeHead(status, {'Content-Type': 'text/plain; charset=utf-8'});
      res.end(req.method === 'HEAD' ? undefined : `${http.STATUS_CODES[status]}\n`);
    };
    // Only our own address: a page of a name rebound to 127.0.0.1 is
    // refused; so is a request of two Host lines, of which node keeps one
    // (RFC 9112, 3.2).
    const hostLines = req.rawHeaders.filter((h, i) => i % 2 === 0 && h.toLowerCase() === 'host');
    if (hostLines.length !== 1 || !hosts.includes(String(req.headers.host).toLowerCase()))
      return refuse(400);
    if (req.method !== 'GET' && req.method !== 'HEAD') {
      res.setHeader('Allow', 'GET, HEAD');
      return refuse(405);
    }
    const name = requestName(req.url);
    if (name === null)
      return refuse(400);

    const send = (body) => {
      const ext = path.extname(name);
      // What is packed already, or small, goes as it is where it may.
      const small = packed.has(ext) || body.length < 256;
      const accept = options.plain ? undefined : req.headers['accept-encoding'];
      const chosen = (small && chooseCoding(accept, ['identity'])) ||
                     chooseCoding(accept, ['br', 'gzip', 'identity']);
      if (chosen === null)
        return refuse(406);
      const coding = chosen === 'identity' ? undefined : chosen;
      const r = representation(name, Buffer.from(body), coding);
      const headers = {
        'Content-Type': types[ext] || 'application/octet-stream',
        'Cache-Control': 'no-cache', 'ETag': r.etag, 'Vary': 'Accept-Encoding',
        'X-Content-Type-Options': 'nosniff',
      };
      if (unchanged(req.headers['if-none-match'], r.etag)) {
        res.writeHead(304, headers);
        return res.end();
      }
      if (coding)
        headers['Content-Encoding'] = coding;
      headers['Content-Length'] = r.body.length;
      res.writeHead(200, headers);
      res.end(req.method === 'HEAD' ? undefined : r.body);
    };
    if (Object.prototype.hasOwnProperty.call(files, name))
      return send(files[name]);

    // Only regular files whose real path lies inside the folder.
    fs.realpath(path.join(root, name), (err, file) => {
      if (err || !file.startsWith(root + path.sep))
        return refuse(404);
      fs.stat(file, (err2, st) => {
        if (err2 || !st.isFile())
          return refuse(404);
        fs.readFile(file, (err3, body) => (err3 ? refuse(404) : send(body)));
      });
    });
  }

  const server = http.createServer((req, res) => {
    try {
      answer(req, res);
    } catch (e) {
      console.error(`serve: ${req.method} ${req.url.slice(0, 80)}: ${e.message}`);
      if (!res.headersSent)
        res.writeHead(500);
      res.end();
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      const p = server.address().port;
      hosts = [`127.0.0.1:${p}`, `localhost:${p}`];
      resolve({url: `http://127.0.0.1:${p}/`, close: () => server.close()});
    });
  });
}

module.exports = {serve};

if (require.main === module) {
  const folder = process.argv[2] || path.join(__dirname, '../../dist/web');
  const port = process.argv[3] === undefined ? 8019 : Number(process.argv[3]);
  if (!fs.existsSync(path.join(folder, 'index.html'))) {
    console.error(`serve: no index.html in ${folder}: run make web first`);
    process.exit(1);
  }
  serve(folder, port).then(
    (s) => console.log(`mekaview's page: ${s.url}  (Ctrl+C stops it)`),
    (e) => {
      console.error(`serve: ${e.message}`);
      process.exit(1);
    });
}

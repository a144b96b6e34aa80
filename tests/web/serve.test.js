// tools/web/serve.js as any page the user visits may reach it: requests
// that are not plain names (a NUL, bad percent-encoding, a long path, ways
// out of the folder) are refused and the next request is answered; bodies
// come compressed when asked for; ETags make a second load cost a 304.
// Plain node, no browser: raw requests on 127.0.0.1.
'use strict';
const assert = require('assert');
const fs = require('fs');
const http = require('http');
const net = require('net');
const path = require('path');
const zlib = require('zlib');
const lib = require('./web_test_lib.js');
const {serve} = require('../../tools/web/serve.js');

// The served folder, a secret beside it, and a symlink from inside to it.
const scratch = lib.scratch('serve');
const folder = path.join(scratch, 'site');
fs.mkdirSync(path.join(folder, 'sub'), {recursive: true});
const page = '<!DOCTYPE html><title>t</title>' + 'mekaview '.repeat(200);
fs.writeFileSync(path.join(folder, 'index.html'), page);
fs.writeFileSync(path.join(folder, 'sub', 'a.js'), 'var a = 1;\n'.repeat(100));
fs.writeFileSync(path.join(folder, 'tiny.js'), 'var t = 1;\n');
fs.writeFileSync(path.join(scratch, 'secret'), 'secret\n');
fs.symlinkSync(path.join(scratch, 'secret'), path.join(folder, 'link'));

// GET rawPath (sent as it stands) with headers; the status, headers and body.
function get(base, rawPath, headers = {}) {
  const u = new URL(base);
  return new Promise((resolve, reject) => {
    const req = http.request({host: u.hostname, port: u.port, path: rawPath, headers, agent: false},
      (res) => {
        const chunks = [];
        res.on('data', (c) => chunks.push(c));
        res.on('end', () =>
          resolve({status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks)}));
      });
    req.on('error', reject);
    req.setTimeout(10000, () => req.destroy(new Error(`no answer to ${rawPath.slice(0, 40)}`)));
    req.end();
  });
}

// The status line's code of a request sent as the bytes of `text`.
function rawStatus(base, text) {
  const u = new URL(base);
  return new Promise((resolve, reject) => {
    const socket = net.connect(Number(u.port), u.hostname, () => socket.write(text));
    let got = '';
    socket.on('data', (d) => (got += d));
    socket.on('end', () => resolve(Number((got.match(/^HTTP\/1\.1 (\d{3})/) || [])[1])));
    socket.on('error', reject);
    socket.setTimeout(10000, () => socket.destroy(new Error('no answer')));
  });
}

// Each refused, and the server still answers the page after it.
const refused = [
  ['/%00', [400, 404]],
  ['/a%00b', [400, 404]],
  ['/%', [400, 404]],
  ['/%zz', [400, 404]],
  ['/' + 'a'.repeat(10240), [400, 404]],
  ['/' + 'a'.repeat(65536), [431]],  // past node's header limit: its own answer
  ['/../secret', [400, 404]],
  ['/%2e%2e/secret', [400, 404]],
  ['/sub/%2e%2e%2f%2e%2e%2fsecret', [400, 404]],
  ['/sub%2f..%2f..%2fsecret', [400, 404]],
  ['/..%5csecret', [400, 404]],
  ['/link', [404]],
  ['/sub', [404]],
  ['/nothing.js', [404]],
];

let server;
const cases = [
  ['bad names are refused, and the next request gets the page', async () => {
    for (const [raw, statuses] of refused) {
      const r = await get(server.url, raw);
      assert.ok(statuses.includes(r.status), `${raw.slice(0, 40)}: ${r.status}`);
      assert.ok(!r.body.toString().includes('secret'), `${raw.slice(0, 40)}: the secret came out`);
      const next = await get(server.url, '/');
      assert.strictEqual(next.status, 200, `after ${raw.slice(0, 40)}`);
      assert.strictEqual(next.body.toString(), page);
    }
  }],

  ['another host name, or a method other than GET and HEAD, is refused', async () => {
    assert.strictEqual((await get(server.url, '/', {Host: 'evil.example:80'})).status, 400);
    const u = new URL(server.url);
    const status = await new Promise((resolve, reject) => {
      http.request({host: u.hostname, port: u.port, path: '/', method: 'POST', agent: false},
        (res) => resolve(res.resume() && res.statusCode)).on('error', reject).end('x');
    });
    assert.strictEqual(status, 405);
  }],

  ['Accept-Encoding read as RFC 9110 says: the coding, the body as it is, or 406', async () => {
    const files = {'/sub/a.js': fs.readFileSync(path.join(folder, 'sub', 'a.js')),
                   '/tiny.js': fs.readFileSync(path.join(folder, 'tiny.js'))};
    const decode = {br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync, identity: (b) => b};
    // [file, Accept-Encoding (undefined: none sent), what comes: a coding or 406]
    const table = [
      ['/sub/a.js', undefined,                  'identity'],
      ['/sub/a.js', '',                         'identity'],
      ['/sub/a.js', 'gzip',                     'gzip'],
      ['/sub/a.js', 'gzip, deflate, br',        'br'],
      ['/sub/a.js', 'BR',                       'br'],
      ['/sub/a.js', 'br;q=0, gzip',             'gzip'],
      ['/sub/a.js', 'br ;q=1',                  'br'],
      ['/sub/a.js', 'br ; q=0.5, gzip ;q=0.9',  'gzip'],
      ['/sub/a.js', 'gzip;q=0.5, br;Q=0.5',     'br'],
      ['/sub/a.js', 'gzip;q=0.000, br;q=0',     'identity'],
      ['/sub/a.js', 'gzip;q=1.5',               'identity'],  // no such weight: left out
      ['/sub/a.js', 'x-unknown',                'identity'],
      ['/sub/a.js', 'identity',                 'identity'],
      ['/sub/a.js', 'identity;q=0',             406],
      ['/sub/a.js', 'gzip, identity;q=0',       'gzip'],
      ['/sub/a.js', '*',                        'br'],
      ['/sub/a.js', 'br;q=0, *',                'gzip'],
      ['/sub/a.js', '*;q=0',                    406],
      ['/sub/a.js', '*;q=0, identity',          'identity'],
      ['/tiny.js',  'gzip, br',                 'identity'],  // small: as it is
      ['/tiny.js',  'gzip, identity;q=0',       'gzip'],
      ['/tiny.js',  '*;q=0',                    406],
    ];
    for (const [file, accept, want] of table) {
      const what = `${file} with Accept-Encoding: ${accept}`;
      const r = await get(server.url, file, accept === undefined ? {} : {'Accept-Encoding': accept});
      if (want === 406) {
        assert.strictEqual(r.status, 406, what);
        continue;
      }
      assert.strictEqual(r.status, 200, what);
      assert.strictEqual(r.headers['content-encoding'], want === 'identity' ? undefined : want, what);
      assert.ok(decode[want](r.body).equals(files[file]), `the body of ${what}`);
      assert.strictEqual(r.headers['content-type'], 'text/javascript; charset=utf-8');
      assert.match(r.headers.vary, /Accept-Encoding/);
      if (want !== 'identity' && file === '/sub/a.js')
        assert.ok(r.body.length < files[file].length / 4, `${what}: ${r.body.length} bytes`);
    }
  }],

  ['one Host line naming this server, or 400', async () => {
    const port = new URL(server.url).port;
    // [the Host lines, the status]
    const table = [
      [[`127.0.0.1:${port}`], 200],
      [[`LOCALHOST:${port}`], 200],
      [[], 400],
      [['evil.example:80'], 400],
      [[`127.0.0.1:${port}`, `127.0.0.1:${port}`], 400],
      [[`127.0.0.1:${port}`, 'evil.example'], 400],
      [['evil.example', `127.0.0.1:${port}`], 400],
    ];
    for (const [hosts, want] of table) {
      const status = await rawStatus(server.url,
        'GET / HTTP/1.1\r\n' + hosts.map((h) => `Host: ${h}\r\n`).join('') +
        'Connection: close\r\n\r\n');
      assert.strictEqual(status, want, `Host lines ${JSON.stringify(hosts)}`);
    }
  }],

  ['an ETag, a 304 while the file is the same, and a new ETag when it changes', async () => {
    const file = path.join(folder, 'sub', 'a.js');
    for (const accept of ['', 'gzip']) {
      const first = await get(server.url, '/sub/a.js', {'Accept-Encoding': accept});
      assert.strictEqual(first.headers['cache-control'], 'no-cache');
      const etag = first.headers.etag;
      assert.match(etag || '', /^"[^"]+"$/);
      const again = await get(server.url, '/sub/a.js', {'Accept-Encoding': accept, 'If-None-Match': etag});
      assert.strictEqual(again.status, 304, `Accept-Encoding: ${accept}`);
      assert.strictEqual(again.body.length, 0);
      assert.strictEqual(again.headers.etag, etag);
      const listed = await get(server.url, '/sub/a.js',
        {'Accept-Encoding': accept, 'If-None-Match': `"other", W/${etag}`});
      assert.strictEqual(listed.status, 304, 'a weak tag in a list');
      fs.writeFileSync(file, 'var a = 2;\n'.repeat(100));
      const changed = await get(server.url, '/sub/a.js', {'Accept-Encoding': accept, 'If-None-Match': etag});
      assert.strictEqual(changed.status, 200, 'the file changed');
      assert.notStrictEqual(changed.headers.etag, etag);
      fs.writeFileSync(file, 'var a = 1;\n'.repeat(100));
    }
  }],
];

(async () => {
  server = await serve(folder, 0);
  try {
    await lib.runCases(cases);
  } finally {
    server.close();
    fs.rmSync(scratch, {recursive: true, force: true});
  }
})().catch((e) => {
  console.error(`web_serve: ${e.stack || e}`);
  process.exitCode = 1;
});

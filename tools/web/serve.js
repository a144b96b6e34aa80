#!/usr/bin/env node
// Serves a folder (default dist/web) on 127.0.0.1 and prints the address:
//   node tools/web/serve.js [FOLDER] [PORT]      (PORT 0: any free one)
// The tests start it in their own process (serve(folder, port, files)),
// where `files` puts other contents under some names (a config.js).
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.css': 'text/css',
};

function serve(folder, port, files = {}) {
  const root = path.resolve(folder);
  const server = http.createServer((req, res) => {
    let name;
    try {
      name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    } catch (e) {
      res.writeHead(400).end();
      return;
    }
    if (name.endsWith('/'))
      name += 'index.html';
    const send = (body) => {
      res.writeHead(200, {'Content-Type': types[path.extname(name)] || 'application/octet-stream',
                          'Cache-Control': 'no-store'});
      res.end(body);
    };
    if (Object.prototype.hasOwnProperty.call(files, name))
      return send(files[name]);
    // Only what lies inside the folder, and only regular files.
    const file = path.join(root, path.normalize(name));
    if (!file.startsWith(root + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    fs.stat(file, (err, st) => {
      if (err || !st.isFile()) {
        res.writeHead(404).end();
        return;
      }
      fs.readFile(file, (err2, body) => (err2 ? res.writeHead(500).end() : send(body)));
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      resolve({url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close()});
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

// Headless chromium for the page's tests and benchmark: Debian's chromium
// (or the first `chromium` on PATH), WebGL through SwiftShader, a fresh
// profile in a scratch folder, nothing fetched from the network.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {chromium} = require('playwright-core');

function findChromium() {
  const candidates = ['/usr/bin/chromium'];
  for (const dir of (process.env.PATH || '').split(path.delimiter))
    if (dir)
      candidates.push(path.join(dir, 'chromium'));
  const found = candidates.find((c) => {
    try {
      fs.accessSync(c, fs.constants.X_OK);
      return true;
    } catch (e) {
      return false;
    }
  });
  if (!found)
    throw new Error('no chromium: install Debian\'s chromium (tools/install-deps.sh)');
  return found;
}

// The browser and its profile folder, removed by close(). `options` are
// playwright's for the context (a device's viewport, pixel ratio, touch),
// with `args` added to chromium's.
async function launch(options = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'mekaview-chromium-'));
  const args = [
    '--headless', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--no-first-run', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--disable-features=Translate,MediaRouter',
    // The page's frames keep coming even when no one looks at them.
    '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
  ];
  if (process.getuid && process.getuid() === 0)
    args.push('--no-sandbox');  // chromium's sandbox will not run as root
  const {args: more = [], ...device} = options;
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: findChromium(), headless: true, args: args.concat(more),
    viewport: {width: 1280, height: 1400}, ...device,
  });
  return {
    context,
    close: async () => {
      await context.close();
      fs.rmSync(profile, {recursive: true, force: true});
    },
  };
}

module.exports = {launch};

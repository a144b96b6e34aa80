// The page in headless chromium with the modes submenu open, as a PNG:
//   node tools/web/screenshot.js DIST_FOLDER OUT.png   (NODE_PATH: playwright-core)
'use strict';
const path = require('path');
const lib = require('../../tests/web/web_test_lib.js');

(async () => {
  const [folder, out] = process.argv.slice(2);
  const s = await lib.openPage(folder);
  try {
    await s.page.goto(s.url);
    await lib.waitFor(s.page, 'the first frame', () =>
      window.mekaviewPage && mekaviewPage.mekaview.module && mekaviewPage.mekaview.module.frames > 0);
    const c = await s.page.locator('#mekaview').boundingBox();
    await s.page.mouse.click(c.x + 330, c.y + 150, {button: 'right'});
    await s.page.locator('.mekaview-menu-item', {hasText: '五花八門'}).hover();
    await s.page.locator('.mekaview-menu').nth(1).waitFor({state: 'visible', timeout: 10000});
    await s.page.screenshot({path: path.resolve(out), clip: {x: c.x, y: c.y, width: c.width, height: c.height}});
  } finally {
    await s.close();
  }
})().catch((e) => {
  console.error(`screenshot: ${e.message}`);
  process.exitCode = 1;
});

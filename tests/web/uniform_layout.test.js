// The page's GL layer reads its uniforms where it writes them: the program
// uniform_layout (uniform_layout.cpp) packs known state in C++ and reads
// it back in the page by gl_uniforms.js's names and through gl_webgl.js's
// own reader of the switches, which picks each batch's shader program.
'use strict';
const assert = require('assert');
const path = require('path');
const lib = require('./web_test_lib.js');

const opts = lib.options(['probe']);

(async () => {
  const browser = await lib.openPage(path.resolve(opts.probe), lib.programPage);
  try {
    await lib.runCases([
      ['each value where the other side reads it', async () => {
        const {page, url, problems} = browser;
        await page.goto(`${url}program.html?name=uniform_layout&factory=createUniformLayout`);
        await lib.waitFor(page, 'uniform_layout to finish', () => window.run.done);
        assert.deepStrictEqual(problems, []);
        const got = await page.evaluate(() => window.layout);
        const want = {
          vectors: got.tableVectors,
          // Light 1 local (w 1) and a spot (cutoff 30); light 0 off.
          switchesOn: ['LIGHTING', 'TRACKS', 'LIGHT1', 'NORMALIZE', 'LOCAL1', 'SPOT1'],
          projectionColumn3: [5, 6, 7, 1],
          switches: [1, 0, 3, 1],  // lighting, no texture, GL_BLEND, colour material
          materialAmbient: [0.125, 0.375, 0.625, 1],
          material: [42, 0, 1, 1],  // shininess, light 0 off, light 1 on, normalize
          light0Diffuse: [0.25, 0.5, 0.75, 1],
          light1Position: [1, 2, 3, 1],
          light1Spot: [0, 0, -1, 7],
          light1Cutoff: 30,
          undefinedNames: [],
        };
        for (const name in want)
          assert.deepStrictEqual(got[name], want[name], name);
      }],
    ]);
  } finally {
    await browser.close();
  }
})().catch((e) => {
  console.error(`web_uniform_layout: ${e.stack || e}`);
  process.exitCode = 1;
});

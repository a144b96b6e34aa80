// tools/web/inline-scripts.js, as the page's build uses it: scripts whose
// text holds what would end a <script> element or start an HTML comment
// inside it run whole when put in the HTML, each where its tag stood and
// named after its file; a tag it cannot find stops the build.
'use strict';
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const lib = require('./web_test_lib.js');
const {inline} = require('../../tools/web/inline-scripts.js');

// Script texts, each pushing what it holds; the value the page must see.
const texts = [
  ['a string that ends the element', "v.push('a</script>b');", 'a</script>b'],
  ['its capitals and a space', "v.push('</SCRIPT >');", '</SCRIPT >'],
  ['a comment opener, then a tag', "v.push('<!--' + '<script>');", '<!--<script>'],
  ['a template', 'v.push(`<!--<script></script>`);', '<!--<script></script>'],
  ['a regular expression', "v.push(String(/<\\/script>/.test('</script>')));", 'true'],
  ['what String.replace would expand', "v.push('$& $1 $$');", '$& $1 $$'],
];

lib.runCases([
  ['each script runs whole, in its place, under its own name', async () => {
    const folder = lib.scratch('inline');
    const files = texts.map(([, text], i) => {
      const file = path.join(folder, `s${i}.js`);
      fs.writeFileSync(file, `${text}\nnames.push(new Error().stack.includes('s${i}.js'));\n`);
      return file;
    });
    const tags = files.map((f) => `<script src="${path.basename(f)}" data-n="x"></script>`).join('\n');
    const html = `<!DOCTYPE html><title>t</title><script>var v = [], names = [];</script>\n${tags}\n` +
                 '<p id="after">after</p><script>v.push(document.getElementById("after") ? "end" : "");</script>';
    const out = inline(html, files);
    assert.ok(!/<script src=/.test(out), 'a tag left as it was');
    const browser = await require('./browser.js').launch();
    try {
      const page = browser.context.pages()[0] || (await browser.context.newPage());
      const problems = [];
      page.on('pageerror', (e) => problems.push(e.message));
      await page.setContent(out);
      const {v, names} = await page.evaluate(() => ({v: window.v, names: window.names}));
      assert.deepStrictEqual(v, texts.map(([, , value]) => value).concat(['end']));
      assert.deepStrictEqual(names, texts.map(() => true));
      assert.deepStrictEqual(problems, []);
    } finally {
      await browser.close();
      fs.rmSync(folder, {recursive: true, force: true});
    }
  }],

  ['a script the page has no tag for: an error naming it', () => {
    assert.throws(() => inline('<script src="a.js"></script>', ['/x/b.js']), /no <script src="b\.js">/);
    assert.throws(() => inline('<script src="axjs"></script>', ['/x/a.js']), /no <script src="a\.js">/);
  }],
]);

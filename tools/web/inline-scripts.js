#!/usr/bin/env node
// Writes the page's index.html with some of its scripts inside it:
//   node tools/web/inline-scripts.js IN.html OUT.html SCRIPT.js...
// Each <script src="NAME"> whose NAME is a SCRIPT's file name gets that
// file's text in its place, keeping the tag's other attributes. On a slow
// network each file the HTML names costs a round trip after the HTML: the
// scripts come with the HTML instead, and only mekaview.wasm (preloaded
// from the head) comes after it. Each script keeps its file's name for
// the browser's tools and stack traces (sourceURL).
'use strict';
const fs = require('fs');
const path = require('path');

// The text as the HTML parser must see it inside <script>: nothing that
// ends the element (</script) or starts an HTML comment, in which a
// <script would be taken as a tag. Written "<\/" and "<\!", which mean the
// same in a string, a template or a regular expression, where they can
// only be.
function scriptText(text) {
  return text.replace(/<\/(script)/gi, '<\\/$1').replace(/<!--/g, '<\\!--');
}

function inline(html, scripts) {
  for (const file of scripts) {
    const name = path.basename(file);
    const quoted = name.replace(/[.*+?^$()|[\]\\{}]/g, '\\$&');
    const tag = new RegExp('<script src="' + quoted + '"([^>]*)></script>');
    if (!tag.test(html))
      throw new Error(`no <script src="${name}"> in the page`);
    const text = scriptText(fs.readFileSync(file, 'utf8')).trimEnd();
    html = html.replace(tag, (_, attributes) =>
      `<script${attributes}>\n${text}\n//# sourceURL=${name}\n</script>`);
  }
  return html;
}

if (require.main === module) {
  const [input, output, ...scripts] = process.argv.slice(2);
  if (!output || scripts.length === 0) {
    console.error('usage: inline-scripts.js IN.html OUT.html SCRIPT.js...');
    process.exit(2);
  }
  try {
    fs.writeFileSync(output, inline(fs.readFileSync(input, 'utf8'), scripts));
  } catch (e) {
    console.error(`inline-scripts: ${e.message}`);
    process.exit(1);
  }
}

module.exports = {inline};

#!/usr/bin/env node
// Rewrites a word file of pictures named by name (icon-park.json) in its
// one-line-per-picture form, so that a script's or an editor's change stays a
// small diff. JavaScript puts keys that look like integers first, so a file keyed
// by emoji code points (overrides.json, where 2602 is a key) is refused rather
// than reordered.
//
//   node tools/content/format-words.mjs tools/content/icon-park.json

import fs from 'node:fs';

const line = (value) =>
  typeof value === 'object' && value !== null
    ? `{ ${Object.entries(value).map(([k, v]) => `${JSON.stringify(k)}: ${JSON.stringify(v)}`).join(', ')} }`
    : JSON.stringify(value);

export function formatWords(data) {
  const sections = Object.entries(data).map(([name, entries]) => {
    const rows = Object.entries(entries).map(([key, value]) => `    ${JSON.stringify(key)}: ${line(value)}`);
    return rows.length === 0 ? `  ${JSON.stringify(name)}: {}` : `  ${JSON.stringify(name)}: {\n${rows.join(',\n')}\n  }`;
  });
  return `{\n${sections.join(',\n')}\n}`;
}

for (const file of process.argv.slice(2)) {
  const data = JSON.parse(fs.readFileSync(file, 'utf8'));
  const numeric = Object.values(data).flatMap((entries) => Object.keys(entries)).find((key) => /^\d+$/.test(key));
  if (numeric !== undefined) {
    console.error(`${file}: the key ${numeric} would move; edit this file by hand`);
    process.exitCode = 1;
    continue;
  }
  fs.writeFileSync(file, formatWords(data) + '\n');
}

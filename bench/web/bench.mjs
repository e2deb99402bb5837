// The web build's figures on this machine in each browser engine, side by
// side: page load to the first drawn frame, a board frame and frames of play
// (measure.mjs, run once per engine, says what each is), and the site's size,
// as served and gzipped.
// Usage: node bench/web/bench.mjs [--engine chromium|firefox|webkit|all]...
//                                 [--loads N] [--frames N]
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import zlib from 'node:zlib';
import {engines, siteDir} from '../../tests/web/browser.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const option = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at > 0 ? Number(process.argv[at + 1]) : fallback;
};
const loads = option('--loads', 7);
const frames = option('--frames', 300);
const chosen = process.argv.flatMap((a, i) => (process.argv[i - 1] === '--engine' ? [a] : []))
  .flatMap((name) => (name === 'all' ? Object.keys(engines) : [name]));
const names = chosen.length ? chosen : Object.keys(engines);
for (const name of names) {
  if (!engines[name]) throw new Error(`no engine "${name}": ${Object.keys(engines).join(', ')}`);
}

// Each engine in a process of its own, which prints its figures as its last line.
const figures = names.map((name) => {
  const out = execFileSync(process.execPath, [path.join(here, 'measure.mjs'), '--loads',
                                              String(loads), '--frames', String(frames)],
                           {env: {...process.env, WORDSLICE_WEB_ENGINE: name},
                            stdio: ['ignore', 'pipe', 'inherit'], encoding: 'utf8'});
  return JSON.parse(out.trim().split('\n').pop());
});

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const percentile = (xs, p) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1,
                                                                     Math.floor(xs.length * p))];
const ms = (x) => `${x.toFixed(1)} ms`;
const width = 22;
const row = (label, cell) => {
  console.log(`  ${label.padEnd(30)}${figures.map((f) => cell(f).padStart(width)).join('')}`);
};

console.log(`${''.padEnd(32)}${names.map((n) => n.padStart(width)).join('')}`);
console.log(`Page load to the first drawn frame (${loads} loads, local server), median (min-max):`);
const spread = (xs) => `${ms(median(xs))} (${Math.min(...xs).toFixed(0)}-` +
                       `${Math.max(...xs).toFixed(0)})`;
row('first load, fresh profile', (f) => spread(f.cold));
row('reload, from the cache', (f) => spread(f.warm));
console.log(`Board frame, level 1 at 1080 x 1920 (${frames} frames):`);
row('median', (f) => ms(median(f.times)));
row('95th percentile', (f) => ms(percentile(f.times, 0.95)));
row('mean', (f) => ms(f.times.reduce((a, b) => a + b, 0) / f.times.length));
row('max', (f) => ms(Math.max(...f.times)));
row('over 4 ms', (f) => String(f.times.filter((t) => t > 4).length));
console.log(`Frames of play on the board, painted where they changed (${frames}):`);
row('median', (f) => ms(median(f.played)));
row('95th percentile', (f) => ms(percentile(f.played, 0.95)));
row('max', (f) => ms(Math.max(...f.played)));
row('over 4 ms', (f) => String(f.played.filter((t) => t > 4).length));

console.log('Site size:');
let total = 0;
let totalGzip = 0;
for (const name of ['wordslice.wasm', 'wordslice.js', 'wordslice.data']) {
  const bytes = fs.readFileSync(path.join(siteDir, name));
  const gzip = zlib.gzipSync(bytes, {level: 9}).length;
  total += bytes.length;
  totalGzip += gzip;
  console.log(`  ${name.padEnd(16)} ${(bytes.length / 1024).toFixed(0).padStart(6)} KiB` +
              `  (${(gzip / 1024).toFixed(0).padStart(6)} KiB gzipped)`);
}
console.log(`  ${'together'.padEnd(16)} ${(total / 1024).toFixed(0).padStart(6)} KiB` +
            `  (${(totalGzip / 1024).toFixed(0).padStart(6)} KiB gzipped)`);
for (const f of figures.filter((f) => f.problems.length))
  console.log(`Console problems in ${f.engine}:\n  ${f.problems.join('\n  ')}`);

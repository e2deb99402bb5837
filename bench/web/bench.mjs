// The web build's figures on this machine in each browser engine, side by
// side: page load to the first drawn frame, a board frame and frames of play
// and the bytes of a first visit (measure.mjs, run once per engine, says what
// each is), and the site's size by kind of file, plain and as its brotli and
// gzip copies.
// Usage: node bench/web/bench.mjs [--engine chromium|firefox|webkit|all]...
//                                 [--loads N] [--frames N]
import fs from 'node:fs';
import path from 'node:path';
import {siteDir} from '../../tests/web/browser.mjs';
import {chosenEngines, measureEach, sideBySide, values} from './engines.mjs';

const loads = Number(values('--loads')[0] ?? 7);
const frames = Number(values('--frames')[0] ?? 300);
const names = chosenEngines();

// The site's files by kind (extension), each plain and as the copy a browser
// would get: the .br or .gz beside it, or the file itself without one.
function siteSizes() {
  const kinds = new Map();
  const walk = (dir) => {
    for (const entry of fs.readdirSync(dir, {withFileTypes: true})) {
      const file = path.join(dir, entry.name);
      if (entry.isDirectory()) walk(file);
      if (!entry.isFile() || /\.(br|gz)$/.test(entry.name)) continue;
      const size = (name) => fs.existsSync(name) ? fs.statSync(name).size : fs.statSync(file).size;
      const kind = path.extname(entry.name) || entry.name;
      const sum = kinds.get(kind) ?? {plain: 0, br: 0, gzip: 0};
      sum.plain += fs.statSync(file).size;
      sum.br += size(`${file}.br`);
      sum.gzip += size(`${file}.gz`);
      kinds.set(kind, sum);
    }
  };
  walk(siteDir);
  return [...kinds].sort((a, b) => b[1].plain - a[1].plain);
}

const figures = measureEach(names, 'measure.mjs',
                            ['--loads', String(loads), '--frames', String(frames)]);

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const percentile = (xs, p) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1,
                                                                     Math.floor(xs.length * p))];
const ms = (x) => `${x.toFixed(1)} ms`;
const row = sideBySide(names, figures);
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

const mib = (bytes) => `${(bytes / 1048576).toFixed(2)} MiB`;
console.log('First visit through serve-web:');
row('to the first frame', (f) => mib(f.toFirstFrame));
row("with the worker's precache", (f) => mib(f.firstVisit));
console.log('Site size (KiB): plain, brotli, gzip');
const kib = (bytes) => (bytes / 1024).toFixed(0).padStart(7);
const total = {plain: 0, br: 0, gzip: 0};
for (const [kind, sum] of siteSizes()) {
  console.log(`  ${kind.padEnd(20)} ${kib(sum.plain)} ${kib(sum.br)} ${kib(sum.gzip)}`);
  for (const key of Object.keys(total)) total[key] += sum[key];
}
console.log(`  ${'together'.padEnd(20)} ${kib(total.plain)} ${kib(total.br)} ${kib(total.gzip)}`);
for (const f of figures.filter((f) => f.problems.length))
  console.log(`Console problems in ${f.engine}:\n  ${f.problems.join('\n  ')}`);

// What an idle tab costs in each browser engine, side by side: the game on
// level 1's board with nothing moving and nothing due, against a blank page in
// the same engine, as the share of a core its processes take, and the
// animation frames and timers the page asked for meanwhile (idle-measure.mjs,
// run once per engine, says how). `--before DIR` puts another build of the
// site (one from before a change) beside the built one.
// Usage: node bench/web/idle.mjs [--engine chromium|firefox|webkit|all]...
//                                [--before DIR]... [--seconds N]
import {execFileSync} from 'node:child_process';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {engines, siteDir} from '../../tests/web/browser.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const values = (name) => process.argv.flatMap((a, i) => (process.argv[i - 1] === name ? [a] : []));
const seconds = Number(values('--seconds')[0] ?? 15);
const before = values('--before').map((dir) => path.resolve(dir));
const chosen = values('--engine').flatMap((n) => (n === 'all' ? Object.keys(engines) : [n]));
const names = chosen.length ? chosen : Object.keys(engines);
for (const name of names) {
  if (!engines[name]) throw new Error(`no engine "${name}": ${Object.keys(engines).join(', ')}`);
}

const sites = [...before, siteDir];
const figures = names.map((name) => {
  const out = execFileSync(process.execPath,
                           [path.join(here, 'idle-measure.mjs'), '--seconds', String(seconds),
                            ...sites.flatMap((dir) => ['--site', dir])],
                           {env: {...process.env, WORDSLICE_WEB_ENGINE: name},
                            stdio: ['ignore', 'pipe', 'inherit'], encoding: 'utf8'});
  return JSON.parse(out.trim().split('\n').pop());
});

const width = 22;
const row = (label, cell) => {
  console.log(`  ${label.padEnd(30)}${figures.map((f) => cell(f).padStart(width)).join('')}`);
};
const percent = (x) => `${(x * 100).toFixed(1)} %`;
console.log(`${''.padEnd(32)}${names.map((n) => n.padStart(width)).join('')}`);
console.log(`Idle board, level 1, nothing due (${seconds} s), the engine's processes' CPU ` +
            'as a share of one core:');
row('blank page', (f) => percent(f.blank.share));
sites.forEach((dir, i) => {
  row(i < before.length ? `board, ${path.relative(process.cwd(), dir)}` : 'board',
      (f) => percent(f.boards[i].share));
  row('  animation frames, timers', (f) => `${f.boards[i].frames}, ${f.boards[i].timers}`);
});
const busy = (byCommand) => Object.entries(byCommand).sort((x, y) => y[1] - x[1])
  .map(([command, share]) => `${command} ${percent(share)}`).join(', ') || 'none';
for (const f of figures) {
  console.log(`Processes busy beside the blank page in ${f.engine}: ${busy(f.blank.byCommand)}`);
  for (const [i, b] of f.boards.entries()) {
    const asked = Object.entries(b.by).map(([caller, n]) => `${n} × ${caller}`);
    const where = `in ${f.engine} (${path.relative(process.cwd(), sites[i]) || '.'})`;
    console.log(`Processes busy on the idle board ${where}: ${busy(b.byCommand)}`);
    if (asked.length) console.log(`Asked for on the idle board ${where}:\n  ${asked.join('\n  ')}`);
    if (b.problems.length) console.log(`Console problems ${where}:\n  ${b.problems.join('\n  ')}`);
  }
}

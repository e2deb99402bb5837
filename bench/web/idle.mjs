// What an idle tab costs in each browser engine, side by side: the game on
// level 1's board with nothing moving and nothing due, against a blank page in
// the same engine, as the share of a core its processes take, and the
// animation frames and timers the page asked for meanwhile (idle-measure.mjs,
// run once per engine, says how). `--before DIR` puts another build of the
// site (one from before a change) beside the built one.
// Usage: node bench/web/idle.mjs [--engine chromium|firefox|webkit|all]...
//                                [--before DIR]... [--seconds N]
import path from 'node:path';
import {siteDir} from '../../tests/web/browser.mjs';
import {chosenEngines, measureEach, sideBySide, values} from './engines.mjs';

const seconds = Number(values('--seconds')[0] ?? 15);
const before = values('--before').map((dir) => path.resolve(dir));
const names = chosenEngines();

const sites = [...before, siteDir];
const figures = measureEach(names, 'idle-measure.mjs',
                            ['--seconds', String(seconds), ...sites.flatMap((dir) => ['--site', dir])]);

const percent = (x) => `${(x * 100).toFixed(1)} %`;
const row = sideBySide(names, figures);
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

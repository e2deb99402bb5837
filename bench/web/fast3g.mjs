// A first visit on a phone's network in each browser engine, side by side,
// and beside other builds of the site (`--before DIR`, a build from before a
// change): the time to the first drawn frame over Fast 3G and the bytes that
// came before it, the same to level 1's board, and the bytes of the whole
// visit against the site's size (fast3g-measure.mjs, run once per engine,
// says how).
// A visit that takes longer than `--patience` seconds (300) is given up.
// Usage: node bench/web/fast3g.mjs [--engine chromium|firefox|webkit|all]...
//                                  [--before DIR]... [--patience S]
import path from 'node:path';
import {siteDir} from '../../tests/web/browser.mjs';
import {chosenEngines, measureEach, sideBySide, values} from './engines.mjs';

const before = values('--before').map((dir) => path.resolve(dir));
const names = chosenEngines();
const sites = [...before, siteDir];
const patience = values('--patience')[0] ?? '300';
const figures = measureEach(names, 'fast3g-measure.mjs',
                            [...sites.flatMap((dir) => ['--site', dir]), '--patience', patience]);

const s = (ms) => `${(ms / 1000).toFixed(1)} s`;
const mib = (bytes) => `${(bytes / 1048576).toFixed(2)} MiB`;
const row = sideBySide(names, figures);
console.log('First visit over Fast 3G (1.6 Mbit/s, 150 ms round trip, one link for the page ' +
            'and its service worker), a 390 x 844 phone at a pixel ratio of 3:');
sites.forEach((dir, i) => {
  console.log(`  ${i < before.length ? path.relative(process.cwd(), dir) : 'this build'}:`);
  const of = (f) => f.sites[i];
  if (figures.some((f) => of(f).failed)) {
    row('not measured', (f) => (of(f).failed ? 'gave up' : ''));
    for (const f of figures.filter((x) => of(x).failed)) console.log(`    ${f.engine}: ${of(f).failed}`);
    if (figures.every((f) => of(f).failed)) return;
  }
  const shown = (cell) => (f) => (of(f).failed ? '-' : cell(f));
  row('first frame, time', shown((f) => s(of(f).firstFrame.ms)));
  row('  bytes before it', shown((f) => mib(of(f).firstFrame.bytes)));
  row("level 1's board, time", shown((f) => s(of(f).board.ms)));
  row('  bytes before it', shown((f) => mib(of(f).board.bytes)));
  row('whole visit, bytes', shown((f) => mib(of(f).visit)));
  row("  the site's size", shown((f) => mib(of(f).siteBytes)));
});
for (const f of figures) {
  const screens = new Set(f.sites.map((x) => x.screen).filter((x) => x && x !== '390 x 844'));
  if (screens.size) console.log(`${f.engine} kept a screen of ${[...screens].join(', ')} CSS pixels`);
  for (const site of f.sites.filter((x) => x.problems.length))
    console.log(`Console problems in ${f.engine} (${site.dir}):\n  ${site.problems.join('\n  ')}`);
}

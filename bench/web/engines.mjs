// What the web benchmarks share: the engines chosen on the command line, one
// measuring script run per engine in a process of its own, and the table that
// puts the engines' figures side by side.
import {execFileSync} from 'node:child_process';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {engines} from '../../tests/web/browser.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));

// Every value given after `name` on the command line.
export const values = (name) =>
  process.argv.flatMap((a, i) => (process.argv[i - 1] === name ? [a] : []));

// The engines named with --engine (all for "all", or none named).
export function chosenEngines() {
  const chosen = values('--engine').flatMap((n) => (n === 'all' ? Object.keys(engines) : [n]));
  const names = chosen.length ? chosen : Object.keys(engines);
  for (const name of names) {
    if (!engines[name]) throw new Error(`no engine "${name}": ${Object.keys(engines).join(', ')}`);
  }
  return names;
}

// Runs bench/web/SCRIPT with ARGS once per engine; each prints its figures as
// one line of JSON, its last.
export const measureEach = (names, script, args) => names.map((name) => {
  const out = execFileSync(process.execPath, [path.join(here, script), ...args],
                           {env: {...process.env, WORDSLICE_WEB_ENGINE: name},
                            stdio: ['ignore', 'pipe', 'inherit'], encoding: 'utf8'});
  return JSON.parse(out.trim().split('\n').pop());
});

// Prints the engines' names as a heading and gives `row(label, cell)`, which
// prints one line with `cell(figures)` of each engine.
export function sideBySide(names, figures, width = 22) {
  console.log(`${''.padEnd(32)}${names.map((n) => n.padStart(width)).join('')}`);
  return (label, cell) => {
    console.log(`  ${label.padEnd(30)}${figures.map((f) => cell(f).padStart(width)).join('')}`);
  };
}

// Lighthouse (12.2.3, pinned by package-lock.json) on the built site as
// scripts/serve-web serves it, in Debian's chromium, headless, with the
// mobile preset (Lighthouse's default: a Moto G Power's screen, a 4× slower
// processor and a throttled 4G, simulated). Prints the four scores and the
// metrics behind performance, the median of `--runs` runs (3), and every
// audit that lost points, so what it reports can be mended; `--json FILE`
// keeps the last run's whole report.
// Usage: node bench/web/lighthouse.mjs [--runs N] [--json FILE] [SITE_DIR]
import fs from 'node:fs';
import lighthouse from 'lighthouse';
import * as chromeLauncher from 'chrome-launcher';
import {findProgram, serveSite, siteDir} from '../../tests/web/browser.mjs';

const option = (name) => {
  const at = process.argv.indexOf(name);
  return at > 0 ? process.argv[at + 1] : undefined;
};
const runs = Number(option('--runs') ?? 3);
const json = option('--json');
const dir = process.argv.slice(2).find((a, i, all) => !a.startsWith('--') &&
                                                     !all[i - 1]?.startsWith('--')) ?? siteDir;

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const server = await serveSite(dir);
const chrome = await chromeLauncher.launch({
  chromePath: findProgram('chromium'),
  chromeFlags: ['--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run'],
});
const reports = [];
try {
  for (let i = 0; i < runs; ++i) {
    const result = await lighthouse(server.url, {port: chrome.port, output: 'json',
                                                 logLevel: 'error'});
    reports.push(result.lhr);
  }
} finally {
  await chrome.kill();
  server.stop();
}
const last = reports[reports.length - 1];
if (json) fs.writeFileSync(json, JSON.stringify(last, null, 1));
console.log(`Lighthouse ${last.lighthouseVersion}, ${last.configSettings.formFactor} preset, ` +
            `${last.environment.hostUserAgent.match(/Chrome\/[\d.]+/)?.[0] ?? 'chromium'}, ` +
            `median of ${runs}:`);
for (const id of ['performance', 'accessibility', 'best-practices', 'seo']) {
  const score = median(reports.map((r) => r.categories[id].score * 100));
  console.log(`  ${last.categories[id].title.padEnd(28)} ${score.toFixed(0)}`);
}
for (const id of ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time',
                  'cumulative-layout-shift', 'speed-index', 'interactive']) {
  const value = median(reports.map((r) => r.audits[id].numericValue));
  const shown = id === 'cumulative-layout-shift' ? value.toFixed(3) : `${(value / 1000).toFixed(2)} s`;
  console.log(`  ${last.audits[id].title.padEnd(28)} ${shown}`);
}
const lost = Object.values(last.categories).flatMap((c) => c.auditRefs.filter((ref) => ref.weight > 0)
  .map((ref) => last.audits[ref.id]).filter((a) => a.score !== null && a.score < 1)
  .map((a) => `${c.id}: ${a.id} (${a.score}) ${a.displayValue ?? ''}`));
if (lost.length) console.log(`Audits that lost points in the last run:\n  ${lost.join('\n  ')}`);

// One engine's first visit on a phone's network (WORDSLICE_WEB_ENGINE, as the
// browser tests take it), printed as one line of JSON for fast3g.mjs. The
// page and its service worker share one link of Fast 3G (1.6 Mbit/s down,
// 150 ms round trip; the counting proxy of tests/web/proxy.mjs), on a phone's
// screen (390 × 844 CSS pixels at a pixel ratio of 3, touch), in a fresh
// profile. For each `--site DIR`: the time from navigation to the first
// drawn frame (the language window, where the player can tap) and the bytes
// that came before it; then, tapping on at once (English, the title, play,
// level 1), the time and bytes to level 1's board with its pictures shown;
// then, with the link's limits taken away, the bytes the whole visit moves
// until the service worker keeps the site, against the site's own size (each
// file once, as the copy this engine takes).
import fs from 'node:fs';
import path from 'node:path';
import {engine, launchBrowser, newGamePage, nodes, scene, serveSite,
        tapNode} from '../../tests/web/browser.mjs';
import {progressOf, settled} from '../../tests/web/play.mjs';
import {countingProxy} from '../../tests/web/proxy.mjs';

const sites = process.argv.flatMap((a, i) => (process.argv[i - 1] === '--site' ? [a] : []));
const fast3g = {bytesPerSecond: 1.6e6 / 8, roundTripMs: 150};
// A visit that takes longer is given up, and told as such.
const patience = Number(process.argv[process.argv.indexOf('--patience') + 1] || 300) * 1000;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
// Polls `fn` in the page until it holds: a visit over a slow link can take
// longer than a driver's one call may.
async function until(page, fn, what, timeout = patience) {
  for (const end = Date.now() + timeout; !(await page.evaluate(fn).catch(() => false));) {
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(100);
  }
}

// The site's size as this engine gets it: each file the service worker
// lists, and the worker, as its brotli or gzip copy where the engine takes it.
function siteBytes(dir, encodings) {
  const worker = fs.readFileSync(path.join(dir, 'sw.js'), 'utf8');
  const files = [...(/^const FILES = \[(.*)\];$/m.exec(worker)[1]).matchAll(/'([^']+)'/g)]
    .map((m) => m[1]).concat('sw.js');
  const takes = (e) => new RegExp(`(^|[ ,])${e}($|[ ,;])`).test(encodings);
  return files.reduce((sum, file) => {
    const plain = path.join(dir, file);
    const copy = [takes('br') && `${plain}.br`, takes('gzip') && `${plain}.gz`]
      .find((c) => c && fs.existsSync(c));
    return sum + fs.statSync(copy || plain).size;
  }, 0);
}

// Taps on from wherever the game is to level 1's board, each control as soon
// as it stands still; resolves once the board is built (its progress line
// shows), when its tiles take taps.
async function toBoardAtOnce(page) {
  const english = (l) => l.find((n) => n.text === 'English' && n.path.startsWith('Canvas/WindowLang/'));
  const level = (l) => l.find((n) => n.text === 'level 1' &&
                                     n.path.startsWith('Canvas/LevelPanel/Levels/Content/'));
  for (const end = Date.now() + 300000; Date.now() < end;) {
    const list = await nodes(page);
    const {index} = await scene(page);
    if (index === 4 && progressOf(list)) return;
    const find = (index === 1 && english(list) && english) ||
                 (index === 2 && ((l) => l.find((n) => n.path === 'Canvas/Background'))) ||
                 (index === 3 && ((l) => l.find((n) => n.path === 'Canvas/Play'))) ||
                 (index === 4 && level(list) && level);
    if (find) {
      await tapNode(page, await settled(page, find, 'a control on the way to the board'),
                    {touch: true});
      await sleep(300);
    } else {
      await sleep(50);
    }
  }
  throw new Error('level 1\'s board did not open');
}

const browser = await launchBrowser();
const figures = [];
try {
  for (const dir of sites) {
    const server = await serveSite(dir);
    const proxy = await countingProxy(server.url, {link: fast3g});
    const page = await newGamePage(browser);
    try {
      // WebKit's MiniBrowser keeps a wider window: it stays at the tests' 540 × 960.
      let screen = '390 x 844';
      await page.setViewport({width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true,
                              isMobile: true}).catch(() => { screen = '540 x 960'; });
      const start = performance.now();
      await page.goto(`${proxy.url}?seed=1`, {waitUntil: 'load', timeout: patience});
      await until(page, () => !!(window.Module && Module.wordsliceReady), 'the page');
      await until(page, () => performance.getEntriesByName('wordslice-first-frame').length > 0,
                  'the first frame');
      const bytes = proxy.bytes;
      // From the navigation's start, as the page's own mark says.
      const mark = await page.evaluate(() =>
        performance.getEntriesByName('wordslice-first-frame', 'mark')[0].startTime);
      const firstFrame = {ms: mark, bytes};
      await toBoardAtOnce(page);
      const board = {ms: performance.now() - start, bytes: proxy.bytes};
      proxy.fast();
      await until(page, () => Module.wordsliceSiteKept, 'the site kept');
      await sleep(1000);  // the last answers end
      figures.push({dir, screen, firstFrame, board, visit: proxy.bytes,
                    siteBytes: siteBytes(dir, proxy.encodings), problems: page.problems});
    } catch (e) {
      figures.push({dir, failed: `${e.message} (${(proxy.bytes / 1048576).toFixed(2)} MiB came)`,
                    problems: page.problems});
    } finally {
      await page.closeContext();
      proxy.close();
      server.stop();
    }
  }
} finally {
  await browser.close();
}
console.log(JSON.stringify({engine, sites: figures}));

// The web build's figures in headless chromium on this machine: load to the
// first drawn frame (the 'wordslice-first-frame' mark from the navigation's
// start), first loads in a fresh profile and reloads from the service worker's
// cache; a board frame (Module.wordsliceMeasureFrames on level 1's board at
// 1080 × 1920: the draw list, its painting and the canvas's rasterising, which
// reading back a pixel after each frame forces); frames of play, the built-in
// player on that board with each frame painted where it changed; and the
// site's size, as served and gzipped.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import {byText, gameReady, launchBrowser, newGamePage, openGame, scene, serveSite, siteDir,
        waitForNodes} from '../../tests/web/browser.mjs';
import {tapUntil, toBoard} from '../../tests/web/play.mjs';

const option = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at > 0 ? Number(process.argv[at + 1]) : fallback;
};
const loads = option('--loads', 7);
const frames = option('--frames', 300);

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const percentile = (xs, p) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1,
                                                                     Math.floor(xs.length * p))];
const ms = (x) => `${x.toFixed(1)} ms`;
const firstFrame = (page) => page.evaluate(() =>
  performance.getEntriesByName('wordslice-first-frame', 'mark')[0]?.startTime);

const server = await serveSite();
const browser = await launchBrowser();
try {
  // First loads: each in a fresh context, nothing cached.
  const cold = [];
  const warm = [];
  for (let i = 0; i < loads; ++i) {
    const page = await newGamePage(browser);
    await openGame(page, `${server.url}?seed=1`);
    cold.push(await firstFrame(page));
    if (i === 0) await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await page.closeContext();
  }
  // Reloads of one page, served by the service worker.
  const page = await newGamePage(browser);
  await openGame(page, `${server.url}?seed=1`);
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  for (let i = 0; i < loads; ++i) {
    await page.reload({waitUntil: 'load'});
    await gameReady(page);
    warm.push(await firstFrame(page));
  }

  // The board of level 1 in English, then its frames.
  const english = (l) => byText(l, 'English', 'Canvas/WindowLang/');
  await waitForNodes(page, english, 'the language buttons');
  await tapUntil(page, english, async () => (await scene(page)).index > 1, 'English chosen');
  await toBoard(page);
  await new Promise((r) => setTimeout(r, 1500));  // the board's opening clips end
  await page.evaluate((n) => Module.wordsliceMeasureFrames(Math.min(n, 30)), frames);  // warm-up
  const times = await page.evaluate((n) => Module.wordsliceMeasureFrames(n), frames);
  const problems = page.problems;
  await page.closeContext();

  // Frames of play: the built-in player on level 1's board, each frame
  // painted only where it changed, as the page's loop paints it.
  const player = await newGamePage(browser);
  await openGame(player, `${server.url}?seed=1&autoplay=1`);
  await player.waitForFunction(() => {
    const tiles = Module.wordsliceNodes().filter((n) => n.path.startsWith('Canvas/Board/Tiles/'));
    return Module.wordsliceScene().index === 4 && tiles.length > 0;
  }, {timeout: 60000});
  await new Promise((r) => setTimeout(r, 1500));
  const played = await player.evaluate((n) => Module.wordsliceMeasureFrames(n, true), frames);
  problems.push(...player.problems);
  await player.closeContext();

  console.log(`Page load to the first drawn frame (${loads} loads, local server):`);
  console.log(`  first load, fresh profile   median ${ms(median(cold))}  ` +
              `(min ${ms(Math.min(...cold))}, max ${ms(Math.max(...cold))})`);
  console.log(`  reload, from the cache      median ${ms(median(warm))}  ` +
              `(min ${ms(Math.min(...warm))}, max ${ms(Math.max(...warm))})`);
  console.log(`Board frame, level 1 at 1080 x 1920 (${times.length} frames):`);
  console.log(`  median ${ms(median(times))}, 95th percentile ${ms(percentile(times, 0.95))}, ` +
              `mean ${ms(times.reduce((a, b) => a + b, 0) / times.length)}, ` +
              `max ${ms(Math.max(...times))} (${times.filter((t) => t > 4).length} over 4 ms)`);
  console.log(`Frames of play on the board, painted where they changed (${played.length}):`);
  console.log(`  median ${ms(median(played))}, 95th percentile ${ms(percentile(played, 0.95))}, ` +
              `max ${ms(Math.max(...played))} (${played.filter((t) => t > 4).length} over 4 ms)`);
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
  if (problems.length) console.log(`Console problems:\n  ${problems.join('\n  ')}`);
} finally {
  await browser.close();
  server.stop();
}

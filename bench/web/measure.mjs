// One engine's figures of the web build (WORDSLICE_WEB_ENGINE, as the browser
// tests take it), printed as one line of JSON for bench.mjs: load to the first
// drawn frame (the 'wordslice-first-frame' mark from the navigation's start),
// first loads in a fresh profile and reloads from the service worker's cache;
// a board frame (Module.wordsliceMeasureFrames on level 1's board at
// 1080 × 1920: the draw list, its painting and the canvas's rasterising, which
// reading back a pixel after each frame forces); and frames of play, the
// built-in player on that board with each frame painted where it changed; and
// the bytes a first visit moves, the service worker's precache included.
import {engine, gameReady, launchBrowser, newGamePage, openGame,
        serveSite} from '../../tests/web/browser.mjs';
import {toEnglishBoard} from '../../tests/web/play.mjs';
import {countingProxy} from '../../tests/web/proxy.mjs';

const option = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at > 0 ? Number(process.argv[at + 1]) : fallback;
};
const loads = option('--loads', 7);
const frames = option('--frames', 300);

const firstFrame = (page) => page.evaluate(() =>
  performance.getEntriesByName('wordslice-first-frame', 'mark')[0]?.startTime);

const server = await serveSite();
const browser = await launchBrowser();
try {
  // A first visit through the counting proxy: the page to its first frame,
  // then on to level 1's board, and the service worker keeping the rest of
  // the site once that level plays.
  const proxy = await countingProxy(server.url);
  const visit = await newGamePage(browser);
  await openGame(visit, `${proxy.url}?seed=1`);
  const toFirstFrame = proxy.bytes;
  await toEnglishBoard(visit);
  await visit.waitForFunction(() => Module.wordsliceSiteKept, {timeout: 60000});
  const firstVisit = proxy.bytes;
  const visitProblems = visit.problems;
  await visit.closeContext();
  proxy.close();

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
  await toEnglishBoard(page);
  await new Promise((r) => setTimeout(r, 1500));  // the board's opening clips end
  await page.evaluate((n) => Module.wordsliceMeasureFrames(Math.min(n, 30)), frames);  // warm-up
  const times = await page.evaluate((n) => Module.wordsliceMeasureFrames(n), frames);
  const problems = [...visitProblems, ...page.problems];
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

  console.log(JSON.stringify({engine, cold, warm, times, played, toFirstFrame, firstVisit,
                                problems}));
} finally {
  await browser.close();
  server.stop();
}

// The web build's figures in headless chromium on this machine: load to the
// first drawn frame (the 'wordslice-first-frame' mark from the navigation's
// start), first loads in a fresh profile and reloads from the service worker's
// cache; a board frame (Module.wordsliceMeasureFrames on level 1's board at
// 1080 × 1920: the draw list, its painting and the canvas's rasterising, which
// reading back a pixel after each frame forces); frames of play, the built-in
// player on that board with each frame painted where it changed; the bytes a
// first visit moves, the service worker's precache included; and the site's
// size by kind of file, plain and as its brotli and gzip copies.
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';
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

// A proxy in front of the site's server that counts the bytes it sends.
async function countingProxy(target) {
  const {port} = new URL(target);
  const counted = {bytes: 0};
  const sockets = new Set();
  const proxy = net.createServer((client) => {
    const upstream = net.connect(Number(port), '127.0.0.1');
    sockets.add(client).add(upstream);
    client.pipe(upstream);
    upstream.on('data', (chunk) => {
      counted.bytes += chunk.length;
    });
    upstream.pipe(client);
    for (const end of [client, upstream]) {
      end.on('error', () => {
        client.destroy();
        upstream.destroy();
      });
    }
  });
  await new Promise((resolve) => proxy.listen(0, '127.0.0.1', resolve));
  counted.url = `http://127.0.0.1:${proxy.address().port}/`;
  counted.close = () => {
    proxy.close();
    for (const socket of sockets) socket.destroy();
  };
  return counted;
}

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

const server = await serveSite();
const browser = await launchBrowser();
try {
  // A first visit through the counting proxy: the page to its first frame,
  // then the service worker's precache.
  const proxy = await countingProxy(server.url);
  const visit = await newGamePage(browser);
  await openGame(visit, `${proxy.url}?seed=1`);
  const toFirstFrame = proxy.bytes;
  await visit.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  await new Promise((r) => setTimeout(r, 2000));  // the precache's last responses
  const firstVisit = proxy.bytes;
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
  const english = (l) => byText(l, 'English', 'Canvas/WindowLang/');
  await waitForNodes(page, english, 'the language buttons');
  await tapUntil(page, english, async () => (await scene(page)).index > 1, 'English chosen');
  await toBoard(page);
  await new Promise((r) => setTimeout(r, 1500));  // the board's opening clips end
  await page.evaluate((n) => Module.wordsliceMeasureFrames(Math.min(n, 30)), frames);  // warm-up
  const times = await page.evaluate((n) => Module.wordsliceMeasureFrames(n), frames);
  const problems = [...visit.problems, ...page.problems];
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
  const mib = (bytes) => `${(bytes / 1048576).toFixed(2)} MiB`;
  console.log(`First visit through serve-web: ${mib(toFirstFrame)} to the first frame, ` +
              `${mib(firstVisit)} with the service worker's precache`);
  console.log('Site size (KiB): plain, brotli, gzip');
  const kib = (bytes) => (bytes / 1024).toFixed(0).padStart(7);
  const total = {plain: 0, br: 0, gzip: 0};
  for (const [kind, sum] of siteSizes()) {
    console.log(`  ${kind.padEnd(20)} ${kib(sum.plain)} ${kib(sum.br)} ${kib(sum.gzip)}`);
    for (const key of Object.keys(total)) total[key] += sum[key];
  }
  console.log(`  ${'together'.padEnd(20)} ${kib(total.plain)} ${kib(total.br)} ${kib(total.gzip)}`);
  if (problems.length) console.log(`Console problems:\n  ${problems.join('\n  ')}`);
} finally {
  await browser.close();
  server.stop();
}

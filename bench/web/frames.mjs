// What a player feels in a browser (chromium by default, WORDSLICE_WEB_ENGINE
// as the browser tests take it), at 540 × 960 CSS pixels and a pixel ratio of
// 2, so a 1080 × 1920 canvas: every frame the page's loop runs is timed from
// the start of its animation frame's work to its pixels being in the canvas
// (its call of the engine's frame, then a pixel read back, which makes the
// canvas rasterise what was drawn), for
// - a level opened from the list by a tap, until the board rests, its
//   pictures not decoded before (each opening in a fresh page): the longest
//   frame of each opening, their median and maximum, and the parts of the
//   longest of all (the world's frame, the painting, the rasterising), where
//   the page tells them;
// - a tile tapped, with its animation, and tapped again;
// both also as p50, p95 and the longest of all their frames.
// Target: no frame of a level opening over 16 ms.
// Usage: node bench/web/frames.mjs [--openings N] [--taps N] [--slower R] [--each]
//   --slower R  chromium's processor slowed R times (a loaded phone)
//   --each      every opening's frames, one line each
//   WORDSLICE_WEB_SITE=DIR measures a site built there (an older build, say).
import {byText, engine, launchBrowser, newGamePage, nodes, openGame, scene, serveSite, tapNode,
        waitForNodes} from '../../tests/web/browser.mjs';
import {settled, tapUntil} from '../../tests/web/play.mjs';
import {values} from './engines.mjs';

const openingCount = Number(values('--openings')[0] ?? 10);
const taps = Number(values('--taps')[0] ?? 20);
const slower = Number(values('--slower')[0] ?? 1);
const each = process.argv.includes('--each');
if (slower !== 1 && engine !== 'chromium') throw new Error('--slower needs chromium');

// From now on every frame of the page's loop is timed, into window.frameTimes:
// {ms, world, paint}, the last two as the page tells them (an older build
// does not: null).
const timeFrames = (page) => page.evaluate(() => {
  window.frameTimes = [];
  if (window.frameTimed) return;
  window.frameTimed = true;
  const frame = Module._wsFrame;
  const context = document.querySelector('#canvas').getContext('2d');
  const part = (f) => (f ? f() : null);
  Module._wsFrame = function() {
    const start = performance.now();
    const next = frame();
    context.getImageData(0, 0, 1, 1);
    window.frameTimes.push({ms: performance.now() - start, world: part(Module._wsFrameWorldMillis),
                            paint: part(Module._wsFramePaintMillis)});
    return next;
  };
});
// The frames timed since timeFrames, once the loop has rested for a while.
const framesUntilRest = async (page) => {
  let resting = 0;
  for (const end = Date.now() + 20000; resting < 5 && Date.now() < end;) {
    await new Promise((r) => setTimeout(r, 100));
    resting = (await page.evaluate(() => Module.wordsliceRest().resting)) ? resting + 1 : 0;
  }
  return page.evaluate(() => window.frameTimes);
};

const levelButton = (list) => list.find((n) => n.text === 'level 1' &&
                                              n.path.startsWith('Canvas/LevelPanel/Levels/Content/'));
// From the language choice to the level list, English chosen.
async function toLevelList(page) {
  const english = (l) => byText(l, 'English', 'Canvas/WindowLang/');
  await waitForNodes(page, english, 'the language buttons');
  await tapUntil(page, english, async () => (await scene(page)).index > 1, 'English chosen');
  for (const end = Date.now() + 60000; Date.now() < end;) {
    const list = await nodes(page);
    if (levelButton(list)) return settled(page, levelButton, 'the first level\'s button');
    const play = list.find((n) => n.path === 'Canvas/Play');
    const background = list.find((n) => n.path === 'Canvas/Background');
    const {index} = await scene(page);
    const playIn = (l) => l.find((n) => n.path === 'Canvas/Play');
    if (index === 3 && play) await tapNode(page, await settled(page, playIn, 'play'));
    else if (index === 2 && background) await tapNode(page, background);
    await new Promise((r) => setTimeout(r, 300));
  }
  throw new Error('the level list did not show');
}

const server = await serveSite();
const browser = await launchBrowser();
const openings = [];  // each opening's frames
const tapping = [];
const problems = [];
try {
  for (let i = 0; i < openingCount; ++i) {
    const page = await newGamePage(browser, {touch: false});
    await openGame(page, `${server.url}?seed=1&no-ads=1`);
    const button = await toLevelList(page);
    await new Promise((r) => setTimeout(r, 500));
    if (slower !== 1) await page.emulateCPUThrottling(slower);
    await timeFrames(page);
    await tapNode(page, button);
    openings.push(await framesUntilRest(page));
    if (slower !== 1) await page.emulateCPUThrottling(null);
    if (i === openingCount - 1) {
      // The rules window closed, then tiles tapped on the board.
      const ok = (await nodes(page)).find((n) => n.path === 'Canvas/Board/RulesWindow/Dialog/Ok');
      if (ok) await tapNode(page, ok);
      await new Promise((r) => setTimeout(r, 1000));
      for (let t = 0; t < taps; ++t) {
        const list = await nodes(page);
        const grid = list.find((n) => n.path === 'Canvas/Board/Tiles');
        const tile = list.find((n) => n.text && n.path.startsWith('Canvas/Board/Tiles/') &&
                                      n.y >= grid.y && n.y + n.h <= grid.y + grid.h * 0.8);
        await timeFrames(page);
        await tapNode(page, tile);
        tapping.push(...await framesUntilRest(page));
      }
    }
    problems.push(...page.problems);
    await page.closeContext();
  }
} finally {
  await browser.close();
  server.stop();
}

const ms = (frames) => frames.map((f) => f.ms);
const opening = openings.flatMap(ms);
const longest = openings.map((frames) => Math.max(0, ...ms(frames)));
const quantile = (xs, q) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? s[Math.min(s.length - 1, Math.ceil(q * s.length) - 1)] : 0;
};
const line = (what, xs) => console.log(
  `  ${what.padEnd(36)} p50 ${quantile(xs, 0.5).toFixed(2)} ms, p95 ${quantile(xs, 0.95).toFixed(2)} ms, ` +
  `max ${Math.max(0, ...xs).toFixed(2)} ms (${xs.length} frames)`);
const round = (x) => (x === null ? '?' : x.toFixed(1));
console.log(`Frames in ${engine} at 1080 x 1920, from their work's start to their pixels` +
            `${slower !== 1 ? `, the processor ${slower}x slower` : ''}:`);
console.log(`  a level opened, its longest frame    median ${quantile(longest, 0.5).toFixed(2)} ms, ` +
            `max ${Math.max(0, ...longest).toFixed(2)} ms (${openingCount} openings: ` +
            `${longest.map((x) => x.toFixed(1)).join(', ')})`);
const worst = openings.flat().reduce((a, f) => (f.ms > a.ms ? f : a), {ms: 0, world: null, paint: null});
if (worst.world !== null) {
  console.log(`    the longest: world ${round(worst.world)} ms, painting ${round(worst.paint)} ms, ` +
              `rasterising and the rest ${round(worst.ms - worst.world - worst.paint)} ms`);
}
line(`a level opened (${openingCount} times)`, opening);
line(`a tile tapped (${taps} times)`, ms(tapping));
if (each) {
  openings.forEach((frames, i) => console.log(`  opening ${i + 1}: ` + frames.map(
      (f) => (f.world === null ? round(f.ms) : `${round(f.ms)}(${round(f.world)}+${round(f.paint)})`))
      .join(' ')));
}
for (const p of problems) console.log(`  problem: ${p}`);

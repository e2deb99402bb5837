// What a player feels in a browser (chromium by default, WORDSLICE_WEB_ENGINE
// as the browser tests take it), at 540 × 960 CSS pixels and a pixel ratio of
// 2, so a 1080 × 1920 canvas: every frame the page's loop runs is timed from
// the start of its animation frame's work to its pixels being in the canvas
// (its call of the engine's frame, then a pixel read back, which makes the
// canvas rasterise what was drawn), as p50, p95 and the longest frame, for
// - a level opened from the list by a tap, until the board rests, its
//   pictures not decoded before (each opening in a fresh page);
// - a tile tapped, with its animation, and tapped again.
// Target: no frame of a level opening over 16 ms.
// Usage: node bench/web/frames.mjs [--openings N] [--taps N]   (needs the built site)
import {byText, launchBrowser, newGamePage, nodes, openGame, scene, serveSite, tapNode,
        waitForNodes} from '../../tests/web/browser.mjs';
import {settled, tapUntil} from '../../tests/web/play.mjs';
import {values} from './engines.mjs';

const openings = Number(values('--openings')[0] ?? 5);
const taps = Number(values('--taps')[0] ?? 20);

// From now on every frame of the page's loop is timed, into window.frameTimes.
const timeFrames = (page) => page.evaluate(() => {
  window.frameTimes = [];
  if (window.frameTimed) return;
  window.frameTimed = true;
  const frame = Module._wsFrame;
  const context = document.querySelector('#canvas').getContext('2d');
  Module._wsFrame = function() {
    const start = performance.now();
    const next = frame();
    context.getImageData(0, 0, 1, 1);
    window.frameTimes.push(performance.now() - start);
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
const opening = [];
const tapping = [];
const problems = [];
try {
  for (let i = 0; i < openings; ++i) {
    const page = await newGamePage(browser, {touch: false});
    await openGame(page, `${server.url}?seed=1&no-ads=1`);
    const button = await toLevelList(page);
    await new Promise((r) => setTimeout(r, 500));
    await timeFrames(page);
    await tapNode(page, button);
    opening.push(...await framesUntilRest(page));
    if (i === openings - 1) {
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

const quantile = (xs, q) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? s[Math.min(s.length - 1, Math.ceil(q * s.length) - 1)] : 0;
};
const line = (what, xs) => console.log(
  `  ${what.padEnd(36)} p50 ${quantile(xs, 0.5).toFixed(2)} ms, p95 ${quantile(xs, 0.95).toFixed(2)} ms, ` +
  `max ${Math.max(0, ...xs).toFixed(2)} ms (${xs.length} frames)`);
console.log('Frames in the page at 1080 x 1920, from their work\'s start to their pixels:');
line(`a level opened (${openings} times)`, opening);
line(`a tile tapped (${taps} times)`, tapping);
for (const p of problems) console.log(`  problem: ${p}`);

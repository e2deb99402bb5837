// An idle tab rests: on level 1's board with nothing moving and nothing due,
// the page asks the browser for no animation frame and no timer and runs no
// frame of the game; a tap after the rest is answered at once, on the canvas
// too, and so is a resize.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {browser, byText, newGamePage, nodes, openGame, scene, server, tapNode, useSiteAndBrowser,
        waitForNodes} from './browser.mjs';
import {tapUntil, toBoard} from './play.mjs';

useSiteAndBrowser();

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// From now on, what the site's scripts ask the browser to run later (not the
// driver's: WebKit's sets a timer in the page for each script it runs).
const countWakes = () => {
  const counted = window.wordsliceWakesCounted = {frames: 0, timers: 0};
  for (const [name, key] of [['requestAnimationFrame', 'frames'], ['setTimeout', 'timers'],
                             ['setInterval', 'timers']]) {
    const original = window[name];
    window[name] = (...args) => {
      if (String(new Error().stack).includes(location.origin)) counted[key] += 1;
      return original.apply(window, args);
    };
  }
  return true;
};

// The canvas's pixel under the middle of a node, as [r, g, b].
const pixelAt = (page, node) => page.evaluate(({x, y, w, h}) => {
  const canvas = Module.canvas;
  const scale = canvas.width / canvas.getBoundingClientRect().width;
  const data = canvas.getContext('2d').getImageData(Math.round((x + w / 2) * scale),
                                                    Math.round((y + h / 2) * scale), 1, 1).data;
  return [data[0], data[1], data[2]];
}, node);

test('the idle board rests, and a tap or a resize wakes it', async () => {
  const page = await newGamePage(browser);
  try {
    await openGame(page, `${server.url}?seed=3`);
    const english = (l) => byText(l, 'English', 'Canvas/WindowLang/');
    await waitForNodes(page, english, 'the language buttons');
    await tapUntil(page, english, async () => (await scene(page)).index > 1, 'English chosen');
    await toBoard(page);
    // The board's clips end, and the game's last deadline on it passes (the
    // video button comes a while after the video has loaded).
    await page.waitForFunction(() => {
      const rest = Module.wordsliceRest();
      return rest.resting && rest.deadline === null;
    }, {timeout: 40000});
    const frames = await page.evaluate(() => Module.wordsliceFramesRun());

    await page.evaluate(countWakes);
    await sleep(1500);
    const counted = await page.evaluate(() => window.wordsliceWakesCounted);
    assert.deepEqual(counted, {frames: 0, timers: 0}, 'nothing asked for while idle');
    assert.equal(await page.evaluate(() => Module.wordsliceFramesRun()), frames,
                 'no frame of the game while idle');

    const list = await nodes(page);
    const tile = list.find((n) => n.text && n.path.startsWith('Canvas/Board/Tiles/'));
    const before = await pixelAt(page, tile);
    await tapNode(page, tile);
    await waitForNodes(page, (l) => l.find((n) => n.path === 'Canvas/Board/WordField/Text' &&
                                                  n.text === tile.text),
                       `"${tile.text}" in the word field`, 2000);
    await sleep(500);  // the tile's clip plays out
    assert.notDeepEqual(await pixelAt(page, tile), before, 'the tapped tile is drawn anew');

    // Resting again, a smaller window gets a backing store of its size.
    await page.waitForFunction(() => Module.wordsliceRest().resting, {timeout: 10000});
    await page.setViewport({width: 540, height: 800, deviceScaleFactor: 2, hasTouch: true,
                            isMobile: false});
    const fits = () => {
      const c = Module.canvas;
      return c.width === Math.round(c.getBoundingClientRect().width * devicePixelRatio) &&
             c.width < 1080;
    };
    await page.waitForFunction(fits, {timeout: 5000});
    assert.deepEqual(page.problems, [], 'the console shows no error');
  } finally {
    await page.closeContext();
  }
});

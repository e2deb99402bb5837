// The page's screen: the canvas fills a tall phone's portrait screen with the
// scenes held to its edges, a phone held sideways is asked to turn upright,
// and without a back key the level list has a control, a finger's size, back
// to the menu. Where the engine's driver cannot do a part, the test says why
// and leaves out that part alone.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';
import {browser, byText, engine, lacks, newGamePage, nodes, openGame, scene, server,
        useSiteAndBrowser, waitForNodes} from './browser.mjs';
import {screenshot, settled, tapUntil} from './play.mjs';

useSiteAndBrowser();

const noProblems = (page) => assert.deepEqual(page.problems, [], 'the console shows no error');
const can = (t, what) => {
  if (lacks(what)) t.diagnostic(`left out: ${lacks(what)}`);
  return !lacks(what);
};
const near = (actual, expected, what) =>
  assert.ok(Math.abs(actual - expected) <= 1.5, `${what}: ${actual}, not ${expected}`);
const at = (list, path) => list.find((n) => n.path === path);

// A first start through the language choice to the menu.
async function toMenu(page) {
  await openGame(page, `${server.url}?seed=3`);
  const english = (l) => byText(l, 'English', 'Canvas/WindowLang/');
  await tapUntil(page, english, async () => (await scene(page)).index > 1, 'English chosen');
  const background = (l) => at(l, 'Canvas/Background');
  if ((await scene(page)).index !== 3) {
    await tapUntil(page, background, async () => (await scene(page)).index === 3, 'the menu');
  }
  return settled(page, (l) => at(l, 'Canvas/Play'), 'the menu');
}

const canvasBox = (page) => page.$eval('#canvas', (c) => {
  const r = c.getBoundingClientRect();
  return [r.left, r.top, r.width, r.height];
});

describe('the screen', () => {
  test('a tall phone is filled, with the title at the top and the small controls at the bottom',
       async () => {
    const page = await newGamePage(browser);
    try {
      // 19.5:9, as wide as WebKit's window can be made on its display.
      await page.setViewport({width: 450, height: 975, deviceScaleFactor: 2, hasTouch: true});
      await toMenu(page);
      assert.deepEqual(await canvasBox(page), [0, 0, 450, 975], 'no bars on a 19.5:9 screen');
      await new Promise((r) => setTimeout(r, 700));
      const list = await nodes(page);
      const css = 450 / 1080;
      near(at(list, 'Canvas/Background').h, 975, 'the background');
      // Built 120 canvas pixels under the top of a 9:16 canvas and 85 above its bottom.
      near(at(list, 'Canvas/Title').y, 120 * css, 'the title from the top');
      const sound = at(list, 'Canvas/Sound');
      near(975 - (sound.y + sound.h), 85 * css, 'the sound switch from the bottom');
      await screenshot(page, 'web-phone-19.5x9.png');
      noProblems(page);
    } finally {
      await page.closeContext();
    }
  });

  test('a phone held sideways is asked to turn upright, and plays on when it is', async (t) => {
    // Only chromium's driver emulates a phone's coarse pointer.
    if (engine !== 'chromium') {
      t.diagnostic('left out: only chromium emulates a touch screen\'s coarse pointer');
      return;
    }
    const page = await newGamePage(browser);
    try {
      await page.setViewport({width: 390, height: 844, deviceScaleFactor: 2, hasTouch: true,
                              isMobile: true});
      await toMenu(page);
      await page.setViewport({width: 844, height: 390, deviceScaleFactor: 2, hasTouch: true,
                              isMobile: true, isLandscape: true});
      const notice = await waitForNodes(
        page, (l) => byText(l, 'Turn your phone upright to play', 'Canvas/TurnUpright/'),
        'the notice');
      assert.ok(notice.h > 0);
      await screenshot(page, 'web-landscape-phone.png');
      await page.setViewport({width: 390, height: 844, deviceScaleFactor: 2, hasTouch: true,
                              isMobile: true});
      await waitForNodes(page, (l) => !at(l, 'Canvas/TurnUpright') && at(l, 'Canvas/Play'),
                         'the menu again');
      noProblems(page);
    } finally {
      await page.closeContext();
    }
  });

  test('a desktop screen shows the portrait game between bars', async () => {
    const page = await newGamePage(browser, {touch: false});
    try {
      await page.setViewport({width: 1024, height: 768, deviceScaleFactor: 1});
      await toMenu(page);
      assert.deepEqual(await canvasBox(page), [296, 0, 432, 768]);
      assert.equal(at(await nodes(page), 'Canvas/TurnUpright'), undefined, 'no notice');
      noProblems(page);
    } finally {
      await page.closeContext();
    }
  });

  test('the level list goes back to the menu by a tap beside its back control', async (t) => {
    const page = await newGamePage(browser);
    try {
      const play = await toMenu(page);  // 540 × 960
      await tapUntil(page, () => play, async () => (await scene(page)).index === 4, 'the game');
      const back = await settled(page, (l) => at(l, 'Canvas/LevelPanel/Back'), 'the back control');
      // Drawn smaller than 44 × 44 CSS pixels on a screen 360 wide (132 canvas
      // pixels), it takes taps in that much: a tap just under its drawing, by
      // touch where the engine can.
      const box = await canvasBox(page);
      const css = box[2] / 1080;
      assert.ok(back.h < 132 * css, `drawn ${back.w} × ${back.h}`);
      const x = box[0] + back.x + back.w / 2;
      const y = box[1] + back.y + back.h / 2 + 63 * css;
      if (can(t, 'touch')) {
        await page.touchscreen.touchStart(x, y);
        await new Promise((r) => setTimeout(r, 40));
        await page.touchscreen.touchEnd();
      } else {
        await page.mouse.click(x, y, {delay: 40});
      }
      await waitForNodes(page, (l, s) => s.index === 3 && at(l, 'Canvas/Play'), 'the menu');
      noProblems(page);
    } finally {
      await page.closeContext();
    }
  });
});

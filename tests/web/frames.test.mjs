// The page spreads the work of a screen full of new labels and pictures over
// several frames, leaving out of a frame what it had no time for, and paints
// a picture that arrives where it is drawn: once the page rests after a level
// opens, nothing may be missing, so its canvas is the one a whole repaint
// gives.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {browser, byText, engine, newGamePage, openGame, scene, server,
        useSiteAndBrowser} from './browser.mjs';
import {tapUntil, toBoard} from './play.mjs';

useSiteAndBrowser();

// Until the page's loop has rested for half a second.
async function rest(page) {
  for (let resting = 0; resting < 5;) {
    await new Promise((r) => setTimeout(r, 100));
    resting = (await page.evaluate(() => Module.wordsliceRest().resting)) ? resting + 1 : 0;
  }
}

test('a level opened shows every label and picture once the page rests, painted where they came', async () => {
  const page = await newGamePage(browser, {touch: false});
  try {
    await openGame(page, `${server.url}?seed=1&no-ads=1`);
    const english = (l) => byText(l, 'English', 'Canvas/WindowLang/');
    await tapUntil(page, english, async () => (await scene(page)).index > 1, 'English chosen');
    const repaints = await page.evaluate(() => Module.wordsliceRepaints());
    if (engine === 'chromium') await page.emulateCPUThrottling(20);
    await toBoard(page);
    if (engine === 'chromium') await page.emulateCPUThrottling(null);
    await rest(page);
    // The previews and the board's pictures arrive one by one: each is painted
    // where it is drawn, never with the whole canvas.
    assert.equal(await page.evaluate(() => Module.wordsliceRepaints()), repaints,
                 'the whole canvas was painted again on the way to the board');
    await page.evaluate(() => {
      const canvas = document.querySelector('#canvas');
      window.restingPixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      Module._wsResized();  // the whole canvas painted again
    });
    await rest(page);
    const differing = await page.evaluate(() => {
      const canvas = document.querySelector('#canvas');
      const now = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      const before = window.restingPixels;
      let n = 0;
      for (let i = 0; i < now.length; i += 4) {
        if (Math.abs(now[i] - before[i]) > 8 || Math.abs(now[i + 1] - before[i + 1]) > 8 ||
            Math.abs(now[i + 2] - before[i + 2]) > 8) ++n;
      }
      return n;
    });
    // A label or a picture left out would be thousands of pixels.
    assert.ok(differing < 200, `${differing} pixels differ from the canvas painted whole`);
    assert.deepEqual(page.problems, [], 'the console shows no error');
  } finally {
    await page.closeContext();
  }
});

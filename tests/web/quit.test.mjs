// The back key on the menu quits the game: on the web it leaves the page for
// the one before it, and where the game is the first page of its tab (as a
// start from the home screen always is) there is none, so the game stays on
// the menu and plays on.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';
import {browser, byText, gameReady, lacks, newGamePage, openGame, scene, server, useSiteAndBrowser,
        waitForNodes} from './browser.mjs';
import {tapUntil} from './play.mjs';

useSiteAndBrowser();

const play = (l) => byText(l, 'PLAY', 'Canvas/Play');
const menu = () => `${server.url}?scene=3&no-ads=1`;
const onMenu = (page) => waitForNodes(page, (l, s) => s.index === 3 && play(l), 'the menu');

describe('the back key on the menu', () => {
  test('keeps the game playing where the tab has no page before it', async (t) => {
    if (lacks('firstPage')) {
      t.skip(lacks('firstPage'));
      return;
    }
    const opener = await newGamePage(browser);
    try {
      await opener.goto(`${server.url}icons/icon.svg`, {waitUntil: 'load'});
      const page = await newGamePage(browser, {opener, url: menu()});
      await gameReady(page);
      await onMenu(page);
      assert.equal(await page.evaluate(() => history.length), 1, 'the tab\'s first page');
      const opened = page.url();
      await page.keyboard.press('Escape');
      await new Promise((r) => setTimeout(r, 1000));
      assert.equal(page.url(), opened, 'the page stays');
      assert.equal((await scene(page)).index, 3, 'on the menu');
      // The game still answers a tap: PLAY opens the game scene.
      await tapUntil(page, play, async () => (await scene(page)).index === 4, 'PLAY after the back key');
      // A scene started with no save file logs that it found none, as on desktop.
      assert.deepEqual(page.problems.filter((p) => !p.startsWith('console.error')), []);
    } finally {
      await opener.closeContext();
    }
  });

  test('leaves the page for the one before it', async () => {
    const page = await newGamePage(browser);
    try {
      const earlier = `${server.url}icons/icon.svg`;
      await page.goto(earlier, {waitUntil: 'load'});
      await openGame(page, menu());
      await onMenu(page);
      await page.keyboard.press('Escape');
      for (const end = Date.now() + 10000; Date.now() < end && page.url() !== earlier;) {
        await new Promise((r) => setTimeout(r, 100));
        await page.evaluate(() => true).catch(() => {});  // the adapter learns the address so
      }
      assert.equal(page.url(), earlier);
    } finally {
      await page.closeContext();
    }
  });
});

// Each level's folder is a file of the site, fetched when the level is about
// to be played: while its file is held back on the way (through the proxy),
// the board waits behind its please-wait panel, then builds and plays once
// the file is there.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';
import {browser, newGamePage, nodes, openGame, server, useSiteAndBrowser,
        waitForNodes} from './browser.mjs';
import {levelWords, progressOf, spellAWord, toEnglishBoard} from './play.mjs';
import {countingProxy} from './proxy.mjs';

let proxy;
useSiteAndBrowser(async () => {
  proxy = await countingProxy(server.url);
  return () => proxy.close();
});

const pleaseWait = (list) => list.find((n) => n.path === 'Canvas/Board/PleaseWait/Text' &&
                                             n.text === 'please wait...');
const tiles = (list) => list.filter((n) => n.path.startsWith('Canvas/Board/Tiles/scroll/'));

describe('a level whose files have not arrived', () => {
  test('shows the please-wait panel until they come, then plays', async () => {
    const page = await newGamePage(browser);
    try {
      proxy.hold('/levels/level_0.pack');
      await openGame(page, `${proxy.url}?seed=3`);
      assert.ok(!proxy.requests.includes('GET /levels/level_0.pack'),
                'the first frame needs no level file');
      const board = toEnglishBoard(page);  // taps on to level 1, and waits for its board
      board.catch(() => {});
      await waitForNodes(page, pleaseWait, 'the please-wait panel', 60000);
      await new Promise((r) => setTimeout(r, 1500));
      const waiting = await nodes(page);
      assert.ok(pleaseWait(waiting), 'the panel stays while the file is on its way');
      assert.deepEqual(tiles(waiting), [], 'no tile before the level\'s files are there');
      assert.equal(progressOf(waiting), null, 'the board is not built');
      assert.ok(proxy.requests.includes('GET /levels/level_0.pack'), 'the level file is asked for');

      proxy.release();
      await board;
      const shown = await nodes(page);
      assert.ok(!pleaseWait(shown), 'the panel goes once the board is built');
      assert.equal(progressOf(shown).of, 20);
      await spellAWord(page, levelWords('e:'));
      assert.deepEqual(page.problems, [], 'the console shows no error');
    } finally {
      proxy.release();
      await page.closeContext();
    }
  });
});

// Two tabs of the site with one storage: the first plays, the second waits
// and offers to play here; taking over hands the game across with every
// found word, and the tab that handed over stores nothing more.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';
import {browser, gameReady, newGamePage, nodes, scene, server, useSiteAndBrowser,
        waitForNodes} from './browser.mjs';
import {levelWords, progressOf, screenshot, spellAWord, toBoard, toEnglishBoard} from './play.mjs';

useSiteAndBrowser();

// The panel the page shows over the game while another tab plays.
const panel = (page) => page.evaluate(() => {
  const root = document.getElementById('tabs');
  if (!root || root.style.display === 'none') return null;
  const button = root.querySelector('button');
  return {says: root.querySelector('p').textContent, button: button.hidden ? null : button.textContent};
});
const playHere = (page) => page.evaluate(() => document.querySelector('#tabs button').click());
const waitForPanel = async (page, says, what) => {
  for (const end = Date.now() + 20000; Date.now() < end;) {
    const shown = await panel(page);
    if (shown && says.test(shown.says)) return shown;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`no panel: ${what} (${JSON.stringify(await panel(page))})`);
};
// A tab brought to the front, once it has drawn again.
const toFront = async (page) => {
  await page.bringToFront();
  await new Promise((r) => setTimeout(r, 1000));
};
const found = async (page) => progressOf(await nodes(page)).found;
// Spells a word of level 1 that no tab has found yet.
const spelt = [];
const spellANewWord = async (page) => {
  spelt.push(await spellAWord(page, levelWords('e:').filter((w) => !spelt.includes(w))));
};

describe('a second tab', () => {
  let first;
  let second;
  before(async () => {
    first = await newGamePage(browser);
  });
  after(async () => {
    await first.closeContext();
  });

  test('waits while the first plays, and offers to play here', async () => {
    await first.goto(`${server.url}?seed=3`, {waitUntil: 'load'});
    await gameReady(first);
    await toEnglishBoard(first);
    await spellANewWord(first);
    second = await newGamePage(browser, {beside: first});  // the tab in front now
    await second.goto(`${server.url}?seed=3`, {waitUntil: 'load'});
    const shown = await waitForPanel(second, /another tab/, 'the game plays elsewhere');
    assert.equal(shown.button, 'Play here');
    await screenshot(second, 'web-tabs.png', 300);
    assert.equal(await second.evaluate(() => typeof Module.wordsliceScene), 'undefined',
                 'the second tab runs no game');
    // The first plays on, unhindered.
    await toFront(first);
    await spellANewWord(first);
    assert.equal(await found(first), 2);
    assert.ok(!(await panel(first)), 'the playing tab shows no panel');
  });

  test('takes over with every word the first found, and the first stops saving', async () => {
    await toFront(second);
    await playHere(second);
    await gameReady(second);
    await toBoard(second);
    assert.equal(await found(second), 2, 'both words the first tab found');
    const shown = await waitForPanel(first, /no longer saves/, 'the first tab handed over');
    assert.equal(shown.button, 'Play here');
    const synced = await first.evaluate(() => Module.wordsliceSaveSynced);
    await spellANewWord(second);
    assert.equal(await found(second), 3);
    // What would wake the first tab or make it store comes to nothing: it
    // runs no frame and stores nothing, so the third word stays.
    const frames = await first.evaluate(() => Module.wordsliceFramesRun());
    await first.evaluate(() => {
      dispatchEvent(new Event('resize'));
      dispatchEvent(new Event('pagehide'));
    });
    await new Promise((r) => setTimeout(r, 500));
    assert.equal(await first.evaluate(() => Module.wordsliceFramesRun()), frames, 'no frame');
    assert.equal(await first.evaluate(() => Module.wordsliceSaveSynced), synced, 'no save');
  });

  test('plays here again from the tab that handed over, with the other\'s words', async () => {
    await toFront(first);
    // "Play here" in a tab that handed over reloads it, and takes over at
    // once: the game is ready again when a new document of the page is.
    await first.evaluate(() => { window.beforeTheReload = true; });
    await playHere(first);
    await first.waitForFunction(
        () => !window.beforeTheReload && typeof window.Module?.wordsliceNodes === 'function',
        {timeout: 60000});
    await waitForNodes(first, (l, s) => s.index > 1, 'the game past the language');
    await toBoard(first);
    assert.equal(await found(first), 3, 'the word found in the second tab');
    await waitForPanel(second, /no longer saves/, 'the second tab handed over');
    assert.ok((await scene(first)).index === 4);
    assert.deepEqual([...first.problems, ...second.problems], [], 'no error in either tab');
  });
});

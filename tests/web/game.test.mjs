// The web build in headless chromium: a first start, a word spelled by taps,
// the save kept across a reload, the built-in player, Russian, offline play,
// and no error in the console throughout.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';
import {byText, gameReady, launchBrowser, newGamePage, nodes, openGame, scene, serveSite, tapNode,
        waitForNodes} from './browser.mjs';
import {levelWords, progressOf, screenshot, spellAWord, tapUntil, toBoard} from './play.mjs';

let server;
let browser;
before(async () => {
  server = await serveSite();
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  server?.stop();
});

const english = (list) => byText(list, 'English', 'Canvas/WindowLang/');
const noProblems = (page) => assert.deepEqual(page.problems, [], 'the console shows no error');

describe('a first start in English', () => {
  let page;
  let word;
  before(async () => {
    page = await newGamePage(browser);
  });
  after(() => page.closeContext());

  test('shows the language window', async () => {
    await openGame(page, `${server.url}?seed=3`);
    await waitForNodes(page, english, 'the language buttons');
    assert.equal((await scene(page)).index, 1);
    for (const name of ['Français', 'Русский', 'Deutsch'])
      assert.ok(byText(await nodes(page), name, 'Canvas/WindowLang/'), name);
    const canvas = await page.$eval('#canvas', (c) => [c.width, c.height]);
    assert.deepEqual(canvas, [1080, 1920], 'the canvas at the full pixel ratio');
    await screenshot(page, 'web-language.png');
  });

  test('English is chosen by a tap at its button', async () => {
    await tapUntil(page, english, async () => (await scene(page)).index > 1, 'English chosen');
    await toMenu(page);
    await waitForNodes(page, (l) => byText(l, 'PLAY', 'Canvas/Play'), 'the English menu');
    await screenshot(page, 'web-menu.png');
  });

  test('level 1 opens and a word is spelled by tapping its tiles', async () => {
    const list = await toBoard(page);
    assert.equal(byText(list, 'level 1', 'Canvas/Board/TopBar/')?.text, 'level 1');
    assert.deepEqual(progressOf(list).found, 0);
    word = await spellAWord(page, levelWords('e:'));
    assert.equal(progressOf(await nodes(page)).found, 1);
    await screenshot(page, 'web-board.png');
  });

  test('after a reload the word is still solved', async () => {
    await page.reload({waitUntil: 'load'});
    await gameReady(page);
    assert.notEqual((await scene(page)).index, 1, 'the language is kept');
    const list = await toBoard(page);
    assert.equal(progressOf(list).found, 1, `"${word}" is still found`);
  });

  test('the console shows no error', () => noProblems(page));
});

async function toMenu(page) {
  const background = (l) => l.find((n) => n.path === 'Canvas/Background');
  if ((await scene(page)).index === 3) return;
  await tapUntil(page, background, async () => (await scene(page)).index === 3, 'the menu');
}

describe('the built-in player', () => {
  test('finishes level 1 with no error in the console', async () => {
    const page = await newGamePage(browser);
    try {
      await openGame(page, `${server.url}?autoplay=1&seed=7`);
      await waitForNodes(page, (l) => byText(l, 'level 2', 'Canvas/Board/TopBar/'),
                         'the board of level 2', 240000);
      noProblems(page);
    } finally {
      await page.closeContext();
    }
  });
});

describe('in Russian', () => {
  test('the board shows its Cyrillic tiles', async () => {
    const page = await newGamePage(browser);
    try {
      await openGame(page, `${server.url}?seed=3`);
      const russian = (l) => byText(l, 'Русский', 'Canvas/WindowLang/');
      await tapUntil(page, russian, async () => (await scene(page)).index > 1, 'Russian chosen');
      await toBoard(page, 'уровень 1');
      await spellAWord(page, levelWords('r:'));
      await screenshot(page, 'web-board-ru.png');
      noProblems(page);
    } finally {
      await page.closeContext();
    }
  });
});

describe('offline', () => {
  test('the game starts from the service worker\'s cache with no network', async () => {
    const page = await newGamePage(browser);
    try {
      await openGame(page, `${server.url}?seed=3`);
      await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
      });
      await page.setOfflineMode(true);
      await page.reload({waitUntil: 'load'});
      await gameReady(page);
      assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null),
                'the page is served by the service worker');
      await waitForNodes(page, english, 'the language window');
      noProblems(page);
    } finally {
      await page.closeContext();
    }
  });
});

// The page for a player without a mouse or sight: it can be zoomed, speaks
// the game's language, names its canvas and loading bar, takes the focus on
// the canvas, and says the scene and the board's progress in a live region.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';
import {browser, byText, newGamePage, openGame, scene, server, useSiteAndBrowser,
        waitForNodes} from './browser.mjs';
import {levelWords, screenshot, spellAWord, tapUntil, toBoard} from './play.mjs';

useSiteAndBrowser();

const spoken = (page) => page.evaluate(() => document.getElementById('spoken')?.textContent ?? '');
const lang = (page) => page.evaluate(() => document.documentElement.lang);

describe('the keyboard', () => {
  test('moves a focus ring over the controls and Enter taps the focused one', async () => {
    const page = await newGamePage(browser);
    try {
      await openGame(page, `${server.url}?seed=3&no-ads=1`);
      await waitForNodes(page, (l) => byText(l, 'Deutsch', 'Canvas/WindowLang/'), 'the languages');
      await new Promise((r) => setTimeout(r, 1500));  // the cards have risen into place
      await page.keyboard.press('Tab');  // to the canvas
      await page.keyboard.press('Tab');  // to its first control
      await page.keyboard.press('ArrowDown');
      await screenshot(page, 'web-focus.png', 300);
      await page.keyboard.press('Enter');
      await waitForNodes(page, (l, s) => s.index > 1, 'a language chosen by the keyboard');
      assert.notEqual(await lang(page), '', 'a language');
      assert.deepEqual(page.problems, []);
    } finally {
      await page.closeContext();
    }
  });
});

describe('the page', () => {
  test('speaks the game\'s language and says the scene and each found word', async () => {
    const page = await newGamePage(browser);
    try {
      await openGame(page, `${server.url}?seed=3&no-ads=1`);
      const page0 = await page.evaluate(() => ({
        viewport: document.querySelector('meta[name=viewport]').content,
        canvas: [document.getElementById('canvas').getAttribute('aria-label'),
                 document.getElementById('canvas').tabIndex],
        bar: document.getElementById('loading').getAttribute('aria-label')}));
      assert.ok(!/user-scalable=no|maximum-scale/.test(page0.viewport), page0.viewport);
      assert.deepEqual(page0.canvas, ['Wordslice', 0]);
      assert.ok(page0.bar);
      const russian = (l) => byText(l, 'Русский', 'Canvas/WindowLang/');
      await waitForNodes(page, russian, 'the language buttons');
      assert.equal(await spoken(page), 'Choose a language');
      await page.keyboard.press('Tab');
      assert.equal(await page.evaluate(() => document.activeElement?.id), 'canvas', 'Tab reaches it');
      await tapUntil(page, russian, async () => (await scene(page)).index > 1, 'Russian chosen');
      const background = (l) => l.find((n) => n.path === 'Canvas/Background');
      await tapUntil(page, background, async () => (await scene(page)).index === 3, 'the menu');
      assert.equal(await lang(page), 'ru');
      await waitForNodes(page, () => true, 'a frame');
      assert.equal(await spoken(page), 'Меню');
      await toBoard(page, 'уровень 1');
      const before = await spoken(page);
      assert.match(before, /0/, 'the board\'s progress line');
      const word = await spellAWord(page, levelWords('r:'));
      const after = await spoken(page);
      assert.ok(after.startsWith(`${word}. `), `the word found, then the progress: ${after}`);
      assert.match(after, /1/, 'the found word counted');
      assert.deepEqual(page.problems, []);
    } finally {
      await page.closeContext();
    }
  });
});

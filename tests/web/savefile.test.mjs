// The save file in the page: downloaded from the menu's page control, and
// loaded back into another browser's storage; a file that is no save changes
// nothing.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';
import {browser, gameReady, newGamePage, openGame, scene, server, useSiteAndBrowser,
        waitForNodes} from './browser.mjs';
import {levelWords, progressOf, screenshot, spellAWord, toBoard, toEnglishBoard} from './play.mjs';

useSiteAndBrowser();

// Polls `holds()` until it does; an answer lost to a navigation counts as no.
async function until(holds, what, timeout = 20000) {
  for (const end = Date.now() + timeout; Date.now() < end;) {
    if (await holds().catch(() => false)) return;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`timed out waiting for ${what}`);
}
const onMenu = (page) => waitForNodes(page, (l, s) => s.index === 3, 'the menu');
const controlShown = (page) =>
  page.evaluate(() => document.getElementById('save-file')?.style.display === 'block');

// The bytes that the control's download hands the browser.
const download = (page) => page.evaluate(async () => {
  let link = null;
  let blob = null;
  const click = HTMLAnchorElement.prototype.click;
  const createObjectURL = URL.createObjectURL;
  HTMLAnchorElement.prototype.click = function() { link = this; };
  URL.createObjectURL = (b) => {
    blob = b;
    return createObjectURL(b);
  };
  try {
    document.getElementById('save-file').click();
    document.querySelector('#save-file-panel button[data-text=downloadSave]').click();
  } finally {
    HTMLAnchorElement.prototype.click = click;
    URL.createObjectURL = createObjectURL;
  }
  const bytes = new Uint8Array(await blob.arrayBuffer());
  return {name: link.download, bytes: Array.from(bytes)};
});

// Loads `bytes` as the file the player picked; resolves to what the panel says.
const load = (page, bytes) => page.evaluate((b) => {
  document.getElementById('save-file').click();
  const picker = document.querySelector('#save-file-panel input[type=file]');
  const files = new DataTransfer();
  files.items.add(new File([new Uint8Array(b)], 'sv.gm'));
  picker.files = files.files;
  picker.dispatchEvent(new Event('change'));
}, bytes);
const says = (page) => page.evaluate(() => document.querySelector('#save-file-panel p[aria-live]').textContent);

describe('the save file', () => {
  let saved;

  test('is downloaded from the menu', async () => {
    const page = await newGamePage(browser);
    try {
      await openGame(page, `${server.url}?seed=3&no-ads=1`);
      await toEnglishBoard(page);
      assert.equal(await controlShown(page), false, 'not on the board');
      await spellAWord(page, levelWords('e:'));
      await page.keyboard.press('Escape');
      await onMenu(page);
      await until(() => controlShown(page), 'the save file control');
      saved = await download(page);
      await screenshot(page, 'web-save-file.png', 300);
      assert.equal(saved.name, 'sv.gm');
      // An MS-NRBF stream: its header record, then its root object's class.
      assert.deepEqual(saved.bytes.slice(0, 5), [0, 1, 0, 0, 0]);
      assert.ok(Buffer.from(saved.bytes).includes('SavesValuesData'));
      assert.deepEqual(page.problems, []);
    } finally {
      await page.closeContext();
    }
  });

  test('that is not a save changes nothing, and one that is is played on', async () => {
    const page = await newGamePage(browser);
    try {
      await openGame(page, `${server.url}?seed=3&no-ads=1`);
      await toEnglishBoard(page);
      await page.keyboard.press('Escape');
      await onMenu(page);
      const cut = saved.bytes.slice(0, saved.bytes.length - 9);
      const other = Array.from(Buffer.from(Buffer.from(saved.bytes).toString('latin1')
        .replace('SavesValuesData', 'SavesValuesDatb'), 'latin1'));
      for (const bad of [[], Array.from(Buffer.from('not a save')), cut, other]) {
        await load(page, bad);
        await until(async () => /not a save file/.test(await says(page)), 'the file refused');
        await page.evaluate(() => document.querySelector('#save-file-panel [data-text=close]').click());
        assert.equal((await scene(page)).index, 3, 'the game plays on');
      }
      // Nothing of them reached the save: level 1 is as this browser left it.
      assert.equal(progressOf(await toBoard(page)).found, 0);
      await page.keyboard.press('Escape');
      await onMenu(page);
      await page.evaluate(() => (window.beforeTheLoad = true));
      await load(page, saved.bytes);
      await until(() => page.evaluate(() => !window.beforeTheLoad), 'the page started again');
      await gameReady(page);
      await waitForNodes(page, (l, s) => s.index > 1, 'the game with the loaded save');
      assert.equal(progressOf(await toBoard(page)).found, 1, 'the word found in the other browser');
      assert.deepEqual(page.problems, []);
    } finally {
      await page.closeContext();
    }
  });
});

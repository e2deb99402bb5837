// Playing the real game through its hooks: the way to the board, the board's
// progress line and spelling a word by tapping its tiles.
import fs from 'node:fs';
import path from 'node:path';
import {byText, engine, nodes, repo, scene, tapNode, waitForNodes} from './browser.mjs';

// Chromium's screenshots are the documented ones; the other engines' go beside them.
export const screenshotDir = engine === 'chromium' ?
  process.env.WORDSLICE_WEB_SCREENSHOTS || path.join(repo, 'build', 'web', 'screenshots') :
  path.join(repo, 'build', 'web', 'screenshots', engine);

export async function screenshot(page, name, wait = 700) {
  fs.mkdirSync(screenshotDir, {recursive: true});
  await new Promise((r) => setTimeout(r, wait));  // the scene's opening clips end
  await page.screenshot({path: path.join(screenshotDir, name)});
}

// The words of the first level of the bundled pack in one language ("e:" English).
export function levelWords(key) {
  const file = path.join(repo, 'assets', 'levels', 'level_0', 'text', 'words.txt');
  return fs.readFileSync(file, 'utf8').split('\n').filter((l) => l.startsWith(key))
    .map((l) => l.slice(key.length).trim()).filter(Boolean);
}

// Windows and ads that stand between the player and the board.
const closers = ['AdInterstitial/Close', 'AdVideo/Close', 'Canvas/Board/RulesWindow/Dialog/Ok',
                 'Canvas/Board/RateWindow/Dialog/Close'];

export const progressOf = (list) => {
  const line = list.find((n) => n.path === 'Canvas/Board/TopBar/Progress');
  const count = line && /(\d+)\D+(\d+)\s*$/.exec(line.text);
  return count ? {found: Number(count[1]), of: Number(count[2]), text: line.text} : null;
};

// From wherever the game is (boot, title, menu, level list) to level 1's board,
// with every window on it closed; resolves to the board's nodes.
export async function toBoard(page, levelCaption = 'level 1', timeout = 60000) {
  const closer = (l) => l.find((n) => closers.includes(n.path));
  const level = (l) => l.find((n) => n.text === levelCaption &&
                                     n.path.startsWith('Canvas/LevelPanel/Levels/Content/'));
  const play = (l) => l.find((n) => n.path === 'Canvas/Play');
  const background = (l) => l.find((n) => n.path === 'Canvas/Background');
  for (const end = Date.now() + timeout; Date.now() < end;) {
    const list = await nodes(page);
    const {index} = await scene(page);
    const find = (closer(list) && closer) || (level(list) && level) ||
                 (index === 3 && play(list) && play) || (index === 2 && background);
    if (find) {
      await tapNode(page, await settled(page, find, 'a control on the way to the board'));
      await new Promise((r) => setTimeout(r, 600));  // time for the scene to answer
    } else if (index === 4 && progressOf(list)) {
      await new Promise((r) => setTimeout(r, 1000));  // the board's opening clips end
      if (!closer(await nodes(page))) return nodes(page);
    } else {
      await new Promise((r) => setTimeout(r, 100));
    }
  }
  throw new Error(`level 1's board did not open (${JSON.stringify(await scene(page))})`);
}

// Taps the node that `find(nodes)` gives, once it has come to rest (scenes
// open with clips that move their buttons), until `done()` holds.
export async function tapUntil(page, find, done, what, tries = 5) {
  for (let i = 0; i < tries; ++i) {
    await tapNode(page, await settled(page, find, what));
    for (let k = 0; k < 15; ++k) {
      if (await done()) return;
      await new Promise((r) => setTimeout(r, 100));
    }
  }
  throw new Error(`no answer to taps: ${what}`);
}

// The node that `find(nodes)` gives, once it stands still for three looks.
export async function settled(page, find, what) {
  const place = (n) => n && `${n.x},${n.y},${n.w},${n.h}`;
  let last;
  let still = 0;
  for (const end = Date.now() + 30000; Date.now() < end;) {
    const node = find(await nodes(page));
    still = node && place(node) === place(last) ? still + 1 : 0;
    if (still >= 2) return node;
    last = node;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`timed out waiting for ${what} to come to rest`);
}

// Tiles whose texts spell `word`, in order, each used once.
function spell(word, tiles, used = new Set()) {
  if (word === '') return [];
  for (const t of tiles) {
    if (used.has(t) || !t.text || !word.startsWith(t.text)) continue;
    used.add(t);
    const rest = spell(word.slice(t.text.length), tiles, used);
    if (rest) return [t, ...rest];
    used.delete(t);
  }
  return null;
}

// Spells the first of `words` whose tiles all show whole in the letter grid,
// tap by tap; resolves to the word once the board counts it found and the save
// has reached IndexedDB.
export async function spellAWord(page, words, {touch = true} = {}) {
  const list = await nodes(page);
  const grid = list.find((n) => n.path === 'Canvas/Board/Tiles');
  const shown = (n) => n.x >= grid.x && n.x + n.w <= grid.x + grid.w && n.y >= grid.y &&
                       n.y + n.h <= grid.y + grid.h * 0.85;  // the last row fades out
  const tiles = list.filter((n) => n.text && n.path.startsWith('Canvas/Board/Tiles/') && shown(n));
  const before = progressOf(list).found;
  for (const word of words) {
    const picked = spell(word, tiles);
    if (!picked) continue;
    const synced = await page.evaluate(() => Module.wordsliceSaveSynced);
    for (const tile of picked) {
      await tapNode(page, tile, {touch});
      await new Promise((r) => setTimeout(r, 150));
    }
    await waitForNodes(page, (l) => progressOf(l)?.found === before + 1, `"${word}" found`);
    await page.waitForFunction((n) => Module.wordsliceSaveSynced > n, {timeout: 10000}, synced);
    return word;
  }
  throw new Error(`no word of level 1 can be spelled from the tiles in view: ${
    tiles.map((t) => t.text).join(' ')}`);
}

// From the language window of a page just opened: English chosen by a tap,
// then on to level 1's board.
export async function toEnglishBoard(page) {
  const english = (l) => byText(l, 'English', 'Canvas/WindowLang/');
  await waitForNodes(page, english, 'the language buttons');
  await tapUntil(page, english, async () => (await scene(page)).index > 1, 'English chosen');
  return toBoard(page);
}

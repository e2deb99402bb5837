// Playing the real game through its hooks: the way to the board, the board's
// progress line and spelling a word by tapping its tiles.
import fs from 'node:fs';
import path from 'node:path';
import {byText, nodes, repo, scene, tapNode, waitForNodes} from './browser.mjs';

export const screenshotDir =
  process.env.WORDSLICE_WEB_SCREENSHOTS || path.join(repo, 'build', 'web', 'screenshots');

export async function screenshot(page, name) {
  fs.mkdirSync(screenshotDir, {recursive: true});
  await new Promise((r) => setTimeout(r, 700));  // the scene's opening clips end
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
// with every window on it closed.
export async function toBoard(page, levelCaption = 'level 1', timeout = 60000) {
  const end = Date.now() + timeout;
  let lastTap = 0;
  for (;;) {
    if (Date.now() > end) throw new Error(`level 1's board did not open (${JSON.stringify(await scene(page))})`);
    const list = await nodes(page);
    const now = Date.now();
    const closer = list.find((n) => closers.includes(n.path));
    const level = list.find((n) => n.text === levelCaption &&
                                   n.path.startsWith('Canvas/LevelPanel/Levels/Content/'));
    const play = list.find((n) => n.path === 'Canvas/Play');
    const {index} = await scene(page);
    if (progressOf(list) && !closer && !level && index === 4) return list;
    if (now - lastTap > 600) {  // a tap, then time for the scene to answer it
      const target = closer || level || (index === 3 && play) ||
                     (index === 2 && list.find((n) => n.path === 'Canvas/Background'));
      if (target) {
        await tapNode(page, target);
        lastTap = now;
      }
    }
    await new Promise((r) => setTimeout(r, 100));
  }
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
  const tiles = list.filter((n) => n.text && n.path.startsWith('Canvas/Board/Tiles/Content/') &&
                                   shown(n));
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

export {byText};

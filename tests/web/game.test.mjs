// The web build in a headless browser engine: a first start, a word spelled by taps,
// the save kept across a reload, the back key, the built-in player, Russian,
// the page's loading bar, letterbox, manifest and command line, the licences
// the site ships, offline play and a new build's cache, with no error in the
// console throughout. Where the engine's driver cannot do a part, the test
// says why and leaves out that part alone.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';
import {browser, byText, gameReady, lacks, newGamePage, nodes, openGame, repo, scene, server,
        serveSite, siteDir, tapNode, useSiteAndBrowser, waitForNodes} from './browser.mjs';
import {levelWords, progressOf, screenshot, settled, spellAWord, tapUntil,
        toBoard} from './play.mjs';
import {countingProxy} from './proxy.mjs';

useSiteAndBrowser();

const english = (list) => byText(list, 'English', 'Canvas/WindowLang/');
const noProblems = (page) => assert.deepEqual(page.problems, [], 'the console shows no error');

// Whether the engine can do `what`; if not, the test `t` says why.
const can = (t, what) => {
  if (lacks(what)) t.diagnostic(`left out: ${lacks(what)}`);
  return !lacks(what);
};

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
    await settled(page, (l) => byText(l, 'Italiano', 'Canvas/WindowLang/'), 'the last button');
    await screenshot(page, 'web-language.png', 1500);
  });

  test('English is chosen by a tap at its button', async () => {
    await tapUntil(page, english, async () => (await scene(page)).index > 1, 'English chosen');
    await toMenu(page);
    await waitForNodes(page, (l) => byText(l, 'PLAY', 'Canvas/Play'), 'the English menu');
    await screenshot(page, 'web-menu.png');
  });

  test('level 1 opens and a word is spelled by tapping its tiles', async (t) => {
    can(t, 'touch');
    const list = await toBoard(page);
    assert.equal(byText(list, 'level 1', 'Canvas/Board/TopBar/')?.text, 'level 1');
    assert.deepEqual(progressOf(list).found, 0);
    word = await spellAWord(page, levelWords('e:'));
    assert.equal(progressOf(await nodes(page)).found, 1);
    await screenshot(page, 'web-board.png');
  });

  test('the pictures are decoded at the size they are drawn at', async () => {
    const pictures = () => page.evaluate(() => Module.wordslicePictures());
    const board = await pictures();
    assert.ok(board.length >= 4, 'the photos on screen');
    // Files of 512 px (previews of 256), drawn at most 234 px on this 1080-pixel canvas.
    assert.ok(board.every(([w, h]) => w <= 234 && h <= 234), JSON.stringify(board));
    // A photo tapped is decoded again at the zoom's size, here the file's.
    const photo = (l) => l.find((n) => n.path.startsWith('Canvas/Board/Photos/Content/'));
    await tapNode(page, await settled(page, photo, 'a photo'));
    for (const end = Date.now() + 10000; Date.now() < end;) {
      if ((await pictures()).some(([w, h]) => w === 512 && h === 512)) break;
      await new Promise((r) => setTimeout(r, 100));
    }
    assert.ok((await pictures()).some(([w, h]) => w === 512 && h === 512), 'the zoom\'s picture');
    noProblems(page);
  });

  test('after a reload the word is still solved', async () => {
    await page.reload({waitUntil: 'load'});
    await gameReady(page);
    // The digest of the level in play, beside the save, came back from the storage with it.
    const digests = await page.evaluate(() => FS.readFile('/data/sv.levels', {encoding: 'utf8'}));
    assert.match(digests, /^0 0 [0-9a-f]+$/m);
    // The language kept, its scene goes on by itself (its first frame may show first).
    await waitForNodes(page, (l, s) => s.index > 1, 'the scene after the language, untapped',
                       10000);
    const list = await toBoard(page);
    assert.equal(progressOf(list).found, 1, `"${word}" is still found`);
  });

  test('the browser\'s back button and Escape are the back key', async () => {
    const before = page.url();
    await page.evaluate(() => history.back());
    await waitForNodes(page, (l, s) => s.index === 3, 'the menu, one scene back');
    assert.equal(page.url(), before, 'the page stays');
    await toBoard(page);
    await page.keyboard.press('Escape');
    await waitForNodes(page, (l, s) => s.index === 3, 'the menu after Escape');
  });

  test('the console shows no error', (t) => {
    can(t, 'requests');
    noProblems(page);
  });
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
  test('the board shows its Cyrillic tiles', async (t) => {
    can(t, 'touch');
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

describe('the page', () => {
  test('shows the loading progress, then the game letterboxed in a wide window', async (t) => {
    const page = await newGamePage(browser);
    // A slow link for the page and its worker, else the bar may fill before a look at it.
    const slow = await countingProxy(server.url, {link: {bytesPerSecond: 1e5, roundTripMs: 40}});
    try {
      await page.setViewport({width: 1280, height: 720, deviceScaleFactor: 1});
      const loading = page.goto(`${slow.url}?seed=3`, {waitUntil: 'load', timeout: 120000});
      const widths = new Set();
      await page.waitForSelector('#fill');
      while (!(await page.$eval('#loading', (e) => e.classList.contains('done')))) {
        widths.add(await page.$eval('#fill', (e) => parseFloat(e.style.width) || 0));
        await new Promise((r) => setTimeout(r, 50));
      }
      await loading;
      await gameReady(page);
      assert.ok([...widths].some((w) => w > 0 && w < 100), `the bar moved: ${[...widths]}`);
      assert.ok(await page.$eval('#loading', (e) => getComputedStyle(e).display === 'none'),
                'the progress bar goes once the game runs');
      const box = await page.$eval('#canvas', (c) => {
        const r = c.getBoundingClientRect();
        return [r.left, r.top, r.width, r.height, c.width, c.height];
      });
      // The backing store at the pixel ratio asked for, or else at the display's.
      const ratio = can(t, 'pixelRatio') ? 1 : await page.evaluate(() => devicePixelRatio);
      assert.deepEqual(box, [437.5, 0, 405, 720, 405 * ratio, 720 * ratio]);
      noProblems(page);
    } finally {
      await page.closeContext();
      slow.close();
    }
  });

  test('fetches the fonts beside the data file and starts once they are in', async () => {
    const page = await newGamePage(browser);
    try {
      await openGame(page, `${server.url}?seed=3`);
      await gameReady(page);
      const seen = await page.evaluate(() => ({
        fetched: performance.getEntriesByType('resource').map((e) => ({
          name: new URL(e.name).pathname.replace(/^.*\//, ''), start: e.startTime,
          end: e.responseEnd})),
        faces: [...document.fonts].filter((f) => f.family.replace(/"/g, '') === 'WordsliceSans')
          .map((f) => f.status),
      }));
      const at = (name) => seen.fetched.find((e) => e.name === name);
      const data = at('wordslice.data');
      assert.ok(data, 'the data file is fetched');
      for (const font of ['DejaVuSans.woff2', 'DejaVuSans-Bold.woff2']) {
        assert.ok(at(font), `${font} is fetched`);
        assert.ok(at(font).start < data.end, `${font} is asked for while the data file comes`);
      }
      assert.deepEqual(seen.faces, ['loaded', 'loaded'], 'both weights are loaded');
      // The data file holds the assets alone.
      const script = await (await fetch(new URL('wordslice.js', server.url))).text();
      assert.ok(!/\.ttf"/.test(script), 'no TTF is packaged in wordslice.data');
      noProblems(page);
    } finally {
      await page.closeContext();
    }
  });
});

describe('the site', () => {
  test('serves every licence file that its credits name, beside the game', async () => {
    const get = async (name) => {
      const response = await fetch(new URL(name, server.url));
      assert.equal(response.status, 200, name);
      return response.text();
    };
    // The credits ship with the site, so a file they name must be there too:
    // the fonts' licence beside the fonts, the others beside the game.
    const at = (name) => (name === 'LICENSE-DejaVu.txt' ? 'fonts/' + name : name);
    const named = new Set((await get('CREDITS.txt')).match(/\bLICENSE(-\w+)?(\.\w+)?/g));
    for (const name of named) await get(at(name));
    // And each is the licence of the part it is named for.
    const shows = {
      'LICENSE': 'MIT License',
      'LICENSE-art.md': 'Twemoji',
      'LICENSE-DejaVu.txt': 'Bitstream Vera',
      'LICENSE-utf8proc.txt': 'utf8proc license',
    };
    for (const [name, text] of Object.entries(shows))
      assert.ok((await get(at(name))).includes(text), `${name} shows "${text}"`);
  });
});

describe('on a phone', () => {
  test('the game can be added to the home screen', async (t) => {
    const page = await newGamePage(browser);
    try {
      await openGame(page, server.url);
      await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
      if (can(t, 'manifest')) {
        const cdp = await page.createCDPSession();
        const manifest = await cdp.send('Page.getAppManifest');
        assert.deepEqual(manifest.errors, [], 'chromium reads the manifest without an error');
      }
      // Every icon is there at the size it claims, and a phone gets a maskable one.
      const icons = await page.evaluate(async () => {
        const {icons} = await (await fetch('manifest.webmanifest')).json();
        return Promise.all(icons.map(async (icon) => {
          const picture = new Image();
          picture.src = icon.src;
          await picture.decode();
          return {...icon, drawn: `${picture.naturalWidth}x${picture.naturalHeight}`};
        }));
      });
      for (const icon of icons.filter((i) => i.sizes !== 'any'))
        assert.equal(icon.drawn, icon.sizes, icon.src);
      assert.ok(icons.some((i) => i.purpose.includes('maskable') && i.sizes === '512x512'));
      assert.ok(icons.some((i) => i.sizes === '192x192'));
      noProblems(page);
    } finally {
      await page.closeContext();
    }
  });
});

describe('the URL', () => {
  test('gives the game its command line', async () => {
    const page = await newGamePage(browser);
    try {
      await openGame(page, `${server.url}?seed=3&autoplay=0&no-ads=1&scene=3&frames=5&levels=x`);
      assert.deepEqual(await page.evaluate(() => Module.arguments),
                       ['--seed', '3', '--no-ads', '--scene', '3']);
      await waitForNodes(page, (l, s) => s.index === 3 && byText(l, 'PLAY', 'Canvas/Play'),
                         'the menu, in English with no language stored');
      // A scene started with no save file logs that it found none, as on desktop.
      assert.deepEqual(page.problems.filter((p) => !p.startsWith('console.error')), []);
    } finally {
      await page.closeContext();
    }
  });
});

describe('a URL with bad options', () => {
  // Each bad value is left out with a warning, and the game starts as it
  // would without it; the export tool's options are never taken.
  const cases = [
    {query: 'seed=-1&scene=99&export-from=-5', left: ['--seed', '--scene']},
    {query: 'seed=abc&scene=TextCreatesc&export-prefix=/&export-count=100000000',
     left: ['--seed', '--scene']},
    {query: 'scene=-1&no-ads=1', left: ['--scene']},
  ];
  for (const {query, left} of cases) {
    test(`?${query} starts the game`, async (t) => {
      const page = await newGamePage(browser);
      const warnings = [];
      page.on('console', (m) => {
        if (m.type() === 'warn' || m.type() === 'warning') warnings.push(m.text());
      });
      try {
        await openGame(page, `${server.url}?${query}`);
        await waitForNodes(page, english, 'the language buttons');
        const args = await page.evaluate(() => Module.arguments);
        assert.ok(!args.some((a) => a.startsWith('--export')), args.join(' '));
        if (can(t, 'warnings')) {
          for (const option of left) {
            assert.ok(warnings.some((w) => w.includes(option)), `a line for ${option}: ${warnings}`);
          }
        }
        assert.deepEqual(page.problems, []);
      } finally {
        await page.closeContext();
      }
    });
  }
});

describe('offline', () => {
  test('the game starts from the service worker\'s cache with no network', async (t) => {
    // Without an offline mode the page has a server of its own, which stops.
    const offlineMode = can(t, 'offline');
    const site = offlineMode ? server : await serveSite();
    const page = await newGamePage(browser);
    try {
      await openGame(page, `${site.url}?seed=3`);
      await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
      });
      // As after a first level played: the worker keeps the whole site. Going
      // offline sooner would cut off the previews on their way after the
      // first frame, which the page then asks for again, and fails to get.
      await page.evaluate(() => Module.wordsliceKeepSite());
      await page.waitForFunction(() => Module.wordsliceSiteKept, {timeout: 60000});
      if (offlineMode) await page.setOfflineMode(true);
      else site.stop();
      await page.reload({waitUntil: 'load'});
      await gameReady(page);
      assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null),
                'the page is served by the service worker');
      await waitForNodes(page, english, 'the language window');
      noProblems(page);
    } finally {
      await page.closeContext();
      if (!offlineMode) site.stop();
    }
  });
});

describe('a new build', () => {
  test('replaces the old build\'s cache', async () => {
    // A copy of the site, served, then built again with one file changed.
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'wordslice-site-'));
    fs.cpSync(siteDir, copy, {recursive: true});
    const copyServer = await serveSite(copy);
    const page = await newGamePage(browser);
    const caches = () => page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      return caches.keys();
    });
    const stamp = () => /^const BUILD = '(\w+)';$/m.exec(fs.readFileSync(path.join(copy, 'sw.js'),
                                                                           'utf8'))[1];
    try {
      await openGame(page, copyServer.url);
      const first = stamp();
      assert.deepEqual(await caches(), [`wordslice-${first}`]);

      fs.appendFileSync(path.join(copy, 'wordslice.js'), '\n// built again\n');
      execFileSync(path.join(repo, 'app', 'web', 'site', 'install.sh'), [copy]);
      const second = stamp();
      assert.notEqual(second, first, 'a changed file changes the cache name');
      await page.reload({waitUntil: 'load'});  // finds the new worker, which takes over
      await gameReady(page);
      await page.waitForFunction((name) => caches.keys().then((k) => k.join() === name),
                                 {timeout: 20000}, `wordslice-${second}`);
      await page.reload({waitUntil: 'load'});
      await gameReady(page);
      const served = await page.evaluate(() => fetch('wordslice.js').then((r) => r.text()));
      assert.ok(served.endsWith('// built again\n'), 'the new build is what the cache serves');
      noProblems(page);
    } finally {
      await page.closeContext();
      copyServer.stop();
      fs.rmSync(copy, {recursive: true, force: true});
    }
  });
});

// What crosses the network, counted through a proxy: a first visit moves each
// file of the site once (the level files too: the first level's as it opens,
// the rest once it plays), and a second visit (a reload, a new tab) moves
// none that the first one kept, to the first level's board.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import {describe, test} from 'node:test';
import {browser, gameReady, lacks, newGamePage, openGame, server, siteDir,
        useSiteAndBrowser} from './browser.mjs';
import {toBoard, toEnglishBoard} from './play.mjs';
import {countingProxy} from './proxy.mjs';

let proxy;
useSiteAndBrowser(async () => {
  proxy = await countingProxy(server.url);
  return () => proxy.close();
});

// Room for a request's own answer beyond a file's: a 304, or headers that
// differ from the ones fetched here.
const headerRoom = 1024;

// The bytes the server sends for `file` to a browser that takes `encodings`,
// status line and headers included.
const answerBytes = (file, encodings) => new Promise((resolve, reject) => {
  const request = http.get(new URL(file, server.url), {headers: {'accept-encoding': encodings}},
                           (response) => {
    let bytes = 0;
    response.on('data', (chunk) => { bytes += chunk.length; });
    response.on('end', () => {
      const head = response.rawHeaders.reduce((sum, h) => sum + h.length + 2, 0);
      resolve(bytes + head + 20);
    });
  });
  request.on('error', reject);
});

// The site's files as its service worker lists them, and the worker itself.
const siteFiles = () => {
  const worker = fs.readFileSync(path.join(siteDir, 'sw.js'), 'utf8');
  const list = /^const FILES = \[(.*)\];$/m.exec(worker)[1];
  return [...list.matchAll(/'([^']+)'/g)].map((m) => m[1]).concat('sw.js');
};

const keptSite = (page) => page.waitForFunction(() => Module.wordsliceSiteKept, {timeout: 60000});

describe('a first visit', () => {
  test('moves each file once, and a second visit moves none the first kept', async (t) => {
    const page = await newGamePage(browser);
    try {
      proxy.reset();
      await openGame(page, `${proxy.url}?seed=3`);
      await toEnglishBoard(page);
      await keptSite(page);
      const {encodings} = proxy;
      const files = siteFiles();
      let site = 0;
      for (const file of files) site += await answerBytes(file, encodings);
      const first = {bytes: proxy.bytes, requests: proxy.requests};
      assert.ok(first.bytes <= site + headerRoom * first.requests.length,
                `a first visit moved ${first.bytes} bytes, the site is ${site} ` +
                `(${first.requests.join(', ')})`);

      // A reload and a new tab: the worker's update check alone, and no
      // file the cache holds.
      const worker = await answerBytes('sw.js', encodings);
      const second = async (what, open, {board = false} = {}) => {
        proxy.reset();
        const shown = await open();
        await gameReady(shown);
        if (board) await toBoard(shown);
        const asked = proxy.requests.filter((r) => !r.startsWith('GET /sw.js'));
        assert.deepEqual(asked, [], `${what} fetches no file the cache holds`);
        assert.ok(proxy.bytes <= worker + headerRoom * proxy.requests.length,
                  `${what} moved ${proxy.bytes} bytes (${proxy.requests.join(', ')})`);
        return shown;
      };
      await second('a reload', async () => {
        await page.reload({waitUntil: 'load'});
        return page;
      }, {board: true});
      if (lacks('tabs')) {
        t.diagnostic(`left out: ${lacks('tabs')}`);
        return;
      }
      await second('a new tab', async () => {
        const tab = await page.browserContext().newPage();
        await tab.goto(`${proxy.url}?seed=3`, {waitUntil: 'load'});
        // The first tab plays on: the new one takes the game over.
        await tab.waitForSelector('#tabs button');
        await tab.evaluate(() => document.querySelector('#tabs button').click());
        return tab;
      });
    } finally {
      await page.closeContext();
    }
  });
});

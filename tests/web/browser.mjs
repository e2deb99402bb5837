// What the browser tests and benchmarks share: the site's server, the browser
// engine they run in (WORDSLICE_WEB_ENGINE: chromium, firefox or webkit), and
// the game's hooks on `Module` (see the web section of docs/architecture.md).
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {after, before} from 'node:test';
import puppeteer from 'puppeteer-core';
import {launchWebDriverBrowser} from './webdriver.mjs';

export const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
export const siteDir = process.env.WORDSLICE_WEB_SITE || path.join(repo, 'build', 'web', 'site');

// Each engine with the program that runs it (a variable names another), and
// what its driver cannot do, with the reason a test prints where it skips
// that part.
export const engines = {
  chromium: {variable: 'WORDSLICE_CHROMIUM',
             programs: ['chromium', 'chromium-browser', 'google-chrome'], lacks: {}},
  firefox: {variable: 'WORDSLICE_FIREFOX', programs: ['firefox-esr', 'firefox'], lacks: {
    manifest: 'only chromium reports how it read the manifest (over CDP)'}},
  webkit: {variable: 'WORDSLICE_WEBKIT_DRIVER', programs: ['WebKitWebDriver'], lacks: {
    manifest: 'only chromium reports how it read the manifest (over CDP)',
    offline: 'classic WebDriver cannot take the page offline, so the server stops instead',
    pixelRatio: 'WebDriver cannot set the pixel ratio, so it stays the display\'s',
    tabs: 'classic WebDriver drives one window, so there is no second tab',
    warnings: 'classic WebDriver shows no console, and the page logs before its hooks are in',
    firstPage: 'WebKitWebDriver loads each page after its window\'s about:blank, and ' +
               'opens no window for a script or a link',
    preload: 'classic WebDriver cannot run a script in a page before the page\'s own',
    touch: 'WebKitWebDriver sends touch actions as mouse events, so taps are clicks',
    requests: 'classic WebDriver shows no answers, so HTTP errors and failed fetches go unseen'}},
};

export const engine = process.env.WORDSLICE_WEB_ENGINE || 'chromium';
if (!engines[engine]) {
  throw new Error(`unknown browser engine "${engine}": one of ${Object.keys(engines).join(', ')}`);
}

// Why this engine cannot do `what`, or nothing if it can.
export const lacks = (what) => engines[engine].lacks[what];

// The engine's program from its variable, else the first on PATH.
export function findProgram(name = engine) {
  const {variable, programs} = engines[name];
  if (process.env[variable]) return process.env[variable];
  for (const program of programs) {
    for (const dir of (process.env.PATH || '').split(path.delimiter)) {
      const file = path.join(dir, program);
      try {
        fs.accessSync(file, fs.constants.X_OK);
        return file;
      } catch {}
    }
  }
  throw new Error(`no ${programs[0]}: install it with scripts/install-deps browser, ` +
                  `or set ${variable}`);
}

// scripts/serve-web on a free port; resolves to {url, stop}.
export function serveSite(dir = siteDir) {
  return new Promise((resolve, reject) => {
    const server = spawn(path.join(repo, 'scripts', 'serve-web'),
                         ['--port', '0', '--until-stdin-closes', dir],
                         {stdio: ['pipe', 'pipe', 'inherit']});
    let out = '';
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error(`serve-web exited with ${code}`)));
    server.stdout.on('data', (chunk) => {
      out += chunk;
      const found = /at (http:\/\/\S+)/.exec(out);
      if (found) resolve({url: found[1], stop: () => server.kill()});
    });
  });
}

// The site served and one browser of the engine, shared by the tests of a
// file: useSiteAndBrowser() starts them before the file's first test and
// closes them after its last; `server` and `browser` are set by then (node's
// test runner runs each file in a process of its own). `alsoStart`, run once
// both are up, may start more and return what stops it.
export let server;
export let browser;
export function useSiteAndBrowser(alsoStart) {
  let alsoStop;
  before(async () => {
    server = await serveSite();
    browser = await launchBrowser();
    alsoStop = await alsoStart?.();
  });
  after(async () => {
    await alsoStop?.();
    await browser?.close();
    server?.stop();
  });
}

// The engine, headless (WebKitGTK on a virtual display of its own).
export function launchBrowser() {
  if (engine === 'firefox') {
    return puppeteer.launch({
      browser: 'firefox', executablePath: findProgram(), headless: true,
      dumpio: Boolean(process.env.WORDSLICE_DUMPIO), defaultViewport: null,
      // performance.now() to the microsecond, as in chromium, not the millisecond.
      extraPrefsFirefox: {'media.autoplay.default': 0, 'privacy.reduceTimerPrecision': false}});
  }
  if (engine === 'webkit') return launchWebDriverBrowser(findProgram());
  return launchChromium();
}

// Headless chromium with a profile of its own, removed on close.
async function launchChromium() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'wordslice-chromium-'));
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--autoplay-policy=no-user-gesture-required', `--user-data-dir=${profile}`];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  // headless: false only keeps puppeteer from adding a headless flag of its own;
  // WORDSLICE_DUMPIO=1 shows chromium's own output.
  const browser = await puppeteer.launch({
    executablePath: findProgram(), headless: false, args: ['--headless', ...args], pipe: true,
    dumpio: Boolean(process.env.WORDSLICE_DUMPIO), defaultViewport: null});
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, {recursive: true, force: true});
  };
  return browser;
}

// A page in a fresh browser context (its own storage: IndexedDB, caches, the
// service worker), as a phone's portrait screen: 540 × 960 CSS pixels at a
// pixel ratio of 2, so the canvas is 1080 × 1920. Every console error, page
// error, failed request and request off the site is kept in `page.problems`.
// A page `beside` another is a second tab of the other's context (its storage).
// A page `opener` opens at `url` in a new tab (window.open) is that tab's
// first page, with no page before it to go back to, as a start from a
// phone's home screen.
export async function newGamePage(browser, {touch = true, beside = null, opener = null,
                                            url = null} = {}) {
  const context = beside || opener ? (beside || opener).gameContext :
                                     await browser.createBrowserContext();
  const page = opener ? await openedTab(browser, opener, url) : await context.newPage();
  page.gameContext = context;
  await page.setViewport({width: 540, height: 960, deviceScaleFactor: 2, hasTouch: touch,
                          isMobile: false});
  page.problems ??= [];
  page.on('console', (m) => {
    if (m.type() === 'error') page.problems.push(`console.error: ${m.text()}`);
  });
  page.on('pageerror', (e) => page.problems.push(`page error: ${e.message}`));
  page.on('requestfailed', (r) => {
    page.problems.push(`request failed: ${r.url()} (${r.failure()?.errorText})`);
  });
  page.on('request', (r) => {  // nothing but the site itself
    const url = new URL(r.url());
    if (!['data:', 'blob:'].includes(url.protocol) && url.hostname !== '127.0.0.1')
      page.problems.push(`request off the site: ${r.url()}`);
  });
  page.on('response', (r) => {
    if (r.status() >= 400) page.problems.push(`HTTP ${r.status()}: ${r.url()}`);
  });
  page.closeContext = () => context.close();
  // The processes that show the page and all under them: WebKit's driver, else the browser.
  page.processRoots = () => [context.pid ?? browser.process().pid];
  return page;
}

async function openedTab(browser, opener, url) {
  if (lacks('firstPage')) throw new Error(lacks('firstPage'));
  const [target] = await Promise.all([
    browser.waitForTarget((t) => t.url() === url),
    opener.evaluate((u) => void window.open(u, '_blank'), url)]);
  return target.page();
}

// Loads the page and waits for the game's first drawn frame.
export async function openGame(page, url, {timeout = 60000} = {}) {
  await page.goto(url, {waitUntil: 'load', timeout});
  await gameReady(page, timeout);
}

// Until the page's promise `Module.wordsliceReady` has resolved (the first
// frame drawn), within `timeout`: each look awaits it for a moment at most, so
// a page that never draws fails here rather than hanging the test.
export async function gameReady(page, timeout = 60000) {
  await page.waitForFunction(() => !!window.Module?.wordsliceReady && Promise.race([
    Module.wordsliceReady.then(() => true),
    new Promise((resolve) => setTimeout(() => resolve(false), 200))]), {timeout, polling: 100});
}

export const nodes = (page) => page.evaluate(() => Module.wordsliceNodes());
export const scene = (page) => page.evaluate(() => Module.wordsliceScene());

// Polls `find(nodes, scene)` until it gives something.
export async function waitForNodes(page, find, what, timeout = 30000) {
  const end = Date.now() + timeout;
  for (;;) {
    const found = find(await nodes(page), await scene(page));
    if (found) return found;
    if (Date.now() > end) {
      const shown = (await nodes(page)).filter((n) => n.text).map((n) => `${n.path} "${n.text}"`);
      throw new Error(`timed out waiting for ${what}; on screen: ${shown.join(', ')}`);
    }
    await new Promise((r) => setTimeout(r, 50));
  }
}

// A tap at the middle of a node, by touch or by mouse.
export async function tapNode(page, node, {touch = false} = {}) {
  const box = await page.$eval('#canvas', (c) => {
    const r = c.getBoundingClientRect();
    return {x: r.left, y: r.top};
  });
  const x = box.x + node.x + node.w / 2;
  const y = box.y + node.y + node.h / 2;
  if (touch && !lacks('touch')) {
    await page.touchscreen.touchStart(x, y);
    await new Promise((r) => setTimeout(r, 40));
    await page.touchscreen.touchEnd();
  } else {
    await page.mouse.click(x, y, {delay: 40});
  }
}

export const byText = (list, text, prefix = '') =>
  list.find((n) => n.text === text && n.path.startsWith(prefix));

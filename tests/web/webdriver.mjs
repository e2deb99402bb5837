// WebKitGTK driven through classic WebDriver (WebKitWebDriver, HTTP and JSON),
// with the little of puppeteer's browser, context and page that the browser
// tests use. WebKitWebDriver 2.50 offers no WebDriver BiDi (a session asking
// for `webSocketUrl` is refused), so there are no events: what the page logs
// is caught by hooks put into it once it has loaded, and of the network only
// the requests the page made are seen, not their answers. Each context is a
// driver of its own with one MiniBrowser, under a virtual display (Xvfb) at a
// pixel ratio of 2 (GDK_SCALE), since WebDriver cannot set one.
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';

const scale = 2;

// What this process started, each in a process group of its own, ended with
// it however it ends (a test run that times out exits at once): the driver's
// group holds its browser and the browser's web processes.
const started = new Set();
const end = (child) => {
  started.delete(child);
  try {
    process.kill(-child.pid, 'SIGKILL');
  } catch {}  // ended already
};
process.on('exit', () => started.forEach(end));

function start(program, args, options) {
  const child = spawn(program, args, {...options, detached: true});
  if (child.pid) started.add(child);
  child.on('exit', () => started.delete(child));
  return child;
}

// Xvfb on a free display; resolves to {display, stop}.
function startDisplay() {
  return new Promise((resolve, reject) => {
    // Wide enough for a 1280 × 720 window at the pixel ratio.
    const server = start('Xvfb', ['-displayfd', '3', '-screen', '0', '2600x2100x24', '-nolisten',
                                  'tcp'], {stdio: ['ignore', 'ignore', 'pipe', 'pipe']});
    let number = '';
    let errors = '';
    server.on('error', reject);
    server.stderr.on('data', (chunk) => (errors += chunk));
    server.on('exit', (code) => reject(new Error(`Xvfb exited with ${code}: ${errors}`)));
    server.stdio[3].on('data', (chunk) => {
      number += chunk;
      if (number.includes('\n')) resolve({display: `:${number.trim()}`, stop: () => end(server)});
    });
  });
}

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer().listen(0, '127.0.0.1', () => {
      const {port} = probe.address();
      probe.close(() => resolve(port));
    });
    probe.on('error', reject);
  });
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

class TimeoutError extends Error {}

// One WebDriver session on a driver of its own; resolves to {command, stop}.
async function startSession(executable, display) {
  const port = await freePort();
  const driver = start(executable, [`--port=${port}`], {
    stdio: ['ignore', process.env.WORDSLICE_DUMPIO ? 'inherit' : 'ignore',
            process.env.WORDSLICE_DUMPIO ? 'inherit' : 'ignore'],
    env: {...process.env, DISPLAY: display, GDK_BACKEND: 'x11', GDK_SCALE: String(scale)}});
  const base = `http://127.0.0.1:${port}`;
  const command = async (method, route, body) => {
    const response = await fetch(base + route, {
      method, headers: {'Content-Type': 'application/json'},
      body: body === undefined ? undefined : JSON.stringify(body)});
    const {value} = await response.json();
    if (value?.error) {
      throw new Error(`WebDriver ${method} ${route}: ${value.error}: ${value.message}`);
    }
    return value;
  };
  let session;
  for (const end = Date.now() + 20000; !session;) {
    try {
      session = await command('POST', '/session', {capabilities: {alwaysMatch: {
        'timeouts': {script: 300000, pageLoad: 300000, implicit: 0}}}});
    } catch (e) {
      if (Date.now() > end || !/fetch failed/.test(e.message + e.cause)) {
        end(driver);
        throw e;
      }
      await sleep(100);  // the driver is not listening yet
    }
  }
  // One command at a time: a script run while a navigation waits for its load
  // event keeps that navigation from ever answering.
  // A page of the session is one of its windows: a command for another window
  // than the last switches to it first.
  const prefix = `/session/${session.sessionId}`;
  let last = Promise.resolve();
  let current = null;
  const inWindow = async (window, method, route, body) => {
    if (window && window !== current) {
      await command('POST', prefix + '/window', {handle: window});
      current = window;
    }
    return command(method, prefix + route, body);
  };
  const queue = (run) => {
    const next = last.then(run);
    last = next.catch(() => {});
    return next;
  };
  return {
    pid: driver.pid,
    command: (method, route, body, window = null) =>
      queue(() => inWindow(window, method, route, body)),
    // The session's first window, or a new one.
    window: (fresh) => queue(async () => {
      if (!fresh) return (current ??= await command('GET', prefix + '/window'));
      const {handle} = await command('POST', prefix + '/window/new', {type: 'window'});
      return handle;
    }),
    stop: async () => {
      await command('DELETE', prefix).catch(() => {});
      end(driver);
    },
  };
}

// Caught in the page: console errors, uncaught errors and rejections,
// elements that failed to load and content the page's policy refused; and,
// from the page's resource timing, which starts with the navigation, every
// request it made to anything but the site.
const hooks = `if (!window.wordsliceProblems) {
  const problems = window.wordsliceProblems = [];
  const error = console.error.bind(console);
  console.error = (...text) => {
    problems.push('console.error: ' + text.join(' '));
    error(...text);
  };
  addEventListener('error', (e) => problems.push(e.target === window ? 'page error: ' + e.message
    : 'request failed: ' + (e.target.src || e.target.href)), true);
  addEventListener('unhandledrejection',
                   (e) => problems.push('page error: ' + (e.reason?.message ?? e.reason)));
  addEventListener('securitypolicyviolation',
                   (e) => problems.push('refused by the policy: ' + e.blockedURI));
  window.wordsliceRequestsSeen = 0;
  performance.setResourceTimingBufferSize(100000);
}
const requests = performance.getEntriesByType('resource');
for (const r of requests.slice(wordsliceRequestsSeen)) {
  if (new URL(r.name).hostname !== location.hostname) {
    wordsliceProblems.push('request off the site: ' + r.name);
  }
}
wordsliceRequestsSeen = requests.length;`;

class Page {
  constructor(session, window) {
    // The commands of this page go to its own window of the session.
    this.session = {command: (method, route, body) => session.command(method, route, body, window)};
    this.problems = [];
    this.href = 'about:blank';
    this.mouse = {click: (x, y, {delay = 0} = {}) => this.pointer('mouse', x, y, delay)};
    this.keyboard = {press: (key) => this.press(key)};
    this.touchscreen = {
      touchStart: () => Promise.reject(new Error('WebKitWebDriver has no touch input')),
      touchEnd: () => Promise.reject(new Error('WebKitWebDriver has no touch input')),
    };
  }

  // Runs `source`, a function's text, with `args` in the page and resolves to
  // what it returns (awaited); every call also brings back what went wrong.
  async run(source, args) {
    const script = `const done = arguments[arguments.length - 1];
      ${hooks}
      const report = (result) => done({...result, href: location.href,
                                       problems: window.wordsliceProblems.splice(0)});
      Promise.resolve().then(() => (${source})(...arguments[0]))
        .then((value) => report({value}), (e) => report({error: String(e?.stack || e)}));`;
    const result = await this.session.command('POST', '/execute/async', {script, args: [args]});
    this.href = result.href;
    this.problems.push(...result.problems);
    if ('error' in result) throw new Error(`in the page: ${result.error}`);
    return result.value ?? undefined;
  }

  evaluate(fn, ...args) {
    return this.run(String(fn), args);
  }

  $eval(selector, fn, ...args) {
    return this.run(`(selector, ...rest) => (${fn})(document.querySelector(selector), ...rest)`,
                    [selector, ...args]);
  }

  async waitForFunction(fn, {timeout = 30000} = {}, ...args) {
    for (const end = Date.now() + timeout;;) {
      const value = await this.evaluate(fn, ...args);
      if (value) return value;
      if (Date.now() > end) throw new TimeoutError(`waiting for ${fn} timed out`);
      await sleep(50);
    }
  }

  waitForSelector(selector, options) {
    return this.waitForFunction((s) => !!document.querySelector(s), options, selector);
  }

  url() {
    return this.href;
  }

  async goto(url) {
    await this.collect();
    await this.session.command('POST', '/url', {url});
    await this.collect();
  }

  async reload() {
    await this.collect();
    await this.session.command('POST', '/refresh', {});
    await this.collect();
  }

  // Picks up what the page caught, and puts the hooks into a page just loaded.
  collect() {
    return this.evaluate(() => true).catch(() => {});
  }

  // The window's size is set so that the page's viewport is the one asked for;
  // the pixel ratio is the display's.
  async setViewport({width, height}) {
    // A window manager under load may take a while to resize a new window.
    for (let i = 0; i < 10; ++i) {
      if (i > 0) await sleep(200);
      const [innerWidth, innerHeight] = await this.evaluate(() => [innerWidth, innerHeight]);
      if (innerWidth === width && innerHeight === height) return;
      const rect = await this.session.command('GET', '/window/rect');
      await this.session.command('POST', '/window/rect', {
        width: rect.width + width - innerWidth, height: rect.height + height - innerHeight});
    }
    throw new Error(`the viewport cannot be made ${width} × ${height}`);
  }

  async pointer(type, x, y, delay) {
    await this.session.command('POST', '/actions', {actions: [{
      type: 'pointer', id: type, parameters: {pointerType: type},
      actions: [{type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport'},
                {type: 'pointerDown', button: 0}, {type: 'pause', duration: delay},
                {type: 'pointerUp', button: 0}]}]});
    await this.session.command('DELETE', '/actions');
  }

  async press(key) {
    const value = {Escape: '\uE00C', Enter: '\uE007', Tab: '\uE004', ArrowDown: '\uE015'}[key] ?? key;
    await this.session.command('POST', '/actions', {actions: [{
      type: 'key', id: 'keyboard', actions: [{type: 'keyDown', value}, {type: 'keyUp', value}]}]});
  }

  async screenshot({path}) {
    const png = Buffer.from(await this.session.command('GET', '/screenshot'), 'base64');
    if (path) fs.writeFileSync(path, png);
    return png;
  }

  async bringToFront() {}  // each page is a window of its own, all of them shown

  on() {}  // no events over classic WebDriver: see `run`
}

// A browser whose contexts are sessions of their own, so each has its own
// storage, cache and service worker.
export async function launchWebDriverBrowser(executable) {
  const display = await startDisplay();
  const sessions = new Set();
  return {
    async createBrowserContext() {
      const session = await startSession(executable, display.display);
      sessions.add(session);
      let pages = 0;
      return {
        pid: session.pid,
        // The first page is the session's window, each further one a new window,
        // with the same storage.
        newPage: async () => new Page(session, await session.window(pages++ > 0)),
        close: async () => {
          sessions.delete(session);
          await session.stop();
        },
      };
    },
    async close() {
      await Promise.all([...sessions].map((s) => s.stop()));
      display.stop();
    },
  };
}

// What an idle tab costs in one browser engine (WORDSLICE_WEB_ENGINE, as the
// browser tests take it), printed as one line of JSON for idle.mjs: the game
// on level 1's board with nothing moving (the rules window closed), then a
// blank page, each alone in its browser, for `--seconds` each. The cost is the
// CPU time (utime + stime in /proc/PID/stat) of the engine's processes, the
// browser and every process under it (WebKit's web and network processes are
// under its driver), as a share of one core; and, from the page, how many
// animation frames and timers it asked for meanwhile, counted by wrapping
// requestAnimationFrame, setTimeout and setInterval once the board rests.
// Each `--site DIR` is measured in turn (the built site by default), so a
// build before a change can be put beside the one after it.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import {engine, launchBrowser, newGamePage, openGame, serveSite,
        siteDir} from '../../tests/web/browser.mjs';
import {toEnglishBoard} from '../../tests/web/play.mjs';

const at = process.argv.indexOf('--seconds');
const seconds = at > 0 ? Number(process.argv[at + 1]) : 15;
const sites = process.argv.flatMap((a, i) => (process.argv[i - 1] === '--site' ? [a] : []));
const ticksPerSecond = Number(execFileSync('getconf', ['CLK_TCK'], {encoding: 'utf8'}));
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The CPU ticks of `roots` and of every process under them, now, by process
// id, each with its command's name.
function treeTicks(roots) {
  const parent = new Map();
  const found = new Map();
  for (const name of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    let stat;
    try {
      stat = fs.readFileSync(`/proc/${name}/stat`, 'utf8');
    } catch {
      continue;  // ended meanwhile
    }
    // The fields after the command's name, which may hold spaces: state, ppid, ...
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    parent.set(Number(name), Number(fields[1]));
    found.set(Number(name), {command: stat.slice(stat.indexOf('(') + 1, stat.lastIndexOf(')')),
                             ticks: Number(fields[11]) + Number(fields[12])});
  }
  const inTree = (pid) => {
    for (let p = pid; p > 1; p = parent.get(p) ?? 0) {
      if (roots.includes(p)) return true;
    }
    return false;
  };
  return new Map([...found].filter(([pid]) => inTree(pid)));
}

// The share of a core that the processes of `roots` use over the next
// `seconds`, in all and by command (the processes that used any).
async function coreShare(roots) {
  const start = treeTicks(roots);
  const t0 = process.hrtime.bigint();
  await sleep(seconds * 1000);
  const end = treeTicks(roots);
  const elapsed = Number(process.hrtime.bigint() - t0) / 1e9;
  const byCommand = {};
  let share = 0;
  for (const [pid, {command, ticks}] of end) {
    const used = (ticks - (start.get(pid)?.ticks ?? 0)) / ticksPerSecond / elapsed;
    share += used;
    if (used > 0) byCommand[command] = (byCommand[command] ?? 0) + used;
  }
  return {share, byCommand};
}

// Counts what the site's scripts ask the browser to run later, from now on
// (not the driver's: WebKit's sets a timer in the page for each script it
// runs), and lists every caller (a few lines of the stack) that asked.
const countWakes = () => {
  const counted = window.wordsliceWakesCounted = {frames: 0, timers: 0, by: {}};
  const wrap = (name, key) => {
    const original = window[name];
    window[name] = function(...args) {
      if (String(new Error().stack).includes(location.origin)) counted[key] += 1;
      const caller = `${name}: ${String(new Error().stack).split('\n').slice(1, 5).join(' < ')}`;
      counted.by[caller] = (counted.by[caller] ?? 0) + 1;
      return original.apply(window, args);
    };
  };
  wrap('requestAnimationFrame', 'frames');
  wrap('setTimeout', 'timers');
  wrap('setInterval', 'timers');
  return true;
};

async function idleBoard(browser, dir) {
  const server = await serveSite(dir);
  const page = await newGamePage(browser);
  try {
    await openGame(page, `${server.url}?seed=1`);
    await toEnglishBoard(page);
    // The service worker fills its cache with the rest of the site once the
    // first level plays: a download, not the idle board, so it ends first.
    await page.waitForFunction(() => Module.wordsliceSiteKept, {timeout: 120000});
    // The game's own deadlines on the board pass first (the video button comes
    // a while after the video has loaded), where the page can tell.
    const rest = () => page.evaluate(() => Module.wordsliceRest?.() ?? null);
    const onBoard = await rest();
    for (const end = Date.now() + 40000; Date.now() < end;) {
      const now = await rest();
      if (!now || (now.resting && now.deadline === null)) break;
      await sleep(250);
    }
    await sleep(2000);
    const gameFrames = () => page.evaluate(() => Module.wordsliceFramesRun?.() ?? null);
    const framesBefore = await gameFrames();
    await page.evaluate(countWakes);
    const {share, byCommand} = await coreShare(page.processRoots());
    const wakes = await page.evaluate(() => window.wordsliceWakesCounted);
    const framesAfter = await gameFrames();
    return {site: dir, share, byCommand, ...wakes, deadlineOnBoard: onBoard?.deadline,
            gameFrames: framesBefore === null ? null : framesAfter - framesBefore,
            problems: page.problems};
  } finally {
    await page.closeContext();
    server.stop();
  }
}

async function blankPage(browser) {
  const page = await newGamePage(browser);
  try {
    await page.goto('about:blank');
    await sleep(2000);
    return coreShare(page.processRoots());
  } finally {
    await page.closeContext();
  }
}

const browser = await launchBrowser();
try {
  const boards = [];
  for (const dir of sites.length ? sites : [siteDir]) boards.push(await idleBoard(browser, dir));
  const blank = await blankPage(browser);
  console.log(JSON.stringify({engine, seconds, blank, boards}));
} finally {
  await browser.close();
}

// Sound where the browser has no sound device: the audio context stays
// suspended and its resume never settles, or fails. A tap resumes it only
// while no resume is under way, and nothing is left unhandled.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';
import {browser, lacks, newGamePage, openGame, server, tapNode, useSiteAndBrowser,
        waitForNodes} from './browser.mjs';

useSiteAndBrowser();

// An audio context that never runs, whose resume does `resume` (never settles,
// or fails), counting the calls in window.resumes.
function withoutSoundDevice(resume) {
  window.resumes = 0;
  const Real = window.AudioContext;
  window.AudioContext = class extends Real {
    get state() { return 'suspended'; }
    resume() {
      ++window.resumes;
      return resume === 'fails' ? Promise.reject(new DOMException('no device', 'NotAllowedError'))
                                : new Promise(() => {});
    }
  };
}

describe('without a sound device', () => {
  for (const resume of ['never settles', 'fails']) {
    test(`a resume that ${resume} is asked for once at a time`, async (t) => {
      if (lacks('preload')) {
        t.skip(lacks('preload'));
        return;
      }
      const page = await newGamePage(browser);
      try {
        await page.evaluateOnNewDocument(withoutSoundDevice, resume === 'fails' ? 'fails' : 'hangs');
        await openGame(page, `${server.url}?no-ads=1`);
        const background = await waitForNodes(
          page, (l) => l.find((n) => n.path === 'Canvas/Background'), 'the language scene');
        for (let i = 0; i < 4; ++i) {
          await tapNode(page, background);
          await page.keyboard.press('Shift');
        }
        const resumes = await page.evaluate(() => window.resumes);
        if (resume === 'never settles') assert.equal(resumes, 1, 'one resume, still under way');
        else assert.ok(resumes >= 8, `each gesture tries again once the last one failed: ${resumes}`);
        // Going from the page settles nothing left unhandled.
        await page.goto('about:blank', {waitUntil: 'load'});
        assert.deepEqual(page.problems, []);
      } finally {
        await page.closeContext();
      }
    });
  }
});

// One tab plays. Every save writes the whole record, so two tabs of the site
// that both played would erase each other's progress. The tab that holds the
// Web Lock "wordslice-play" plays; another tab opened beside it reads no
// save and runs nothing, and offers to play here. Taking over asks the
// playing tab (over a BroadcastChannel) to hand over: it stores what it has
// saved, stops running and saving, says so, and lets the lock go, and only
// then does the new tab read the saves and start. A playing tab that does
// not answer (a frozen background tab) loses the lock after a while, which
// stops it just the same.
mergeInto(LibraryManager.library, {
  $WordsliceTabs: {
    lockName: 'wordslice-play',
    channel: null,
    playing: false,
    release: null,   // lets the lock go once this tab has handed over
    panel: null,
    // How long a playing tab has to hand over before the lock is taken from it.
    handOverWait: 4000,

    // Runs `play` once this tab holds the lock (at once without Web Locks).
    claim: function(play) {
      var T = WordsliceTabs;
      if (!navigator.locks) {
        console.warn('This browser has no Web Locks: a second tab of the game would save over this one');
        play();
        return;
      }
      T.play = play;
      if (typeof BroadcastChannel !== 'undefined') {
        T.channel = new BroadcastChannel('wordslice-tabs');
        T.channel.onmessage = function(e) {
          if (e.data === 'take-over' && T.playing) T.handOver();
        };
      }
      var again = false;
      try {
        again = sessionStorage.getItem('wordslice-take-over') === '1';
        sessionStorage.removeItem('wordslice-take-over');
      } catch (ignored) {}
      if (again) { T.takeOver(); return; }
      navigator.locks.request(T.lockName, {ifAvailable: true}, function(lock) {
        if (!lock) { T.show('elsewhere'); return null; }
        return T.hold();
      }).catch(T.lost);
    },
    // The lock is this tab's: the game starts, and the lock is held until
    // the tab hands over or goes.
    hold: function() {
      var T = WordsliceTabs;
      T.playing = true;
      T.hide();
      var play = T.play;
      T.play = null;
      if (play) play();
      return new Promise(function(resolve) { T.release = resolve; });
    },
    // The lock was taken from this tab, or could not be had.
    lost: function(e) {
      var T = WordsliceTabs;
      if (T.playing) { T.handOver(); return; }
      if (e && e.name !== 'AbortError') {
        console.warn('The game cannot tell whether another tab plays (' + e + '): it plays here');
        if (T.play) T.hold();
      }
    },
    takeOver: function() {
      var T = WordsliceTabs;
      T.show('waiting');
      if (T.channel) T.channel.postMessage('take-over');
      var asked = new AbortController();
      var timer = setTimeout(function() { asked.abort(); }, T.handOverWait);
      navigator.locks.request(T.lockName, {signal: asked.signal}, function() {
        clearTimeout(timer);
        return T.hold();
      }).catch(function(e) {
        if (e.name !== 'AbortError' || T.playing) { T.lost(e); return; }
        console.warn('The other tab did not hand the game over: it is taken from it');
        navigator.locks.request(T.lockName, {steal: true}, T.hold).catch(T.lost);
      });
    },
    // Another tab takes the game over: this one stores its last saves, stops
    // and lets the lock go.
    handOver: function() {
      var T = WordsliceTabs;
      T.playing = false;
      Module._wsStop();
      console.info('Another tab plays the game now: this one stops saving');
      T.show('handed');
      var settle = function() {
        if (!Module._wsSavesSettled()) { setTimeout(settle, 20); return; }
        if (T.release) T.release();
        T.release = null;
      };
      settle();
    },

    // The page's panel over the game: what this tab is, and a "play here".
    show: function(state) {
      var T = WordsliceTabs;
      if (!T.panel) {
        var panel = document.createElement('div');
        panel.id = 'tabs';
        panel.setAttribute('role', 'dialog');
        panel.setAttribute('aria-modal', 'true');
        panel.setAttribute('aria-labelledby', 'tabs-says');
        panel.style.cssText = 'position:fixed;inset:0;z-index:10;display:flex;flex-direction:column;' +
            'align-items:center;justify-content:center;gap:1.5em;padding:2em;box-sizing:border-box;' +
            'background:#0f0f14;color:#fcf5e3;font:bold 20px sans-serif;text-align:center';
        var says = document.createElement('p');
        says.id = 'tabs-says';
        says.setAttribute('aria-live', 'polite');
        says.style.cssText = 'margin:0;max-width:24em;line-height:1.4';
        var button = document.createElement('button');
        button.type = 'button';
        button.style.cssText = 'font:inherit;min-width:44px;min-height:44px;padding:0.5em 1.5em;' +
            'border:0;border-radius:0.5em;background:#f7a108;color:#0f0f14;cursor:pointer';
        button.addEventListener('click', function() {
          if (T.state === 'elsewhere') {
            T.takeOver();
          } else if (T.state === 'handed') {
            // This tab's files are older than the other's: it starts afresh.
            try { sessionStorage.setItem('wordslice-take-over', '1'); } catch (ignored) {}
            location.reload();
          }
        });
        panel.appendChild(says);
        panel.appendChild(button);
        document.body.appendChild(panel);
        T.panel = {root: panel, says: says, button: button};
      }
      T.state = state;
      T.panel.root.style.display = 'flex';
      T.panel.says.textContent = WordslicePageTexts.text(
          state === 'handed' ? 'handedOver' : state === 'waiting' ? 'takingOver' : 'playsElsewhere');
      T.panel.button.textContent = WordslicePageTexts.text('playHere');
      T.panel.button.hidden = state === 'waiting';
      if (state !== 'waiting') T.panel.button.focus();
    },
    hide: function() {
      var T = WordsliceTabs;
      T.state = 'playing';
      if (T.panel) T.panel.root.style.display = 'none';
    },
  },
  $WordsliceTabs__deps: ['$WordslicePageTexts'],

  // The page's own texts (outside the canvas), in the language of the page's
  // `lang`: the game gives them (Module.wordslicePageTexts, by language code),
  // English stands in for what it lacks.
  $WordslicePageTexts: {
    english: {
      playsElsewhere: 'The game is open in another tab.',
      takingOver: 'The other tab hands the game over…',
      handedOver: 'The game is played in another tab now. This tab no longer saves.',
      playHere: 'Play here',
    },
    // The page speaks `code`, and remembers it for the next visit, whose
    // texts come before the game has read its save; null: the one remembered.
    useLanguage: function(code) {
      try {
        if (code) localStorage.setItem('wordslice-language', code);
        else code = localStorage.getItem('wordslice-language');
      } catch (ignored) {}
      if (code) document.documentElement.lang = code;
    },
    text: function(key) {
      var texts = Module.wordslicePageTexts || {};
      var lang = (document.documentElement.lang || 'en').toLowerCase();
      var own = texts[lang] || texts[lang.split('-')[0]] || {};
      return own[key] || (texts.en || {})[key] || WordslicePageTexts.english[key] || key;
    },
  },
});

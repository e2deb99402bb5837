// The web backend's page side: pointer events, the back key (Escape and the
// browser's back button), Web Audio, the saves' folder in IndexedDB, the
// console log and the hooks that tests read.
mergeInto(LibraryManager.library, {
  $WordslicePage: {
    audio: null,       // the AudioContext, made on the first tap
    clips: null,    // clip path -> {buffer, waiting: [starts]}
    voices: null,   // source id -> {node, playing}
    pointer: null,  // the pointer id that is down
    keepEntry: null,  // puts the page's history entry back
    before: false,    // the tab has a page before the game's to go back to
    // The page's polite live region: what a screen reader says of the game.
    say: function(text) {
      var region = document.getElementById('spoken');
      if (!region) {
        region = document.createElement('div');
        region.id = 'spoken';
        region.setAttribute('aria-live', 'polite');
        region.setAttribute('role', 'status');
        // Out of sight, not out of the accessibility tree.
        region.style.cssText = 'position:absolute;width:1px;height:1px;overflow:hidden;' +
            'clip-path:inset(50%);white-space:nowrap';
        document.body.appendChild(region);
      }
      region.textContent = text;
    },
    // Browsers play sound only after a gesture: the first tap makes it.
    unlockAudio: function() {
      var Ctx = window.AudioContext || window.webkitAudioContext;
      if (!Ctx) return;
      if (!WordslicePage.audio) {
        try { WordslicePage.audio = new Ctx(); } catch (e) { return; }
        // Resumed by a tap that ended in a rest: suspended again.
        WordslicePage.audio.onstatechange = WordslicePage.restAudio;
      }
      WordslicePage.resumeAudio();
    },
    // One resume at a time, and only while suspended: without a sound device
    // a resume may never settle, and a tap must not add another each time.
    resuming: false,
    resumeAudio: function() {
      var ctx = WordslicePage.audio;
      if (!ctx || ctx.state !== 'suspended' || WordslicePage.resuming) return;
      WordslicePage.resuming = true;
      var settled = function() { WordslicePage.resuming = false; };
      ctx.resume().then(settled, function(e) {
        settled();
        console.warn('the sound cannot start: ' + e);
      });
    },
    // A running audio context renders silence on the audio thread: while the
    // loop rests and nothing plays, it is suspended until the next sound or tap.
    restAudio: function() {
      var ctx = WordslicePage.audio;
      if (!ctx || ctx.state !== 'running' || !WordsliceLoop.resting()) return;
      var playing = false;
      WordslicePage.voices.forEach(function(v) { playing = playing || v.playing; });
      if (!playing) ctx.suspend().catch(function() {});
    },
  },
  $WordslicePage__deps: ['$WordsliceLoop'],
  $WordslicePage__postset: 'WordslicePage.clips = new Map(); WordslicePage.voices = new Map();',

  // The page's loop. Each animation frame runs wsFrame, which says what comes
  // next: the next animation frame, or a rest, which asks the browser for
  // nothing but one timer for the game's next deadline, if it has one. Input,
  // a resize, a picture that arrives and the page shown again end a rest.
  $WordsliceLoop__deps: ['$WordslicePage'],
  $WordsliceLoop: {
    frame: 0,    // the animation frame asked for, 0 none
    timer: 0,    // the timer of the rest's deadline, 0 none
    running: false,
    run: function() {
      WordsliceLoop.frame = 0;
      var next = Module._wsFrame();
      if (next === -2) { WordsliceLoop.running = false; return; }
      if (WordsliceLoop.frame) return;  // woken during the frame: the next one is asked for
      if (next === 0) { WordsliceLoop.frame = requestAnimationFrame(WordsliceLoop.run); return; }
      if (next > 0) WordsliceLoop.timer = setTimeout(WordsliceLoop.deadline, next);
      WordslicePage.restAudio();
    },
    resting: function() { return WordsliceLoop.running && !WordsliceLoop.frame; },
    deadline: function() {
      WordsliceLoop.timer = 0;
      WordsliceLoop.wake();
    },
    wake: function() {
      if (!WordsliceLoop.running || WordsliceLoop.frame) return;
      if (WordsliceLoop.timer) clearTimeout(WordsliceLoop.timer);
      WordsliceLoop.timer = 0;
      WordsliceLoop.frame = requestAnimationFrame(WordsliceLoop.run);
    },
  },
  wsLoopStart__deps: ['$WordsliceLoop'],
  wsLoopStart: function() {
    WordsliceLoop.running = true;
    WordsliceLoop.wake();
  },
  wsLoopWake__deps: ['$WordsliceLoop'],
  wsLoopWake: function() { WordsliceLoop.wake(); },

  // Pointer events on the canvas become calls of the engine's handlers, in
  // backing-store pixels: kind 0 press, 1 move, 2 release, 3 cancel.
  wsListen__deps: ['$WordslicePage', '$WordsliceLoop'],
  wsListen: function() {
    var canvas = Module.canvas;
    var where = function(e) {
      var rect = canvas.getBoundingClientRect();
      var sx = rect.width > 0 ? canvas.width / rect.width : 1;
      var sy = rect.height > 0 ? canvas.height / rect.height : 1;
      return [(e.clientX - rect.left) * sx, (e.clientY - rect.top) * sy];
    };
    var send = function(kind, e) {
      var p = where(e);
      Module._wsPointer(kind, p[0], p[1]);
    };
    canvas.style.touchAction = 'none';
    canvas.addEventListener('pointerdown', function(e) {
      WordslicePage.unlockAudio();
      WordslicePage.keepEntry();
      if (WordslicePage.pointer !== null || (e.pointerType === 'mouse' && e.button !== 0)) return;
      WordslicePage.pointer = e.pointerId;
      try { canvas.setPointerCapture(e.pointerId); } catch (ignored) {}
      e.preventDefault();
      send(0, e);
    });
    canvas.addEventListener('pointermove', function(e) {
      if (e.pointerId === WordslicePage.pointer) send(1, e);
    });
    canvas.addEventListener('pointerup', function(e) {
      if (e.pointerId !== WordslicePage.pointer) return;
      WordslicePage.pointer = null;
      send(2, e);
    });
    canvas.addEventListener('pointercancel', function(e) {
      if (e.pointerId !== WordslicePage.pointer) return;
      WordslicePage.pointer = null;
      send(3, e);
    });
    canvas.addEventListener('wheel', function(e) {
      var p = where(e);
      var step = e.deltaMode === 1 ? 40 : e.deltaMode === 2 ? 800 : 1;
      var ratio = window.devicePixelRatio || 1;
      Module._wsWheel(p[0], p[1], e.deltaX * step * ratio, e.deltaY * step * ratio);
      e.preventDefault();
    }, {passive: false});
    canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });
    // On the canvas, Tab and the arrow keys move the game's focus over its
    // controls and Enter or Space taps the focused one; Tab past the last
    // control leaves the canvas for the page's own.
    var focusKeys = {Tab: 0, ArrowUp: 2, ArrowDown: 3, ArrowLeft: 4, ArrowRight: 5, Enter: 6, ' ': 6};
    window.addEventListener('keydown', function(e) {
      WordslicePage.unlockAudio();  // a key is a gesture too
      WordslicePage.keepEntry();
      if (e.key === 'Escape' && !e.repeat) Module._wsBack();
      var key = focusKeys[e.key];
      if (key === undefined || document.activeElement !== canvas || e.altKey || e.ctrlKey || e.metaKey) return;
      if (key === 0 && e.shiftKey) key = 1;
      if (Module._wsFocusKey(key)) e.preventDefault();
    });
    canvas.addEventListener('blur', function() { Module._wsFocusKey(-1); });
    // The browser's back button: the page keeps one history entry of its own
    // above where it was opened; going back from it is the game's back key.
    // Browsers skip, going back, an entry that added one without the user's
    // gesture, so the entry is added (again) at the player's next tap or key.
    // Both entries remember whether the tab had a page before the game's
    // (a tab opened at the game, as from the home screen, has none).
    var state = history.state;
    if (!state || !state.wordslice) {
      history.replaceState({wordslice: 'page', before: history.length > 1}, '');
    } else if (state.before === undefined) {  // kept by an earlier build of the page
      var own = state.wordslice === 'game' ? 2 : 1;
      history.replaceState({wordslice: state.wordslice, before: history.length > own}, '');
    }
    WordslicePage.before = !!history.state.before;
    WordslicePage.keepEntry = function() {
      if (!history.state || history.state.wordslice !== 'game')
        history.pushState({wordslice: 'game', before: WordslicePage.before}, '');
    };
    window.addEventListener('popstate', function(e) {
      if (e.state && e.state.wordslice === 'page') Module._wsBack();
    });
    window.addEventListener('resize', function() { Module._wsResized(); });
    // The canvas's box can change without the window's (the page's own layout).
    if (window.ResizeObserver) new ResizeObserver(function() { Module._wsResized(); }).observe(canvas);
    document.addEventListener('visibilitychange', function() {
      if (document.visibilityState === 'hidden') Module._wsHidden();
      else WordsliceLoop.wake();  // a deadline passed while hidden is seen now
    });
    window.addEventListener('pagehide', function() { Module._wsHidden(); });
  },
  wsCanLeavePage__deps: ['$WordslicePage'],
  wsCanLeavePage: function() { return WordslicePage.before; },
  // Out of the page's entries, to whatever was open before it.
  wsLeavePage: function() {
    history.go(history.state && history.state.wordslice === 'game' ? -2 : -1);
  },

  // Sounds: each source plays one clip at a time. Clips are decoded once;
  // one asked for before it is decoded starts when it is, if still wanted.
  wsAudioPlay__deps: ['$WordslicePage'],
  wsAudioPlay: function(source, clip, bytes, length, volume) {
    var ctx = WordslicePage.audio;
    if (!ctx) return;  // no tap yet: the browser would not play it
    WordslicePage.resumeAudio();
    var name = UTF8ToString(clip);
    var stop = function() {
      var v = WordslicePage.voices.get(source);
      if (v && v.node) { try { v.node.stop(); } catch (ignored) {} }
    };
    stop();
    var voice = {node: null, playing: true};
    WordslicePage.voices.set(source, voice);
    var start = function(buffer) {
      if (WordslicePage.voices.get(source) !== voice || !voice.playing) return;
      var node = ctx.createBufferSource();
      node.buffer = buffer;
      var gain = ctx.createGain();
      gain.gain.value = volume;
      node.connect(gain).connect(ctx.destination);
      node.onended = function() {
        voice.playing = false;
        WordslicePage.restAudio();
      };
      voice.node = node;
      node.start();
    };
    var entry = WordslicePage.clips.get(name);
    if (entry && entry.buffer) { start(entry.buffer); return; }
    if (entry) { entry.waiting.push(start); return; }
    if (!bytes) { voice.playing = false; return; }
    entry = {buffer: null, waiting: [start]};
    WordslicePage.clips.set(name, entry);
    ctx.decodeAudioData(HEAPU8.slice(bytes, bytes + length).buffer).then(function(buffer) {
      entry.buffer = buffer;
      entry.waiting.forEach(function(f) { f(buffer); });
      entry.waiting = [];
    }, function(e) {
      console.warn('cannot play the sound ' + name + ': ' + e);
      entry.waiting = [];
      voice.playing = false;
    });
  },
  wsAudioKnows__deps: ['$WordslicePage'],
  wsAudioKnows: function(clip) { return WordslicePage.clips.has(UTF8ToString(clip)); },
  wsAudioReady__deps: ['$WordslicePage'],
  wsAudioReady: function() { return WordslicePage.audio !== null; },
  wsAudioStop__deps: ['$WordslicePage'],
  wsAudioStop: function(source) {
    var v = WordslicePage.voices.get(source);
    if (!v) return;
    v.playing = false;
    if (v.node) { try { v.node.stop(); } catch (ignored) {} }
    WordslicePage.voices.delete(source);
  },
  wsAudioPlaying__deps: ['$WordslicePage'],
  wsAudioPlaying: function(source) {
    var v = WordslicePage.voices.get(source);
    return !!(v && v.playing);
  },

  wsPageLanguage__deps: ['$WordslicePageTexts'],
  wsPageLanguage: function(code) { WordslicePageTexts.useLanguage(UTF8ToString(code)); },

  wsPageScene__deps: ['$WordslicePage', '$WordslicePageTexts'],
  wsPageScene: function(name) {
    var scene = UTF8ToString(name);
    var spoken = WordslicePageTexts.text('scene-' + scene);
    if (spoken !== 'scene-' + scene) WordslicePage.say(spoken);
    document.dispatchEvent(new CustomEvent('wordslice-scene', {detail: scene}));
  },
  wsPageSay__deps: ['$WordslicePage'],
  wsPageSay: function(text) { WordslicePage.say(UTF8ToString(text)); },

  wsOpenLink: function(url) { window.open(UTF8ToString(url), '_blank', 'noopener'); },

  // The saves' folder: IndexedDB through IDBFS, read in before the game
  // starts, once this tab is the one that plays (tabs.js).
  wsStorageMount__deps: ['$WordsliceTabs', '$WordslicePageTexts'],
  wsStorageMount: function(path) {
    var dir = UTF8ToString(path);
    WordslicePageTexts.useLanguage(null);
    WordsliceTabs.claim(function() {
      try { FS.mkdir(dir); } catch (ignored) {}
      FS.mount(IDBFS, {}, dir);
      FS.syncfs(true, function(e) {
        if (e) console.error('cannot read the saved games from the browser\'s storage: ' + e);
        Module._wsStorageLoaded(e ? 0 : 1);
      });
    });
  },
  // Writes the folder's files to IndexedDB; the engine never runs two at once.
  wsStorageSync: function() {
    FS.syncfs(false, function(e) {
      if (e) console.error('cannot store the saved games in the browser\'s storage: ' + e);
      else Module.wordsliceSaveSynced = (Module.wordsliceSaveSynced || 0) + 1;
      Module._wsStorageSynced(e ? 0 : 1);
    });
  },

  wsConsole: function(level, text) {
    var s = UTF8ToString(text);
    if (level === 2) console.error(s);
    else if (level === 1) console.warn(s);
    else console.log(s);
  },

  // The hooks: plain values for tests and benchmarks.
  wsPublishHooks__deps: ['$WordsliceCanvas'],
  wsPublishHooks: function() {
    Module.wordsliceSaveSynced = Module.wordsliceSaveSynced || 0;
    // How many frames of the world the page has run.
    Module.wordsliceFramesRun = function() { return Module._wsFramesRun(); };
    // How many times the page has painted its whole canvas again, whatever
    // changed (a resize, the page shown again).
    Module.wordsliceRepaints = function() { return Module._wsRepaints(); };
    // Whether the loop rests, and the milliseconds left until the game's next
    // deadline (null: none, it rests until input).
    Module.wordsliceRest = function() {
      var left = Module._wsRestLeft();
      return left === -2 ? {resting: false} : {resting: true, deadline: left < 0 ? null : left};
    };
    Module.wordsliceNodes = function() { return JSON.parse(UTF8ToString(Module._wsNodesJson())); };
    Module.wordsliceScene = function() { return JSON.parse(UTF8ToString(Module._wsSceneJson())); };
    Module.wordsliceMeasureFrames = function(n, played) {
      return JSON.parse(UTF8ToString(Module._wsMeasureFrames(n | 0, played ? 1 : 0)));
    };
    // The size of every picture the page holds decoded, [width, height].
    Module.wordslicePictures = function() {
      var sizes = [];
      WordsliceCanvas.pictures.forEach(function(pic) {
        if (pic.state === 1) sizes.push([pic.width, pic.height]);
      });
      return sizes;
    };
  },
  wsFirstFrameDrawn: function() {
    if (typeof performance !== 'undefined' && performance.mark) performance.mark('wordslice-first-frame');
    if (Module.wordsliceResolveReady) Module.wordsliceResolveReady();
  },
});

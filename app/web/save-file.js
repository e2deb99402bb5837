// The player's save file in the page: a small control of the page, shown on
// the menu, downloads the save file (sv.gm, the same file as on desktop) and
// loads one back. A loaded file is checked by the game's own reader
// (wsImportSave); a good one replaces the save, and the page starts again
// with it once it is stored; a bad one changes nothing. The control is the
// page's, not the canvas's: a file picker and a download need a real gesture
// on a page element, and plain HTML is reached by keyboard and screen reader.
mergeInto(LibraryManager.library, {
  $WordsliceSaveFile__deps: ['$WordslicePageTexts'],
  $WordsliceSaveFile: {
    ui: null,
    build: function() {
      var S = WordsliceSaveFile;
      var box = document.getElementById('box') || document.body;
      var text = WordslicePageTexts.text;
      var control = document.createElement('button');
      control.id = 'save-file';
      control.type = 'button';
      control.textContent = '⇅';
      control.style.cssText = 'position:absolute;top:8px;right:8px;z-index:2;width:44px;height:44px;' +
          'border:0;border-radius:22px;background:#54c2ff;color:#0f0f14;font:bold 24px sans-serif;' +
          'cursor:pointer;display:none';
      var panel = document.createElement('div');
      panel.id = 'save-file-panel';
      panel.setAttribute('role', 'dialog');
      panel.setAttribute('aria-labelledby', 'save-file-title');
      panel.style.cssText = 'position:absolute;top:60px;right:8px;left:8px;z-index:3;display:none;' +
          'flex-direction:column;gap:12px;padding:16px;border-radius:12px;background:#fcf5e3;' +
          'color:#383847;font:bold 18px sans-serif;box-shadow:0 4px 16px rgba(0,0,0,0.35)';
      var title = document.createElement('p');
      title.id = 'save-file-title';
      title.style.margin = '0';
      var says = document.createElement('p');
      says.setAttribute('aria-live', 'polite');
      says.style.cssText = 'margin:0;font-weight:normal;min-height:1.2em';
      var button = function(key, act) {
        var b = document.createElement('button');
        b.type = 'button';
        b.dataset.text = key;
        b.style.cssText = 'min-height:44px;border:0;border-radius:8px;background:#383847;' +
            'color:#fcf5e3;font:inherit;cursor:pointer';
        b.addEventListener('click', act);
        return b;
      };
      var picker = document.createElement('input');
      picker.type = 'file';
      picker.hidden = true;
      picker.addEventListener('change', function() {
        if (picker.files && picker.files[0]) S.load(picker.files[0]);
        picker.value = '';
      });
      panel.appendChild(title);
      panel.appendChild(button('downloadSave', function() { S.download(); }));
      panel.appendChild(button('loadSave', function() { picker.click(); }));
      panel.appendChild(button('close', function() { S.open(false); }));
      panel.appendChild(says);
      panel.appendChild(picker);
      control.addEventListener('click', function() { S.open(panel.style.display === 'none'); });
      box.appendChild(control);
      box.appendChild(panel);
      S.ui = {control: control, panel: panel, title: title, says: says, picker: picker};
      S.retext();
      document.addEventListener('wordslice-scene', function(e) {
        control.style.display = e.detail === 'menu' ? 'block' : 'none';
        if (e.detail !== 'menu') S.open(false);
      });
    },
    // The texts in the page's language, which follows the game's.
    retext: function() {
      var ui = WordsliceSaveFile.ui;
      var text = WordslicePageTexts.text;
      ui.control.setAttribute('aria-label', text('saveFile'));
      ui.control.title = text('saveFile');
      ui.title.textContent = text('saveFile');
      ui.panel.querySelectorAll('button[data-text]').forEach(function(b) {
        b.textContent = text(b.dataset.text);
      });
    },
    open: function(shown) {
      var ui = WordsliceSaveFile.ui;
      if (shown) WordsliceSaveFile.retext();
      ui.panel.style.display = shown ? 'flex' : 'none';
      ui.says.textContent = '';
      ui.control.setAttribute('aria-expanded', String(shown));
      // The browser keeps the site's data, the save with it, unless it must.
      if (shown && navigator.storage && navigator.storage.persist) {
        navigator.storage.persist().catch(function() {});
      }
    },
    download: function() {
      var ui = WordsliceSaveFile.ui;
      var bytes;
      try {
        bytes = FS.readFile(UTF8ToString(Module._wsSavePath()));
      } catch (e) {
        ui.says.textContent = WordslicePageTexts.text('noSave');
        return;
      }
      var link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
      link.download = 'sv.gm';
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
    },
    load: function(file) {
      var ui = WordsliceSaveFile.ui;
      var refuse = function(why) {
        console.warn('The file ' + file.name + ' is not loaded: ' + why);
        ui.says.textContent = WordslicePageTexts.text('notASave');
      };
      // Far past any save file: not read at all.
      if (file.size > 4 * 1024 * 1024) { refuse('it is far too large for a save file'); return; }
      file.arrayBuffer().then(function(buffer) {
        var bytes = new Uint8Array(buffer);
        var at = _malloc(Math.max(1, bytes.length));
        HEAPU8.set(bytes, at);
        var why = UTF8ToString(Module._wsImportSave(at, bytes.length));
        _free(at);
        if (why) { refuse(why); return; }
        // The game in this page holds the old record: it stops, the new
        // file is stored, and the page starts again with it.
        Module._wsStop();
        ui.says.textContent = WordslicePageTexts.text('saveLoaded');
        var settle = function() {
          if (!Module._wsSavesSettled()) { setTimeout(settle, 20); return; }
          location.reload();
        };
        settle();
      }, function(e) { refuse(String(e)); });
    },
  },
  wsSaveFileControl__deps: ['$WordsliceSaveFile', 'malloc', 'free'],
  wsSaveFileControl: function() { WordsliceSaveFile.build(); },
});

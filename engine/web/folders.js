// The web backend's folders fetched on their own: a level's pictures and
// words are a file of the site (levels/level_N.pack), which the page fetches
// when the game first asks for the folder and unpacks into the file system,
// so that the game's reads stay synchronous. A list made by the build (read
// from the file system when the game starts) names each folder's file, its
// size and SHA-256, and the files inside it with their sizes; the game's
// listings show those files from the start (wsFolderComing). A folder asked
// for urgently is fetched at once; those asked for ahead, and the previews
// right after the first frame, come one at a time behind it. A failed fetch
// is tried again, a little later each time.
mergeInto(LibraryManager.library, {
  $WordsliceFolders: {
    packs: null,   // folder -> {url, bytes, sha256, files, state, urgent, tries}
    root: '',
    ahead: [],     // folders asked for ahead, in order
    fetching: 0,   // fetches on their way
    arrivals: 0,
    kept: false,   // the service worker was asked to keep the site
    // A file's name inside its folder: segments of letters, digits, '.', '_'
    // and '-', none of them starting with a dot.
    safeName: function(name) {
      return /^(?:[A-Za-z0-9_-][A-Za-z0-9._-]*\/)*[A-Za-z0-9_-][A-Za-z0-9._-]*$/.test(name);
    },
    open: function(manifest, root) {
      var F = WordsliceFolders;
      F.packs = new Map();
      F.root = root;
      var list;
      try {
        list = JSON.parse(FS.readFile(manifest, {encoding: 'utf8'})).packs;
      } catch (e) {
        // No list: every folder is in the data file.
        F.keepSite();
        return;
      }
      Object.keys(list).forEach(function(folder) {
        var pack = list[folder];
        // A pack's files go into its folder, or, with "into", into another
        // ("" the root: the previews, level_N/preview.webp each).
        pack.into = pack.into === undefined ? folder : pack.into;
        if (!F.safeName(folder) || (pack.into !== '' && !F.safeName(pack.into))) return;
        pack.base = root + (pack.into ? '/' + pack.into : '');
        pack.state = 'absent';
        pack.urgent = false;
        pack.tries = 0;
        F.packs.set(folder, pack);
        // The folders are there to be listed from the start: the game counts
        // its levels by their folders.
        FS.mkdirTree(pack.base);
        pack.files.forEach(function(file) {
          var path = pack.base + '/' + file[0];
          FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
        });
        // Fetched once the game runs, behind what it asks for.
        if (pack.ahead) F.ahead.push(folder);
      });
      // After the first frame, which the game draws in the same turn.
      setTimeout(F.next, 0);
    },
    // The names of the files directly inside `folder` (under the root) that
    // are on their way, one a line.
    coming: function(folder) {
      var F = WordsliceFolders;
      var dir = F.root + (folder.replace(/\/+$/, '') ? '/' + folder.replace(/\/+$/, '') : '');
      var names = [];
      if (F.packs) F.packs.forEach(function(pack) {
        if (pack.state === 'present') return;
        pack.files.forEach(function(file) {
          var path = pack.base + '/' + file[0];
          var at = path.lastIndexOf('/');
          if (path.slice(0, at) === dir) names.push(path.slice(at + 1));
        });
      });
      return names.join('\n');
    },
    // 1 when the folder can be read, 0 while it is on its way.
    want: function(folder, urgent) {
      var F = WordsliceFolders;
      var pack = F.packs && F.packs.get(folder);
      if (!pack || pack.state === 'present') {
        // The first level the game reads: the rest may be kept now.
        if (pack && urgent) F.keepSite();
        return 1;
      }
      if (urgent && !pack.urgent) {
        pack.urgent = true;
        if (pack.state === 'absent') F.fetch(folder, pack);
      } else if (pack.state === 'absent' && F.ahead.indexOf(folder) < 0) {
        F.ahead.push(folder);
      }
      F.next();
      return 0;
    },
    // Folders asked for ahead go one at a time, and only while nothing
    // urgent is on its way.
    next: function() {
      var F = WordsliceFolders;
      while (F.fetching === 0 && F.ahead.length) {
        var folder = F.ahead.shift();
        var pack = F.packs.get(folder);
        if (pack.state === 'absent') F.fetch(folder, pack);
      }
    },
    fetch: function(folder, pack) {
      var F = WordsliceFolders;
      pack.state = 'fetching';
      ++F.fetching;
      var init = {priority: pack.urgent ? 'high' : 'low'};
      fetch(pack.url, init).then(function(response) {
        if (!response.ok) throw new Error('HTTP ' + response.status);
        return response.arrayBuffer();
      }).then(function(buffer) {
        return F.check(pack, new Uint8Array(buffer));
      }).then(function(bytes) {
        F.unpack(folder, pack, bytes);
        pack.state = 'present';
        ++F.arrivals;
        WordsliceLoop.wake();
      }).catch(function(e) {
        // Tried again a little later each time, up to half a minute apart.
        pack.state = 'failed';
        var wait = Math.min(30000, 1000 * Math.pow(2, pack.tries++));
        console.warn('The level files ' + pack.url + ' did not arrive (' + e.message +
                     '); trying again in ' + wait / 1000 + ' s');
        setTimeout(function() { pack.state = 'absent'; F.fetch(folder, pack); }, wait);
      }).finally(function() {
        --F.fetching;
        F.next();
      });
    },
    // The bytes as the build listed them: their size, and their SHA-256
    // where the page may compute it (a secure context).
    check: function(pack, bytes) {
      if (bytes.length !== pack.bytes)
        throw new Error(bytes.length + ' bytes, not ' + pack.bytes);
      if (!(self.crypto && crypto.subtle)) return bytes;
      return crypto.subtle.digest('SHA-256', bytes).then(function(digest) {
        var hex = Array.from(new Uint8Array(digest), function(b) {
          return (b + 256).toString(16).slice(1);
        }).join('');
        if (hex !== pack.sha256) throw new Error('not the file the build made');
        return bytes;
      });
    },
    // The files one after the other, as the list names them; a name that
    // could leave the folder, or sizes that do not add up, unpack nothing.
    unpack: function(folder, pack, bytes) {
      var F = WordsliceFolders;
      var total = 0;
      pack.files.forEach(function(file) {
        if (!F.safeName(file[0]) || !(file[1] >= 0)) throw new Error('a bad file name');
        total += file[1];
      });
      if (total !== bytes.length) throw new Error('the files do not fill the level file');
      var at = 0;
      pack.files.forEach(function(file) {
        var path = pack.base + '/' + file[0];
        FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
        FS.writeFile(path, bytes.subarray(at, at + file[1]));
        at += file[1];
      });
    },
    keepSite: function() {
      var F = WordsliceFolders;
      if (F.kept) return;
      F.kept = true;
      if (Module.wordsliceKeepSite) Module.wordsliceKeepSite();
    },
  },
  $WordsliceFolders__deps: ['$WordsliceLoop', '$FS'],

  wsFoldersOpen__deps: ['$WordsliceFolders'],
  wsFoldersOpen: function(manifest, root) {
    WordsliceFolders.open(UTF8ToString(manifest), UTF8ToString(root));
  },
  wsFolderWanted__deps: ['$WordsliceFolders'],
  wsFolderWanted: function(folder, urgent) {
    return WordsliceFolders.want(UTF8ToString(folder), urgent);
  },
  wsFolderComing__deps: ['$WordsliceFolders'],
  wsFolderComing: function(folder, out, size) {
    var names = WordsliceFolders.coming(UTF8ToString(folder));
    stringToUTF8(names, out, size);
    return lengthBytesUTF8(names);
  },
  wsFolderArrivals__deps: ['$WordsliceFolders'],
  wsFolderArrivals: function() { return WordsliceFolders.arrivals; },
});

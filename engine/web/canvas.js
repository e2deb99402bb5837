// The web backend's drawing on the page's canvas (a 2D context): shapes,
// pictures decoded by the browser, and lines of text rendered once in the
// game's web font and kept, each under an id the C++ side hands out.
// Coordinates are the canvas's backing-store pixels.
mergeInto(LibraryManager.library, {
  $WordsliceCanvas: {
    ctx: null,
    colours: null,   // packed 0xRRGGBBAA -> CSS colour
    pictures: null,  // id -> {state, bitmap, width, height, tinted: Map}
    texts: null,     // id -> canvas holding the rendered line
    measure: null,       // a small context that only measures
    measureFont: '',     // the font last set on it
    fontState: 0,        // 0 loading, 1 ready, 2 failed
    family: 'WordsliceSans',
    arrived: false,      // a picture arrived since the last frame
    context: function() {
      if (!WordsliceCanvas.ctx) WordsliceCanvas.ctx = Module.canvas.getContext('2d', {alpha: false});
      return WordsliceCanvas.ctx;
    },
    colour: function(rgba) {
      rgba >>>= 0;
      var c = WordsliceCanvas.colours.get(rgba);
      if (c === undefined) {
        c = 'rgba(' + (rgba >>> 24) + ',' + ((rgba >>> 16) & 255) + ',' + ((rgba >>> 8) & 255) +
            ',' + ((rgba & 255) / 255) + ')';
        if (WordsliceCanvas.colours.size > 4096) WordsliceCanvas.colours.clear();
        WordsliceCanvas.colours.set(rgba, c);
      }
      return c;
    },
    // The measuring context in a font; setting a font parses it, so only
    // when it changes.
    measurer: function(font) {
      if (!WordsliceCanvas.measure)
        WordsliceCanvas.measure = document.createElement('canvas').getContext('2d');
      if (WordsliceCanvas.measureFont !== font) {
        WordsliceCanvas.measure.font = font;
        WordsliceCanvas.measureFont = font;
      }
      return WordsliceCanvas.measure;
    },
    font: function(px, bold) {
      // The system's sans serif only if the game's own could not be loaded.
      return (bold ? 'bold ' : '') + px + 'px ' + WordsliceCanvas.family + ', sans-serif';
    },
    path: function(ctx, x0, y0, x1, y1, r) {
      ctx.beginPath();
      WordsliceCanvas.subpath(ctx, x0, y0, x1, y1, r);
    },
    // A rectangle with corners of radius r added to the current path.
    subpath: function(ctx, x0, y0, x1, y1, r) {
      if (r <= 0) {
        ctx.rect(x0, y0, x1 - x0, y1 - y0);
      } else {
        ctx.moveTo(x0 + r, y0);
        ctx.arcTo(x1, y0, x1, y1, r);
        ctx.arcTo(x1, y1, x0, y1, r);
        ctx.arcTo(x0, y1, x0, y0, r);
        ctx.arcTo(x0, y0, x1, y0, r);
        ctx.closePath();
      }
    },
    // What the copies of a picture take: its scaled copy and its tinted ones.
    copyBytes: function(pic) {
      var n = pic.ready ? pic.ready.canvas.width * pic.ready.canvas.height * 4 : 0;
      pic.tinted.forEach(function(t) { n += t.width * t.height * 4; });
      return n;
    },
    // A picture multiplied by a colour, as the SDL backend's colour mod does;
    // kept per colour while the copies stay within `allowance` bytes.
    tinted: function(pic, rgb, allowance) {
      var t = pic.tinted.get(rgb);
      if (t) return t;
      t = document.createElement('canvas');
      t.width = pic.width;
      t.height = pic.height;
      var c = t.getContext('2d');
      c.drawImage(pic.bitmap, 0, 0);
      c.globalCompositeOperation = 'multiply';
      c.fillStyle = 'rgb(' + (rgb >>> 16) + ',' + ((rgb >>> 8) & 255) + ',' + (rgb & 255) + ')';
      c.fillRect(0, 0, t.width, t.height);
      c.globalCompositeOperation = 'destination-in';
      c.drawImage(pic.bitmap, 0, 0);
      if (pic.tinted.size > 8) pic.tinted.clear();
      if (WordsliceCanvas.copyBytes(pic) + t.width * t.height * 4 <= allowance)
        pic.tinted.set(rgb, t);
      return t;
    },
  },

  $WordsliceCanvas__postset: 'WordsliceCanvas.colours = new Map();' +
    ' WordsliceCanvas.pictures = new Map(); WordsliceCanvas.texts = new Map();',

  // The canvas's backing store at its CSS size times the device's pixel
  // ratio; true if that changed what the canvas holds.
  wsCanvasFit__deps: ['$WordsliceCanvas'],
  wsCanvasFit: function(widthPtr, heightPtr) {
    var canvas = Module.canvas;
    var ratio = window.devicePixelRatio || 1;
    var rect = canvas.getBoundingClientRect();
    var w = Math.max(1, Math.round(rect.width * ratio));
    var h = Math.max(1, Math.round(rect.height * ratio));
    var changed = false;
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
      changed = true;
    }
    HEAP32[widthPtr >> 2] = w;
    HEAP32[heightPtr >> 2] = h;
    return changed;
  },
  // The screen around the canvas: what the safe-area insets (a notch, a home
  // bar) take of the canvas's top and bottom, in canvas pixels, and whether it
  // is a phone held sideways: a coarse pointer on a screen wider than high and
  // too low for the portrait game. A tablet or a desktop shows the portrait
  // game between bars instead.
  wsScreenShape__deps: ['$WordsliceCanvas'],
  wsScreenShape: function(topPtr, bottomPtr) {
    var rect = Module.canvas.getBoundingClientRect();
    var probe = WordsliceCanvas.safeAreaProbe;
    if (!probe) {
      probe = WordsliceCanvas.safeAreaProbe = document.createElement('div');
      probe.setAttribute('aria-hidden', 'true');
      probe.style.position = 'fixed';
      probe.style.visibility = 'hidden';
      probe.style.pointerEvents = 'none';
      probe.style.paddingTop = 'env(safe-area-inset-top, 0px)';
      probe.style.paddingBottom = 'env(safe-area-inset-bottom, 0px)';
      document.body.appendChild(probe);
    }
    var style = getComputedStyle(probe);
    var perCss = rect.width > 0 ? 1080 / rect.width : 1;
    var top = Math.max(0, (parseFloat(style.paddingTop) || 0) - rect.top);
    var bottom = Math.max(0, (parseFloat(style.paddingBottom) || 0) - (window.innerHeight - rect.bottom));
    HEAPF32[topPtr >> 2] = top * perCss;
    HEAPF32[bottomPtr >> 2] = bottom * perCss;
    return window.matchMedia('(pointer: coarse)').matches &&
           window.innerWidth > window.innerHeight && window.innerHeight < 600;
  },
  // How many backing-store pixels one CSS pixel of the canvas element is.
  wsCanvasPixelsPerCss__deps: ['$WordsliceCanvas'],
  wsCanvasPixelsPerCss: function() {
    var rect = Module.canvas.getBoundingClientRect();
    return rect.width > 0 ? Module.canvas.width / rect.width : 1;
  },
  // Waits until what was drawn is in the canvas's pixels (the browser draws
  // a 2D canvas's commands lazily): reading a pixel back forces it.
  wsCanvasFlush__deps: ['$WordsliceCanvas'],
  wsCanvasFlush: function() { WordsliceCanvas.context().getImageData(0, 0, 1, 1); },
  wsTakeArrivals__deps: ['$WordsliceCanvas'],
  wsTakeArrivals: function() {
    var r = WordsliceCanvas.arrived;
    WordsliceCanvas.arrived = false;
    return r;
  },

  wsBeginFrame__deps: ['$WordsliceCanvas'],
  wsBeginFrame: function(bars) {
    var ctx = WordsliceCanvas.context();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.imageSmoothingQuality = 'low';  // bilinear, as the SDL renderer scales
    ctx.fillStyle = WordsliceCanvas.colour(bars);
    ctx.fillRect(0, 0, Module.canvas.width, Module.canvas.height);
  },
  wsBeginArea__deps: ['$WordsliceCanvas'],
  wsBeginArea: function(x0, y0, x1, y1, bars) {
    var ctx = WordsliceCanvas.context();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.imageSmoothingQuality = 'low';
    ctx.save();
    ctx.beginPath();
    ctx.rect(x0, y0, x1 - x0, y1 - y0);
    ctx.clip();
    ctx.fillStyle = WordsliceCanvas.colour(bars);
    ctx.fillRect(x0, y0, x1 - x0, y1 - y0);
  },
  wsPushClip__deps: ['$WordsliceCanvas'],
  wsPushClip: function(x0, y0, x1, y1) {
    var ctx = WordsliceCanvas.context();
    ctx.save();
    ctx.beginPath();
    ctx.rect(x0, y0, Math.max(0, x1 - x0), Math.max(0, y1 - y0));
    ctx.clip();
  },
  wsPopClip__deps: ['$WordsliceCanvas'],
  wsPopClip: function() { WordsliceCanvas.context().restore(); },

  wsFill__deps: ['$WordsliceCanvas'],
  wsFill: function(x0, y0, x1, y1, r, rgba) {
    var ctx = WordsliceCanvas.context();
    ctx.fillStyle = WordsliceCanvas.colour(rgba);
    if (r <= 0) {
      ctx.fillRect(x0, y0, x1 - x0, y1 - y0);
      return;
    }
    WordsliceCanvas.path(ctx, x0, y0, x1, y1, r);
    ctx.fill();
  },
  // An outline `w` pixels wide just inside the box, following its corners.
  wsBorder__deps: ['$WordsliceCanvas'],
  wsBorder: function(x0, y0, x1, y1, r, w, rgba) {
    var ctx = WordsliceCanvas.context();
    ctx.fillStyle = WordsliceCanvas.colour(rgba);
    WordsliceCanvas.path(ctx, x0, y0, x1, y1, r);
    // The inset shape too: filled even-odd, the ring is what lies between.
    WordsliceCanvas.subpath(ctx, x0 + w, y0 + w, x1 - w, y1 - w, Math.max(r - w, 0));
    ctx.fill('evenodd');
  },

  // Pictures: the browser decodes the file's bytes off the main thread, at
  // the size they are drawn at (width x height; the file's own when 0).
  wsPictureLoad__deps: ['$WordsliceCanvas', '$WordsliceLoop'],
  wsPictureLoad: function(id, bytes, length, width, height) {
    var pic = {state: 0, bitmap: null, width: 0, height: 0, tinted: new Map(), error: '',
               asked: '', ready: null};
    WordsliceCanvas.pictures.set(id, pic);
    var blob = new Blob([HEAPU8.subarray(bytes, bytes + length)]);  // the Blob takes a copy
    var size = width > 0 && height > 0 ?
        {resizeWidth: width, resizeHeight: height, resizeQuality: 'high'} : {};
    createImageBitmap(blob, size).then(function(bitmap) {
      if (WordsliceCanvas.pictures.get(id) !== pic) { bitmap.close(); return; }
      pic.bitmap = bitmap;
      pic.width = bitmap.width;
      pic.height = bitmap.height;
      pic.state = 1;
      WordsliceCanvas.arrived = true;
      WordsliceLoop.wake();
    }, function(e) {
      pic.state = 2;
      pic.error = String(e && e.message || e);
      WordsliceCanvas.arrived = true;
      WordsliceLoop.wake();
    });
  },
  // 0 decoding, 1 ready, 2 not decodable, -1 unknown.
  wsPictureState__deps: ['$WordsliceCanvas'],
  wsPictureState: function(id, widthPtr, heightPtr) {
    var pic = WordsliceCanvas.pictures.get(id);
    if (!pic) return -1;
    HEAP32[widthPtr >> 2] = pic.width;
    HEAP32[heightPtr >> 2] = pic.height;
    return pic.state;
  },
  wsPictureError__deps: ['$WordsliceCanvas'],
  // Why the browser could not decode it, into `size` bytes at `out`.
  wsPictureError: function(id, out, size) {
    var pic = WordsliceCanvas.pictures.get(id);
    stringToUTF8(pic ? pic.error : '', out, size);
  },
  wsPictureForget__deps: ['$WordsliceCanvas'],
  wsPictureForget: function(id) {
    var pic = WordsliceCanvas.pictures.get(id);
    if (pic && pic.bitmap) pic.bitmap.close();
    WordsliceCanvas.pictures.delete(id);
  },
  // A picture drawn at one size (and rounding and tint) for two frames in a
  // row is scaled and rounded once into a canvas of that size, and from then
  // on copied one to one: a clip to a rounded path and a scaled copy cost far
  // more, and a size that changes every frame (a zoom) is not worth keeping.
  // Its copies stay within `allowance` bytes; what they take is returned.
  wsPictureDraw__deps: ['$WordsliceCanvas'],
  wsPictureDraw: function(id, x0, y0, x1, y1, r, rgba, allowance) {
    var pic = WordsliceCanvas.pictures.get(id);
    if (!pic || pic.state !== 1) return 0;
    rgba >>>= 0;
    var alpha = (rgba & 255) / 255;
    var rgb = rgba >>> 8;
    var w = x1 - x0, h = y1 - y0;
    if (alpha <= 0 || w <= 0 || h <= 0) return WordsliceCanvas.copyBytes(pic);
    var key = w + ',' + h + ',' + r + ',' + rgb;
    var ctx = WordsliceCanvas.context();
    ctx.globalAlpha = alpha;
    if (pic.ready && pic.ready.key === key) {
      ctx.drawImage(pic.ready.canvas, x0, y0);
      ctx.globalAlpha = 1;
      return WordsliceCanvas.copyBytes(pic);
    }
    var image = rgb === 0xffffff ? pic.bitmap : WordsliceCanvas.tinted(pic, rgb, allowance);
    var steady = pic.asked === key && Number.isInteger(w) && Number.isInteger(h);
    pic.asked = key;
    if (steady) pic.ready = null;  // drawn at another size now: the old copy goes
    if (steady && WordsliceCanvas.copyBytes(pic) + w * h * 4 <= allowance) {
      var c = document.createElement('canvas');
      c.width = w;
      c.height = h;
      var cc = c.getContext('2d');
      cc.imageSmoothingQuality = 'high';
      if (r > 0) {
        WordsliceCanvas.path(cc, 0, 0, w, h, r);
        cc.clip();
      }
      cc.drawImage(image, 0, 0, w, h);
      pic.ready = {key: key, canvas: c};
      ctx.drawImage(c, x0, y0);
    } else if (r > 0) {
      ctx.save();
      WordsliceCanvas.path(ctx, x0, y0, x1, y1, r);
      ctx.clip();
      ctx.drawImage(image, x0, y0, w, h);
      ctx.restore();
    } else {
      ctx.drawImage(image, x0, y0, w, h);
    }
    ctx.globalAlpha = 1;
    return WordsliceCanvas.copyBytes(pic);
  },

  // The game's typeface as web fonts from the site's font files (URLs
  // relative to the page, which preloads them beside the wasm and the data).
  wsFontsLoad__deps: ['$WordsliceCanvas'],
  wsFontsLoad: function(regular, bold) {
    var face = function(url, weight) {
      return new FontFace(WordsliceCanvas.family, 'url(' + JSON.stringify(UTF8ToString(url)) + ')',
                          {weight: weight});
    };
    var faces = [face(regular, 'normal'), face(bold, 'bold')];
    Promise.all(faces.map(function(f) { return f.load(); })).then(function(loaded) {
      loaded.forEach(function(f) { document.fonts.add(f); });
      WordsliceCanvas.fontState = 1;
    }, function(e) {
      err('cannot use the game\'s font: ' + e);
      WordsliceCanvas.fontState = 2;
    });
  },
  wsFontsState__deps: ['$WordsliceCanvas'],
  wsFontsState: function() { return WordsliceCanvas.fontState; },

  wsTextWidth__deps: ['$WordsliceCanvas'],
  wsTextWidth: function(text, px, bold) {
    var m = WordsliceCanvas.measurer(WordsliceCanvas.font(px, bold));
    return m.measureText(UTF8ToString(text)).width;
  },
  // The face's ascent and descent at a size, in pixels.
  wsFontMetrics__deps: ['$WordsliceCanvas'],
  wsFontMetrics: function(px, bold, ascentPtr, descentPtr) {
    var m = WordsliceCanvas.measurer(WordsliceCanvas.font(px, bold));
    var t = m.measureText('Hg');
    HEAPF64[ascentPtr >> 3] = t.fontBoundingBoxAscent;
    HEAPF64[descentPtr >> 3] = t.fontBoundingBoxDescent;
  },
  // Renders one line in its colour on transparent; its size goes to the pointers.
  wsTextMake__deps: ['$WordsliceCanvas'],
  wsTextMake: function(id, text, px, bold, rgb, ascent, height, widthPtr) {
    var s = UTF8ToString(text);
    var font = WordsliceCanvas.font(px, bold);
    var w = Math.ceil(WordsliceCanvas.measurer(font).measureText(s).width);
    if (w <= 0 || height <= 0) return false;
    var c = document.createElement('canvas');
    c.width = w;
    c.height = height;
    var ctx = c.getContext('2d');
    ctx.font = font;
    ctx.textBaseline = 'alphabetic';
    ctx.fillStyle = 'rgb(' + (rgb >>> 16) + ',' + ((rgb >>> 8) & 255) + ',' + (rgb & 255) + ')';
    ctx.fillText(s, 0, ascent);
    WordsliceCanvas.texts.set(id, c);
    HEAP32[widthPtr >> 2] = w;
    return true;
  },
  wsTextDraw__deps: ['$WordsliceCanvas'],
  wsTextDraw: function(id, x, y, w, h, alpha) {
    var c = WordsliceCanvas.texts.get(id);
    if (!c) return;
    var ctx = WordsliceCanvas.context();
    ctx.globalAlpha = alpha;
    ctx.drawImage(c, x, y, w, h);
    ctx.globalAlpha = 1;
  },
  wsTextForget__deps: ['$WordsliceCanvas'],
  wsTextForget: function(id) { WordsliceCanvas.texts.delete(id); },
});

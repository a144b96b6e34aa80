// The window side of GLUT on the page (web/glut/web_glut.cpp): the canvas's
// keyboard, mouse and size changes queued as GLUT events, the pointer's
// place for the pop-up menu, the animation frames the loop waits for, and
// the count of frames shown (read by the tests).
//
// The program's window is the canvas's CSS box, or, when the page sets
// Module.fixedWindow, the size the program asked for, shown scaled to
// whatever box the page's layout gives the canvas. Its backing store is
// the box in device pixels, so the picture is sharp at any pixel ratio;
// the GL layer scales the program's viewports and this file the pointer,
// so the program sees its window as on a desktop at any ratio.
//
// A page may give Module.stackedViews, viewports of the program (as it
// passes them to glViewport): when the canvas's box is taller than wide,
// they are shown one above the other, the first at the top, each whole,
// and the pointer is mapped back into the view it is over.
var mekaGlut = {
  queue: [],
  canvas: null,
  pointer: {clientX: 0, clientY: 0},
  ended: false,
  // The program's window, and whether it stays the program's own size.
  window: {width: 0, height: 0},
  fixed: false,
  // The views to stack, and where each is shown now ({from, to} as the
  // GL layer takes them; none while side by side).
  stackable: [],
  tiles: [],

  // GLUT's special keys (GLUT_KEY_*), by KeyboardEvent.key.
  specialKeys: {
    F1: 1, F2: 2, F3: 3, F4: 4, F5: 5, F6: 6, F7: 7, F8: 8, F9: 9, F10: 10, F11: 11, F12: 12,
    ArrowLeft: 100, ArrowUp: 101, ArrowRight: 102, ArrowDown: 103,
    PageUp: 104, PageDown: 105, Home: 106, End: 107, Insert: 108,
  },
  // Keys that come as characters: the control ones.
  controlKeys: {Enter: 13, Escape: 27, Backspace: 8, Tab: 9, Delete: 127},

  // Where the pointer is, in the window's pixels from its top left.
  place: function(e) {
    var w = this.window, r = this.canvas.getBoundingClientRect();
    var shown = this.shown();
    var x = r.width ? (e.clientX - r.left) * shown.width / r.width : 0;
    var y = r.height ? (e.clientY - r.top) * shown.height / r.height : 0;
    var up = shown.height - y;  // from the bottom, as the tiles are
    var tile = this.tiles.find(function(t) { return up >= t.to[1] && up < t.to[1] + t.from[3]; });
    if (tile) {
      x = tile.from[0] + x - tile.to[0];
      y = w.height - (tile.from[1] + up - tile.to[1]);
    }
    return [Math.floor(x), Math.floor(y)];
  },

  // The picture as the canvas shows it, in the window's pixels: the
  // window, or its views stacked.
  shown: function() {
    if (!this.tiles.length)
      return this.window;
    return {width: Math.max.apply(null, this.tiles.map(function(t) { return t.from[2]; })),
            height: this.tiles.reduce(function(sum, t) { return sum + t.from[3]; }, 0)};
  },

  // The views one above the other, the first at the top; or none.
  stack: function(on) {
    var views = on ? this.stackable : [];
    var height = views.reduce(function(sum, v) { return sum + v[3]; }, 0);
    this.tiles = views.map(function(v) {
      height -= v[3];
      return {from: v, to: [0, height]};
    });
    mekaGL.setTiles(this.tiles);
  },

  push: function(kind, a, b, e) {
    if (this.ended)
      return;
    var p = e ? this.place(e) : [0, 0];
    this.queue.push([kind, a, b, p[0], p[1]]);
  },

  attach: function(module, width, height) {
    var canvas = module['canvas'];
    if (!canvas)
      return 0;
    var self = this;
    this.canvas = canvas;
    this.fixed = !!module['fixedWindow'];
    this.stackable = module['stackedViews'] || [];
    this.window = {width: width, height: height};
    this.keepCssSize(canvas);
    if (!canvas.hasAttribute('tabindex'))
      canvas.setAttribute('tabindex', '0');

    canvas.addEventListener('keydown', function(e) {
      if (e.ctrlKey || e.altKey || e.metaKey)
        return;
      var code = e.key.length === 1 ? e.key.charCodeAt(0) : self.controlKeys[e.key];
      if (code !== undefined && code < 256)
        self.push(1, code, 0, self.lastMove);
      else if (self.specialKeys[e.key])
        self.push(2, self.specialKeys[e.key], 0, self.lastMove);
      else
        return;
      e.preventDefault();
    });
    // The button's release reaches the window wherever the pointer is, as
    // under X's grab of a pressed button.
    var pressed = 0;
    canvas.addEventListener('mousedown', function(e) {
      canvas.focus();
      self.pointer = e;
      self.lastMove = e;
      if (e.button > 2)
        return;
      pressed |= 1 << e.button;
      self.push(3, e.button, 0, e);
      e.preventDefault();
    });
    window.addEventListener('mouseup', function(e) {
      if (e.button > 2 || !(pressed & (1 << e.button)))
        return;
      pressed &= ~(1 << e.button);
      self.pointer = e;
      self.lastMove = e;
      self.push(3, e.button, 1, e);
    });
    canvas.addEventListener('mousemove', function(e) {
      self.pointer = e;
      self.lastMove = e;
    });
    canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });
    // The GL's context given back after a loss holds no picture: drawn again.
    canvas.addEventListener('webglcontextrestored', function() { self.push(5, 0, 0, null); });

    this.push(4, width, height, null);
    this.watchSize(canvas);
    module['frames'] = 0;
    return 1;
  },

  // A canvas the page gives no CSS size would grow with its backing
  // store: it keeps the size it has, in CSS pixels. (Twice the pixels
  // keep the aspect, so a box whose height follows it is left alone.)
  keepCssSize: function(canvas) {
    var w = canvas.clientWidth, h = canvas.clientHeight;
    var backing = [canvas.width, canvas.height];
    canvas.width = 2 * backing[0];
    canvas.height = 2 * backing[1];
    if (canvas.clientWidth !== w || canvas.clientHeight !== h) {
      canvas.style.width = w + 'px';
      canvas.style.height = h + 'px';
    }
    canvas.width = backing[0];
    canvas.height = backing[1];
  },

  // The one place that follows the canvas's box: sets the backing store
  // to the box's device pixels, the window to the box, unless fixed, the
  // views stacked in a box taller than wide, and the GL layer's scale to
  // the box over the picture shown. The program hears of a new window as
  // a reshape, of a new scale or stacking alone as a redisplay.
  fit: function(deviceWidth, deviceHeight) {
    var c = this.canvas, w = this.window.width, h = this.window.height;
    if (!this.fixed && c.clientWidth > 0 && c.clientHeight > 0) {
      w = c.clientWidth;
      h = c.clientHeight;
    }
    if (!(deviceWidth > 0 && deviceHeight > 0 && w > 0 && h > 0))
      return;
    var reshaped = w !== this.window.width || h !== this.window.height;
    var stacked = this.stackable.length > 0 && deviceHeight > deviceWidth;
    var rescaled = deviceWidth !== c.width || deviceHeight !== c.height ||
                   stacked !== this.tiles.length > 0;
    if (deviceWidth !== c.width || deviceHeight !== c.height) {
      c.width = deviceWidth;
      c.height = deviceHeight;
    }
    this.window = {width: w, height: h};
    this.stack(stacked);
    var shown = this.shown();
    mekaGL.setScale(deviceWidth / shown.width, deviceHeight / shown.height);
    if (reshaped)
      this.push(4, w, h, null);
    else if (rescaled)
      this.push(5, 0, 0, null);
  },

  // The box in device pixels: the CSS size times devicePixelRatio, or,
  // where the browser has it and it agrees to within the rounding,
  // ResizeObserver's devicePixelContentBoxSize, which says how the box
  // falls on the screen's pixels. (A ratio emulated by DevTools leaves that
  // at the screen's own ratio.)
  devicePixels: function(cssSize, deviceSize) {
    var scaled = Math.round(cssSize * (window.devicePixelRatio || 1));
    return deviceSize !== undefined && Math.abs(deviceSize - scaled) <= 1 ? deviceSize : scaled;
  },

  watchSize: function(canvas) {
    var self = this;
    this.fit(this.devicePixels(canvas.clientWidth), this.devicePixels(canvas.clientHeight));
    if (typeof ResizeObserver === 'undefined')
      return;
    var observer = new ResizeObserver(function(entries) {
      var e = entries[entries.length - 1];
      var d = e.devicePixelContentBoxSize ? e.devicePixelContentBoxSize[0] : {};
      self.fit(self.devicePixels(e.contentRect.width, d.inlineSize),
               self.devicePixels(e.contentRect.height, d.blockSize));
    });
    try {
      observer.observe(canvas, {box: 'device-pixel-content-box'});
    } catch (err) {
      observer.observe(canvas);  // a browser without that box
    }
  },

  next: function(event) {
    if (!this.queue.length)
      return 0;
    HEAP32.set(this.queue.shift(), event >> 2);
    return 1;
  },

  swapped: function(module) {
    module['frames']++;
  },

  frame: function() {
    return new Promise(function(resolve) { requestAnimationFrame(resolve); });
  },

  fail: function(module, text) {
    if (module['onFail'])
      module['onFail'](text);
  },
};

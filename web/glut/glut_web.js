// The window side of GLUT on the page (web/glut/glut_web.cpp): the canvas's
// keyboard, mouse and size changes queued as GLUT events, the pointer's
// place for the pop-up menu, the animation frames the loop waits for, and
// the count of frames shown (read by the tests).
var mekaGlut = {
  queue: [],
  canvas: null,
  pointer: {clientX: 0, clientY: 0},
  ended: false,

  // GLUT's special keys (GLUT_KEY_*), by KeyboardEvent.key.
  specialKeys: {
    F1: 1, F2: 2, F3: 3, F4: 4, F5: 5, F6: 6, F7: 7, F8: 8, F9: 9, F10: 10, F11: 11, F12: 12,
    ArrowLeft: 100, ArrowUp: 101, ArrowRight: 102, ArrowDown: 103,
    PageUp: 104, PageDown: 105, Home: 106, End: 107, Insert: 108,
  },
  // Keys that come as characters: the control ones.
  controlKeys: {Enter: 13, Escape: 27, Backspace: 8, Tab: 9, Delete: 127},

  // Where the pointer is, in the canvas's pixels from its top left.
  place: function(e) {
    var c = this.canvas, r = c.getBoundingClientRect();
    var x = r.width ? (e.clientX - r.left) * c.width / r.width : 0;
    var y = r.height ? (e.clientY - r.top) * c.height / r.height : 0;
    return [Math.floor(x), Math.floor(y)];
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
    canvas.width = width;
    canvas.height = height;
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

    // A canvas whose box the page changes gets as many pixels, and the
    // program a reshape.
    this.push(4, width, height, null);
    if (typeof ResizeObserver !== 'undefined') {
      new ResizeObserver(function() {
        var w = Math.round(canvas.clientWidth), h = Math.round(canvas.clientHeight);
        if (w > 0 && h > 0 && (w !== canvas.width || h !== canvas.height)) {
          canvas.width = w;
          canvas.height = h;
          self.push(4, w, h, null);
        }
      }).observe(canvas);
    }
    module['frames'] = 0;
    return 1;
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

// The page's menus, boxes and word dialog (web_desktop.cpp): the pop-up
// menu tree as an HTML menu at the pointer (mekaMenu), with hover, clicks
// and taps, the arrow keys, Return, Escape and type-ahead; a box as a modal
// <dialog> with one OK button; the word dialog, which the password's
// console asks (web_console.cpp), as a <dialog> with a hidden field. Menus
// and boxes are placed in the part of the page the visitor sees, zoomed in
// or not. The menu's opening and closing is told to the page as a
// `mekaview-menu` event on the canvas; the page sets Module.menuFromKeys
// when it opens the menu for a key, and the menu opens with its first item
// chosen.
var mekaDesktop = {
  open: null,   // the menu, box or word dialog up: {closed, menuId, value}
  wake: null,   // ends the turn being awaited
  lang: 'zh-Hant',  // the language of the program's texts (web_desktop.cpp)

  // The highlighted item is white on #1a5fb4: 6.3:1. For a finger, items
  // at least 44 px tall.
  style: `
    .mekaview-menu { position: fixed; z-index: 1001; min-width: 9em; padding: 4px 0;
      box-sizing: border-box; overflow-y: auto;
      background: #f6f5f4; color: #222; border: 1px solid #999; border-radius: 4px;
      box-shadow: 0 3px 8px rgba(0,0,0,.35); font: 14px sans-serif; outline: none;
      user-select: none; -webkit-user-select: none; -webkit-touch-callout: none; }
    .mekaview-menu-item { padding: 4px 2.2em 4px 1.2em; white-space: nowrap; cursor: default;
      position: relative; outline: none; }
    .mekaview-menu-item.active { background: #1a5fb4; color: #fff; }
    .mekaview-menu-item .arrow { position: absolute; right: .6em; }
    @media (pointer: coarse) {
      .mekaview-menu-item { min-height: 44px; box-sizing: border-box; display: flex;
        align-items: center; font-size: 16px; }
    }
    .mekaview-menu-cover { position: fixed; inset: 0; z-index: 1000; }
    dialog.mekaview-box { min-width: 18em; max-width: min(36em, 90vw); font: 14px sans-serif; }
    dialog.mekaview-box h1 { font-size: 15px; margin: 0 0 .8em; }
    dialog.mekaview-box p { white-space: pre-line; margin: 0 0 1em; }
    dialog.mekaview-box form { text-align: right; margin: 0; }
    dialog.mekaview-box input { margin: 0 0 1em; width: 100%; box-sizing: border-box; }
    dialog.mekaview-box button { min-width: 4em; min-height: 2em; }
    @media (pointer: coarse) { dialog.mekaview-box button { min-height: 44px; } }`,

  // Where the menus and boxes go: into the page's main part, if it has one.
  host: function() {
    return document.querySelector('main') || document.body;
  },

  // The part of the page in view, in the coordinates a fixed element is
  // placed in: the visual viewport when zoomed in, else the window.
  view: function() {
    var v = window.visualViewport;
    if (v && v.width > 0)
      return {left: v.offsetLeft, top: v.offsetTop, right: v.offsetLeft + v.width,
              bottom: v.offsetTop + v.height};
    return {left: 0, top: 0, right: window.innerWidth, bottom: window.innerHeight};
  },

  // A modal dialog in the middle of the part in view, where the browser
  // would put it in the middle of the window.
  placeInView: function(d) {
    if (!window.visualViewport || window.visualViewport.scale <= 1.001)
      return;
    var v = this.view(), w = d.offsetWidth, h = d.offsetHeight;
    d.style.margin = '0';
    d.style.right = d.style.bottom = 'auto';
    d.style.left = Math.max(v.left, v.left + (v.right - v.left - w) / 2) + 'px';
    d.style.top = Math.max(v.top, v.top + (v.bottom - v.top - h) / 2) + 'px';
  },

  addStyle: function() {
    if (document.getElementById('mekaview-desktop-style'))
      return;
    var style = document.createElement('style');
    style.id = 'mekaview-desktop-style';
    style.textContent = this.style;
    document.head.appendChild(style);
  },

  close: function() {
    if (this.open)
      this.open.closed = true;
    if (this.wake)
      this.wake();
  },

  // One frame of the page, shorter if the menu or box closes: 1 once closed.
  turn: function() {
    var self = this;
    if (!self.open || self.open.closed)
      return Promise.resolve(1);
    return new Promise(function(resolve) {
      var done = false;
      self.wake = function() {
        if (done)
          return;
        done = true;
        self.wake = null;
        resolve(self.open.closed ? 1 : 0);
      };
      requestAnimationFrame(self.wake);
    });
  },

  choice: function(menuId, value) {
    var open = this.open;
    this.open = null;
    if (!open || !open.menuId)
      return 0;
    HEAP32[menuId >> 2] = open.menuId;
    HEAP32[value >> 2] = open.value;
    return 1;
  },

  // ---- the menu ----

  openMenu: function(module, tree, root) {
    this.addStyle();
    this.open = {closed: false, menuId: 0, value: 0};
    var p = mekaGlut.pointer, fromKeys = !!module['menuFromKeys'];
    module['menuFromKeys'] = false;
    mekaMenu.start(this, module, tree, root, p.clientX, p.clientY, fromKeys);
  },

  // ---- boxes ----

  dialog: function(build) {
    this.addStyle();
    var d = document.createElement('dialog');
    d.className = 'mekaview-box';
    build(d);
    // Named by its title; the program's words are in its language, the
    // prompt's English.
    var title = d.querySelector('h1, label');
    title.id = 'mekaview-box-title';
    d.setAttribute('aria-labelledby', title.id);
    d.lang = title.tagName === 'H1' ? this.lang : 'en';
    this.host().appendChild(d);
    d.addEventListener('close', function() { d.remove(); });
    d.showModal();
    this.placeInView(d);
    return d;
  },

  // A box or the word dialog, modal until it closes, which ends the turn
  // awaited: the {closed, menuId, value} that is open now, its <dialog>
  // as its element.
  openDialog: function(build) {
    var self = this;
    var open = {closed: false, menuId: 0, value: 0};
    this.open = open;
    open.element = this.dialog(build);
    open.element.addEventListener('close', function() {
      if (self.open === open)
        self.close();
      else
        open.closed = true;
    });
    return open;
  },

  openBox: function(module, title, text) {
    this.openDialog(function(d) {
      var h = document.createElement('h1');
      h.textContent = title;
      var p = document.createElement('p');
      p.textContent = text;
      var form = document.createElement('form');
      form.method = 'dialog';
      var ok = document.createElement('button');
      ok.textContent = 'OK';
      ok.autofocus = true;
      form.appendChild(ok);
      d.append(h, p, form);
    });
  },

  // The word dialog: its title, the prompt over a field that hides what
  // is typed, and OK; Escape cancels it. What was typed is kept until
  // takeWord.
  openWordDialog: function(module, title, prompt) {
    var self = this;
    var input, open;
    open = this.openDialog(function(d) {
      var form = document.createElement('form');
      form.method = 'dialog';
      var label = document.createElement('label');
      label.textContent = prompt;
      input = document.createElement('input');
      input.type = 'password';
      input.autocomplete = 'off';
      input.autofocus = true;
      label.appendChild(document.createElement('br'));
      label.appendChild(input);
      var ok = document.createElement('button');
      ok.textContent = 'OK';
      form.append(label, ok);
      form.addEventListener('submit', function() { open.word = input.value; });
      if (title) {
        var h = document.createElement('h1');
        h.textContent = title;
        h.lang = self.lang;  // the program's, where the prompt is English
        d.appendChild(h);
      }
      d.appendChild(form);
    });
    open.word = null;
    open.element.lang = 'en';  // the prompt's
    open.element.addEventListener('close', function() { input.value = ''; });
  },

  // The closed word dialog's answer: 1 and the typed word's UTF-8 bytes at
  // bytes, as far as capacity holds them, their whole count at *length; 0
  // if it was cancelled. Nothing of the word is kept.
  takeWord: function(bytes, capacity, length) {
    var open = this.open;
    this.open = null;
    if (!open || open.word == null)
      return 0;
    var word = new TextEncoder().encode(open.word);
    open.word = null;
    HEAPU8.set(word.subarray(0, capacity), bytes);
    HEAPU32[length >> 2] = word.length;
    word.fill(0);
    return 1;
  },
};

// The open pop-up menu: the menus shown, root first, each {id, element,
// items, active}; the keys go to it from the whole document while it is
// up, and focus moves along its items (a roving tabindex), as the WAI-ARIA
// menu pattern has it: Escape and the left arrow close one level, a letter
// goes to the next item whose label's Latin letters begin with it.
var mekaMenu = {
  desktop: null,
  canvas: null,
  tree: null,
  shown: [],
  cover: null,
  before: null,  // what had focus, given it back at the end
  onKeyBound: null,

  start: function(desktop, module, tree, root, x, y, fromKeys) {
    var self = this;
    this.desktop = desktop;
    this.canvas = module['canvas'];
    this.tree = tree;
    this.shown = [];
    this.before = document.activeElement;
    this.cover = document.createElement('div');
    this.cover.className = 'mekaview-menu-cover';
    // A press anywhere off the menus closes them and goes nowhere else.
    this.cover.addEventListener('mousedown', function(e) {
      e.preventDefault();
      e.stopPropagation();
      self.finish(0, 0);
    });
    this.cover.addEventListener('contextmenu', function(e) { e.preventDefault(); });
    desktop.host().appendChild(this.cover);
    this.onKeyBound = this.onKey.bind(this);
    document.addEventListener('keydown', this.onKeyBound, true);
    this.show(root, x, y, null).element.focus({preventScroll: true});
    if (fromKeys)
      this.setActive(0, 0);
    this.tell(true, [], []);
  },

  // labels as shown, own as the program has them in any language.
  tell: function(open, labels, own) {
    if (this.canvas)
      this.canvas.dispatchEvent(new CustomEvent('mekaview-menu',
                                                {detail: {open: open, labels: labels, own: own}}));
  },

  entry: function(level, index) {
    return (this.tree[this.shown[level].id - 1] || [])[index];
  },

  finish: function(menuId, value) {
    var open = this.desktop.open;
    if (!open || open.closed || !this.cover)
      return;
    open.menuId = menuId;
    open.value = value;
    // The labels from the root down to the chosen entry.
    var labels = [], own = [];
    if (menuId)
      this.shown.forEach(function(m) {
        if (m.active >= 0) {
          labels.push(this.tree[m.id - 1][m.active].label);
          own.push(this.tree[m.id - 1][m.active].own);
        }
      }, this);
    document.removeEventListener('keydown', this.onKeyBound, true);
    this.closeFrom(0);
    this.cover.remove();
    this.cover = null;
    if (this.before && this.before.isConnected)
      this.before.focus({preventScroll: true});
    this.tell(false, labels, own);
    this.desktop.close();
  },

  setActive: function(level, index) {
    var m = this.shown[level];
    m.items.forEach(function(item, i) {
      item.classList.toggle('active', i === index);
      item.tabIndex = i === index ? 0 : -1;
    });
    m.active = index;
    if (index >= 0)
      m.items[index].focus({preventScroll: true});
  },

  closeFrom: function(level) {
    while (this.shown.length > level) {
      var m = this.shown.pop();
      m.element.remove();
      if (m.opener)
        m.opener.setAttribute('aria-expanded', 'false');
    }
  },

  show: function(id, x, y, opener) {
    var self = this;
    var menu = document.createElement('div');
    menu.className = 'mekaview-menu';
    menu.setAttribute('role', 'menu');
    menu.lang = this.desktop.lang;
    menu.tabIndex = -1;
    if (opener)
      menu.setAttribute('aria-labelledby', opener.id);
    else
      menu.setAttribute('aria-label', menu.lang === 'zh-Hant' ? '\u9078\u55ae' : 'Menu');  // 選單
    var level = this.shown.length;
    var record = {id: id, element: menu, items: [], active: -1, opener: opener};
    this.shown.push(record);
    (this.tree[id - 1] || []).forEach(function(entry, index) {
      var item = document.createElement('div');
      item.className = 'mekaview-menu-item';
      item.id = 'mekaview-menu-' + id + '-' + index;
      item.setAttribute('role', 'menuitem');
      item.tabIndex = -1;
      item.textContent = entry.label;
      if (entry.sub) {
        item.setAttribute('aria-haspopup', 'menu');
        item.setAttribute('aria-expanded', 'false');
        var arrow = document.createElement('span');
        arrow.className = 'arrow';
        arrow.setAttribute('aria-hidden', 'true');
        arrow.textContent = '\u25b8';
        item.appendChild(arrow);
      }
      item.addEventListener('mouseenter', function() {
        if (entry.sub && self.subOf(level) === entry.sub)
          return;
        self.closeFrom(level + 1);
        self.setActive(level, index);
        if (entry.sub)
          self.openSub(level, index);
      });
      // A tap on a submenu's item opens it, if the pointer's entering
      // has not.
      item.addEventListener('click', function(e) {
        e.stopPropagation();
        if (entry.sub && self.subOf(level) !== entry.sub) {
          self.setActive(level, index);
          self.openSub(level, index);
        }
      });
      item.addEventListener('mouseup', function(e) {
        e.stopPropagation();
        if (!entry.sub) {
          self.setActive(level, index);
          self.finish(id, entry.value);
        }
      });
      item.addEventListener('mousedown', function(e) { e.stopPropagation(); e.preventDefault(); });
      menu.appendChild(item);
      record.items.push(item);
    });
    menu.addEventListener('contextmenu', function(e) { e.preventDefault(); });
    this.desktop.host().appendChild(menu);
    // Kept inside the part of the page in view; scrolled where it is
    // taller.
    var v = this.desktop.view();
    menu.style.maxHeight = (v.bottom - v.top) + 'px';
    var w = menu.offsetWidth, h = menu.offsetHeight;
    menu.style.left = Math.max(v.left, Math.min(x, v.right - w)) + 'px';
    menu.style.top = Math.max(v.top, Math.min(y, v.bottom - h)) + 'px';
    return record;
  },

  // The menu open below level, if any.
  subOf: function(level) {
    var below = this.shown[level + 1];
    return below ? below.id : 0;
  },

  openSub: function(level, index) {
    var entry = this.entry(level, index);
    var item = this.shown[level].items[index];
    var r = item.getBoundingClientRect();
    this.closeFrom(level + 1);
    item.setAttribute('aria-expanded', 'true');
    var sub = this.show(entry.sub, r.right, r.top - 4, item);
    this.placeBeside(sub.element, r);
    sub.element.focus({preventScroll: true});
  },

  // A submenu beside its item (r) to the right or the left, or, where the
  // view has no room beside, below or above it, shortened to the room
  // there: never over the item that opened it.
  placeBeside: function(menu, r) {
    var v = this.desktop.view(), w = menu.offsetWidth, h = menu.offsetHeight;
    var left = r.right + w <= v.right ? r.right : r.left - w >= v.left ? r.left - w : null;
    if (left !== null) {
      menu.style.left = left + 'px';
      return;
    }
    menu.style.left = Math.max(v.left, Math.min(r.left + 16, v.right - w)) + 'px';
    var below = v.bottom - r.bottom, above = r.top - v.top;
    if (h > below && (h <= above || above > below)) {
      menu.style.maxHeight = Math.min(h, above) + 'px';
      menu.style.top = (r.top - Math.min(h, above)) + 'px';
    } else {
      menu.style.maxHeight = Math.min(h, below) + 'px';
      menu.style.top = r.bottom + 'px';
    }
  },

  // A letter: the next item whose label's Latin letters begin with it
  // (F in 繪圖設定 goes to FLAT模式); none, the focus stays.
  typeAhead: function(level, key) {
    var m = this.shown[level], n = m.items.length, menu = this.tree[m.id - 1] || [];
    for (var k = 1; k <= n; k++) {
      var i = (m.active + k + n) % n, latin = menu[i].label.replace(/[^A-Za-z]/g, '');
      if (latin && latin[0].toLowerCase() === key.toLowerCase()) {
        this.setActive(level, i);
        return;
      }
    }
  },

  activate: function(level, index) {
    var entry = this.entry(level, index);
    if (!entry)
      return;
    if (entry.sub) {
      this.openSub(level, index);
      this.setActive(level + 1, 0);
    } else {
      this.finish(this.shown[level].id, entry.value);
    }
  },

  onKey: function(e) {
    var level = this.shown.length - 1, m = this.shown[level], n = m.items.length;
    switch (e.key) {
    case 'ArrowDown':
      this.setActive(level, (m.active + 1) % n);
      break;
    case 'ArrowUp':
      this.setActive(level, m.active <= 0 ? n - 1 : m.active - 1);
      break;
    case 'Home':
      this.setActive(level, 0);
      break;
    case 'End':
      this.setActive(level, n - 1);
      break;
    case 'ArrowRight':
      if (m.active >= 0 && this.entry(level, m.active).sub)
        this.activate(level, m.active);
      break;
    case 'ArrowLeft':
      if (level > 0) {
        this.closeFrom(level);
        this.setActive(level - 1, this.shown[level - 1].active);
      }
      break;
    case 'Enter':
    case ' ':
      if (m.active >= 0)
        this.activate(level, m.active);
      break;
    case 'Escape':
      if (level > 0) {
        this.closeFrom(level);
        this.setActive(level - 1, this.shown[level - 1].active);
      } else {
        this.finish(0, 0);
      }
      break;
    case 'Tab':
      this.finish(0, 0);
      break;
    default:
      if (e.key.length === 1 && /[A-Za-z]/.test(e.key) && !e.ctrlKey && !e.altKey && !e.metaKey)
        this.typeAhead(level, e.key);
      break;
    }
    e.preventDefault();
    e.stopPropagation();
  },
};

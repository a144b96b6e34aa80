// The page's menus and boxes (web_desktop.cpp) and the pass word's console
// (app/console_web.cpp): the pop-up menu tree as HTML at the pointer, with
// hover, clicks, the arrow keys, Return and Escape; a box as a modal
// <dialog> with one OK button; the console line as a <dialog> with a
// hidden field.
var mekaDesktop = {
  open: null,   // the menu or box up: {closed, menuId, value}
  wake: null,   // ends the turn being awaited

  style: `
    .mekaview-menu { position: fixed; z-index: 1001; min-width: 9em; padding: 4px 0;
      background: #f6f5f4; color: #222; border: 1px solid #999; border-radius: 4px;
      box-shadow: 0 3px 8px rgba(0,0,0,.35); font: 14px sans-serif; outline: none;
      user-select: none; }
    .mekaview-menu-item { padding: 4px 2.2em 4px 1.2em; white-space: nowrap; cursor: default;
      position: relative; }
    .mekaview-menu-item.active { background: #3584e4; color: #fff; }
    .mekaview-menu-item .arrow { position: absolute; right: .6em; }
    .mekaview-menu-cover { position: fixed; inset: 0; z-index: 1000; }
    dialog.mekaview-box { min-width: 18em; max-width: 36em; font: 14px sans-serif; }
    dialog.mekaview-box h1 { font-size: 15px; margin: 0 0 .8em; }
    dialog.mekaview-box p { white-space: pre-line; margin: 0 0 1em; }
    dialog.mekaview-box form { text-align: right; margin: 0; }
    dialog.mekaview-box input { margin: 0 0 1em; width: 100%; box-sizing: border-box; }`,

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
    var self = this;
    var open = {closed: false, menuId: 0, value: 0};
    this.open = open;
    var shown = [];  // the open menus, root first: {id, element, items, active}

    var cover = document.createElement('div');
    cover.className = 'mekaview-menu-cover';
    document.body.appendChild(cover);

    function finish(menuId, value) {
      if (open.closed)
        return;
      open.menuId = menuId;
      open.value = value;
      document.removeEventListener('keydown', onKey, true);
      shown.forEach(function(m) { m.element.remove(); });
      cover.remove();
      self.close();
    }

    function setActive(level, index) {
      var m = shown[level];
      m.items.forEach(function(item, i) { item.classList.toggle('active', i === index); });
      m.active = index;
    }

    function closeFrom(level) {
      while (shown.length > level)
        shown.pop().element.remove();
    }

    function show(id, x, y) {
      var menu = document.createElement('div');
      menu.className = 'mekaview-menu';
      menu.setAttribute('role', 'menu');
      var level = shown.length;
      var record = {id: id, element: menu, items: [], active: -1};
      shown.push(record);
      (tree[id - 1] || []).forEach(function(entry, index) {
        var item = document.createElement('div');
        item.className = 'mekaview-menu-item';
        item.setAttribute('role', 'menuitem');
        item.textContent = entry.label;
        if (entry.sub) {
          var arrow = document.createElement('span');
          arrow.className = 'arrow';
          arrow.textContent = '\u25b8';
          item.appendChild(arrow);
        }
        item.addEventListener('mouseenter', function() {
          closeFrom(level + 1);
          setActive(level, index);
          if (entry.sub)
            openSub(level, index);
        });
        item.addEventListener('mouseup', function(e) {
          e.stopPropagation();
          if (!entry.sub)
            finish(id, entry.value);
        });
        item.addEventListener('mousedown', function(e) { e.stopPropagation(); e.preventDefault(); });
        menu.appendChild(item);
        record.items.push(item);
      });
      menu.addEventListener('contextmenu', function(e) { e.preventDefault(); });
      document.body.appendChild(menu);
      // Kept inside the page's view.
      var w = menu.offsetWidth, h = menu.offsetHeight;
      menu.style.left = Math.max(0, Math.min(x, window.innerWidth - w)) + 'px';
      menu.style.top = Math.max(0, Math.min(y, window.innerHeight - h)) + 'px';
      return record;
    }

    function openSub(level, index) {
      var entry = tree[shown[level].id - 1][index];
      var r = shown[level].items[index].getBoundingClientRect();
      closeFrom(level + 1);
      show(entry.sub, r.right - 2, r.top - 4);
    }

    function activate(level, index) {
      var entry = tree[shown[level].id - 1][index];
      if (!entry)
        return;
      if (entry.sub) {
        openSub(level, index);
        setActive(level + 1, 0);
      } else {
        finish(shown[level].id, entry.value);
      }
    }

    function onKey(e) {
      var level = shown.length - 1, m = shown[level], n = m.items.length;
      switch (e.key) {
      case 'ArrowDown':
        setActive(level, (m.active + 1) % n);
        break;
      case 'ArrowUp':
        setActive(level, m.active <= 0 ? n - 1 : m.active - 1);
        break;
      case 'ArrowRight':
        if (m.active >= 0 && tree[m.id - 1][m.active].sub)
          activate(level, m.active);
        break;
      case 'ArrowLeft':
        if (level > 0)
          closeFrom(level);
        break;
      case 'Enter':
      case ' ':
        if (m.active >= 0)
          activate(level, m.active);
        break;
      case 'Escape':
        finish(0, 0);
        break;
      default:
        break;
      }
      e.preventDefault();
      e.stopPropagation();
    }

    // A press anywhere off the menus closes them and goes nowhere else.
    cover.addEventListener('mousedown', function(e) {
      e.preventDefault();
      e.stopPropagation();
      finish(0, 0);
    });
    cover.addEventListener('contextmenu', function(e) { e.preventDefault(); });
    document.addEventListener('keydown', onKey, true);
    var p = mekaGlut.pointer;
    show(root, p.clientX, p.clientY);
  },

  // ---- boxes ----

  dialog: function(build) {
    this.addStyle();
    var d = document.createElement('dialog');
    d.className = 'mekaview-box';
    build(d);
    document.body.appendChild(d);
    d.addEventListener('close', function() { d.remove(); });
    d.showModal();
    return d;
  },

  openBox: function(module, title, text) {
    var self = this;
    var open = {closed: false, menuId: 0, value: 0};
    this.open = open;
    var d = this.dialog(function(d) {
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
    d.addEventListener('close', function() {
      if (self.open === open)
        self.close();
      else
        open.closed = true;
    });
  },

  // The console line under the prompt: the bytes typed and a newline, in
  // memory from _malloc (their count at *length), or 0 for the end of
  // input (Escape).
  askLine: function(module, prompt, length) {
    var self = this;
    return new Promise(function(resolve) {
      var input, given = null;
      var d = self.dialog(function(d) {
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
        form.addEventListener('submit', function() { given = input.value; });
        d.appendChild(form);
      });
      d.addEventListener('close', function() {
        var bytes = given === null ? null : new TextEncoder().encode(given + '\n');
        input.value = '';
        given = null;
        if (!bytes)
          return resolve(0);
        var at = _malloc(bytes.length);
        HEAPU8.set(bytes, at);
        bytes.fill(0);
        HEAPU32[length >> 2] = bytes.length;
        resolve(at);
      });
    });
  },
};
